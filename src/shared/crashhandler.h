#pragma once

#include "shared/crashreportdata.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace shared
{

// The process-wide crash handler. After installExceptionHandler, a crash (SIGSEGV, SIGBUS, SIGILL,
// SIGFPE, SIGABRT, SIGTRAP, SIGSYS) writes into the dump folder:
//   <id>.dmp          the dump (format in crashdumpfile.h),
//   <id>.dmp.json     the crash information with "Timestamp", the crash time,
//   <id>.dmp.session  the recording of the live game session, when a provider is set.
// The signal handler runs on an alternate stack and neither allocates nor locks: the crash
// information is rendered into a ready JSON text whenever it changes, and the session recording
// is made by a crash thread of our own while the crashing thread waits (bounded, so a crash
// inside the allocator cannot hang the process).
class TCrashHandler
{
public:
    // Fills the byte array with a complete session-dump file.
    using TSessionDumpProvider = std::function<void(QByteArray&)>;
    // Seconds since the epoch; replaceable so the 60-second log window can be tested.
    using TSecondsSource = uint32_t (*)();

    static TCrashHandler& getInstance();
    // Hands one message to the instance, creating it when this is the first message, unless the
    // instance is gone (messages logged during the process's last static destructors): the log
    // observer calls this.
    static void addLogMessageToInstance(const QString& Message);

    virtual ~TCrashHandler();
    TCrashHandler(const TCrashHandler&) = delete;
    TCrashHandler& operator=(const TCrashHandler&) = delete;

    // Installs the signal handlers over the folder (replacing an earlier installation) and
    // starts the crash thread.
    void installExceptionHandler(const QString& DumpFolder);
    // Puts the signal handlers that were there before back and ends the crash thread.
    void uninstallExceptionHandler();
    bool isExceptionHandlerInstalled() const;
    // The start-up step: installs, then sets "ProductName", "Version", "HardwareID",
    // "OperatingSystem" and "EngineID" (the renderer number) in this order.
    void initializeCrashHandler(const QString& DumpFolder, int EngineID);

    void setCrashInformation(const QString& Key, const QString& Value);
    void removeCrashInformation(const QString& Key);
    TCrashReportData getCrashInformation() const;

    // True: after the crash files, the signal goes to the handlers that were there before;
    // false: to the system's default action.
    void setPassCrashToSystem(bool PassCrashToSystem);
    bool getPassCrashToSystem() const;

    // Keeps the message with the messages of the 60 seconds before it and rebuilds "LogMessages".
    // Any thread.
    void addLogMessage(const QString& Message);

    // Every live game session installs one with itself as owner and clears it when it ends, so a
    // later crash never calls into a destroyed session. Clearing with another owner than the
    // current provider's does nothing (an ending session does not drop its successor's).
    void setSessionDumpProvider(TSessionDumpProvider Provider, const void* pOwner = nullptr);
    void clearSessionDumpProvider(const void* pOwner);
    bool hasSessionDumpProvider() const;

    void setSecondsSource(TSecondsSource Source);

    // The crash id of the current installation: the crash files are named after it.
    QString getDumpId() const;

private:
    struct TLogEntry
    {
        uint32_t seconds;
        QString message;
        // The entry as compact JSON, {"Message":...,"Timestamp":...}.
        QByteArray json;
    };

    TCrashHandler();
    uint32_t currentSeconds() const;
    // Renders the crash information for the signal handler; called with m_Mutex held.
    void publishCrashInformation();
    void runCrashThread();
    void writeSessionFile();

    mutable std::mutex m_Mutex;
    TCrashReportData m_CrashInformation;
    std::deque<TLogEntry> m_LogMessages;
    TSecondsSource m_SecondsSource = nullptr;
    QString m_DumpId;

    mutable std::mutex m_ProviderMutex;
    TSessionDumpProvider m_SessionDumpProvider;
    const void* m_pSessionDumpProviderOwner = nullptr;
};

} // namespace shared
