#include "support/windowdriver.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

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

bool TWindowDriver::drag(const QPoint& From, const QPoint& To) const
{
    if (m_Window == 0)
    {
        return false;
    }
    const auto moveTo = [this](const QPoint& Position)
    {
        return run({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                    QString::number(m_Window), QString::number(Position.x()), QString::number(Position.y())});
    };
    if (!moveTo(From) || !run({QStringLiteral("mousedown"), QStringLiteral("1")}))
    {
        return false;
    }
    // Several moves, so the drag starts past its threshold and the drop target sees the pointer.
    constexpr int Steps = 6;
    bool moved = true;
    for (int Step = 1; Step <= Steps && moved; ++Step)
    {
        moved = moveTo(From + (To - From) * Step / Steps);
        QThread::msleep(30);
    }
    return run({QStringLiteral("mouseup"), QStringLiteral("1")}) && moved;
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
