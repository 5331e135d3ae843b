#pragma once

#include "support/tempinstallation.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

namespace norva::test
{

// Polls Condition every 50 ms until it holds or the time is up.
bool waitFor(const std::function<bool()>& Condition, int TimeoutMilliseconds);

// Runs this thread's event loop until Condition holds or the time is up: for what timers, queued
// signals or the scene graph of this process bring about. The generous default keeps a busy
// machine from failing a test that only waits.
bool waitWithEvents(const std::function<bool()>& Condition, int TimeoutMilliseconds = 20000);

// The real program in a temporary installation tree: copied there with the files the build puts
// beside it, started, watched through its log and asked to quit the way a desktop session does.
class TClientProcess
{
public:
    explicit TClientProcess(const TTempInstallation& Installation);
    ~TClientProcess();

    // Copies the program and, when asked, its "graphics" resource and English texts into bin/.
    bool install(bool WithGraphics = true, bool WithTexts = true) const;

    bool start(const QStringList& Arguments = {});
    // Puts Name=Value into the environment of the program's next starts, and of nothing else that
    // the test starts (xdotool, the local world's servers).
    void setEnvironmentValue(const QString& Name, const QString& Value);
    // Waits until the log holds Text in a line written by this run.
    bool waitForLog(const QString& Text, int TimeoutMilliseconds = 60000) const;
    // Sends SIGTERM to the program if it still runs and waits for the end; false when the program did
    // not end in time.
    bool quit(int TimeoutMilliseconds = 30000);
    bool waitForFinished(int TimeoutMilliseconds = 30000);

    // Whether the program still runs or how it ended, with what it wrote to its output so far when
    // that is merged into the test's channel: sanitizer reports go there, not into the log.
    QString stateOfRun();
    QString log() const;
    QString logOfThisRun() const;
    QProcess& process() { return m_Process; }

private:
    const TTempInstallation& m_Installation;
    QProcess m_Process;
    QProcessEnvironment m_ExtraEnvironment;
    int m_LogSizeBefore = 0;
};

} // namespace norva::test
