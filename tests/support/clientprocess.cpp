#include "support/clientprocess.h"

#include "support/buildpaths.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstdio>

namespace norva::test
{

bool waitFor(const std::function<bool()>& Condition, int TimeoutMilliseconds)
{
    QElapsedTimer Timer;
    Timer.start();
    while (!Condition())
    {
        if (Timer.elapsed() > TimeoutMilliseconds)
        {
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

bool waitWithEvents(const std::function<bool()>& Condition, int TimeoutMilliseconds)
{
    QElapsedTimer Timer;
    Timer.start();
    while (!Condition())
    {
        if (Timer.elapsed() > TimeoutMilliseconds)
        {
            return false;
        }
        QTest::qWait(10);
    }
    return true;
}

TClientProcess::TClientProcess(const TTempInstallation& Installation)
    : m_Installation(Installation)
{
    m_Process.setProcessChannelMode(QProcess::ForwardedChannels);
}

TClientProcess::~TClientProcess()
{
    if (m_Process.state() != QProcess::NotRunning)
    {
        m_Process.kill();
        m_Process.waitForFinished(10000);
    }
}

bool TClientProcess::install(bool WithGraphics, bool WithTexts) const
{
    const QString BinDir = QStringLiteral(NORVA_INSTALL_BIN_DIR);
    QStringList Files = {QStringLiteral("client")};
    if (WithGraphics)
    {
        Files.append(QStringLiteral("graphics_resources.rcc"));
    }
    if (WithTexts)
    {
        Files.append(QStringLiteral("client.en"));
    }
    for (const QString& File : Files)
    {
        const QString Target = m_Installation.path(QStringLiteral("bin/") + File);
        QFile::remove(Target);
        if (QFile::exists(BinDir + QLatin1Char('/') + File) && !QFile::copy(BinDir + QLatin1Char('/') + File, Target))
        {
            return false;
        }
    }
    return QFile::setPermissions(m_Installation.path(QStringLiteral("bin/client")),
                                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool TClientProcess::start(const QStringList& Arguments)
{
    m_LogSizeBefore = log().size();
    m_Process.setProgram(m_Installation.path(QStringLiteral("bin/client")));
    m_Process.setArguments(Arguments);
    m_Process.setWorkingDirectory(m_Installation.basePath());
    // The program redraws at most 10 times a second (Qt's update interval): on the virtual display
    // no swap waits for a vertical blank, so it would draw as fast as the software renderer allows,
    // spending a processor on frames the tests never look at and leaving the world's servers and
    // the other tests short of time. The tests read pictures once they hold still.
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    if (!Environment.contains(QStringLiteral("QT_QPA_UPDATE_IDLE_TIME")))
    {
        Environment.insert(QStringLiteral("QT_QPA_UPDATE_IDLE_TIME"), QStringLiteral("100"));
    }
    Environment.insert(m_ExtraEnvironment);
    m_Process.setProcessEnvironment(Environment);
    m_Process.start();
    return m_Process.waitForStarted(10000);
}

void TClientProcess::setEnvironmentValue(const QString& Name, const QString& Value)
{
    m_ExtraEnvironment.insert(Name, Value);
}

bool TClientProcess::waitForLog(const QString& Text, int TimeoutMilliseconds) const
{
    return waitFor([&] { return logOfThisRun().contains(Text); }, TimeoutMilliseconds);
}

bool TClientProcess::quit(int TimeoutMilliseconds)
{
    // A process id of 0 or below would signal the whole process group (the test runner with it), so
    // only a child that still runs is signalled. A child that ended but was not reaped yet keeps its
    // id, so the signal cannot reach another process.
    const qint64 ProcessId = m_Process.processId();
    if (m_Process.state() == QProcess::Running && ProcessId > 0)
    {
        ::kill(static_cast<pid_t>(ProcessId), SIGTERM);
    }
    return waitForFinished(TimeoutMilliseconds);
}

bool TClientProcess::waitForFinished(int TimeoutMilliseconds)
{
    if (m_Process.state() == QProcess::NotRunning)
    {
        return true;
    }
    if (!m_Process.waitForFinished(TimeoutMilliseconds))
    {
        return false;
    }
    // A program that failed says why in its output (a sanitizer's report, for one), which a test
    // that merged it into its channel reads only now or never: it goes into the test's output too,
    // and stays there for the test to read.
    if ((m_Process.exitStatus() != QProcess::NormalExit || m_Process.exitCode() != 0) &&
        m_Process.processChannelMode() == QProcess::MergedChannels)
    {
        std::fprintf(stderr, "The program ended with %s %d; its output:\n%s\n",
                     m_Process.exitStatus() == QProcess::NormalExit ? "exit code" : "signal", m_Process.exitCode(),
                     m_Process.peek(m_Process.bytesAvailable()).constData());
    }
    return true;
}

QString TClientProcess::stateOfRun()
{
    // Without an event loop the process learns of the program's end, and reads its output, only
    // when asked to wait.
    m_Process.waitForFinished(0);
    QString State = m_Process.state() == QProcess::Running
                        ? QStringLiteral("it still runs")
                        : QStringLiteral("it ended with %1 %2")
                              .arg(m_Process.exitStatus() == QProcess::NormalExit ? QStringLiteral("exit code")
                                                                                  : QStringLiteral("signal"))
                              .arg(m_Process.exitCode());
    if (m_Process.processChannelMode() == QProcess::MergedChannels)
    {
        State += QStringLiteral("; its output:\n") + QString::fromLocal8Bit(m_Process.readAll());
    }
    return State;
}

QString TClientProcess::log() const
{
    return QString::fromLocal8Bit(m_Installation.readFile(QStringLiteral("log/client.log")));
}

QString TClientProcess::logOfThisRun() const
{
    return log().mid(m_LogSizeBefore);
}

} // namespace norva::test
