#include "support/windowdriver.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <cstdlib>

namespace norva::test
{

bool TWindowDriver::findWindowOf(qint64 ProcessId, int TimeoutMilliseconds)
{
    QElapsedTimer Timer;
    Timer.start();
    do
    {
        QString Output;
        if (run({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                 QString::number(ProcessId)},
                &Output))
        {
            bool Valid = false;
            const WId Window = Output.section(QLatin1Char('\n'), 0, 0).trimmed().toULongLong(&Valid);
            if (Valid && Window != 0)
            {
                m_Window = Window;
                return true;
            }
        }
        QThread::msleep(100);
    } while (Timer.elapsed() < TimeoutMilliseconds);
    return false;
}

bool TWindowDriver::focus() const
{
    return m_Window != 0 && run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(m_Window)});
}

bool TWindowDriver::raise() const
{
    return m_Window != 0 && run({QStringLiteral("windowraise"), QString::number(m_Window)});
}

bool TWindowDriver::type(const QString& Text) const
{
    return run({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("--"), Text});
}

bool TWindowDriver::pressKeys(const QStringList& Keys) const
{
    return run(
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("--")} +
        Keys);
}

bool TWindowDriver::click(const QPoint& Position, int Button) const
{
    return m_Window != 0 && run({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                                 QString::number(m_Window), QString::number(Position.x()),
                                 QString::number(Position.y()), QStringLiteral("click"), QString::number(Button)});
}

bool TWindowDriver::moveMouse(const QPoint& Position) const
{
    return m_Window != 0 &&
           run({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                QString::number(m_Window), QString::number(Position.x()), QString::number(Position.y())});
}

bool TWindowDriver::clickWithKeys(const QPoint& Position, int Button, const QStringList& Modifiers) const
{
    if (m_Window == 0)
    {
        return false;
    }
    QStringList Arguments{QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                          QString::number(m_Window), QString::number(Position.x()), QString::number(Position.y())};
    for (const QString& Modifier : Modifiers)
    {
        Arguments << QStringLiteral("keydown") << Modifier;
    }
    Arguments << QStringLiteral("click") << QString::number(Button);
    for (const QString& Modifier : Modifiers)
    {
        Arguments << QStringLiteral("keyup") << Modifier;
    }
    return run(Arguments);
}

bool TWindowDriver::drag(const QPoint& From, const QPoint& To, int Button) const
{
    if (m_Window == 0)
    {
        return false;
    }
    const auto moveTo = [this](const QPoint& Position)
    {
        return QStringList{QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                           QString::number(m_Window), QString::number(Position.x()), QString::number(Position.y()),
                           QStringLiteral("sleep"), QStringLiteral("0.1")};
    };
    QStringList Arguments = moveTo(From);
    Arguments << QStringLiteral("mousedown") << QString::number(Button);
    // Several steps, so that the program sees the pointer leave the drag distance while pressed.
    constexpr int Steps = 4;
    for (int Step = 1; Step <= Steps; ++Step)
    {
        Arguments += moveTo(From + (To - From) * Step / Steps);
    }
    Arguments << QStringLiteral("mouseup") << QString::number(Button);
    return run(Arguments);
}

bool TWindowDriver::scroll(const QPoint& Position, int Notches) const
{
    // One move and one repeated click: a second move to where the pointer already is would wait
    // in vain for the pointer to move.
    return m_Window != 0 && Notches != 0 &&
           run({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                QString::number(m_Window), QString::number(Position.x()), QString::number(Position.y()),
                QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(std::abs(Notches)),
                QStringLiteral("--delay"), QStringLiteral("50"), QString::number(Notches > 0 ? 5 : 4)});
}

bool TWindowDriver::resize(const QSize& Size) const
{
    return m_Window != 0 && run({QStringLiteral("windowsize"), QString::number(m_Window), QString::number(Size.width()),
                                 QString::number(Size.height())});
}

QImage TWindowDriver::screenshot() const
{
    QScreen* pScreen = QGuiApplication::primaryScreen();
    if (m_Window == 0 || !pScreen)
    {
        return {};
    }
    return pScreen->grabWindow(m_Window).toImage();
}

bool TWindowDriver::run(const QStringList& Arguments, QString* pOutput) const
{
    QProcess Process;
    Process.start(QStringLiteral("xdotool"), Arguments);
    if (!Process.waitForFinished(30000))
    {
        Process.kill();
        Process.waitForFinished();
        return false;
    }
    if (pOutput)
    {
        *pOutput = QString::fromLocal8Bit(Process.readAllStandardOutput());
    }
    return Process.exitStatus() == QProcess::NormalExit && Process.exitCode() == 0;
}

} // namespace norva::test
