// A small program that crashes on purpose with the crash handler installed, the way the client
// sets it up: logging with the crash handler as the log observer, the start-up information, a
// game session's recording provider. Prints the dump id, then crashes.
//   crashchild <dump folder> <segv | abort | segv-nolog | segv-ended-session | early-log>
#include "client/logging.h"
#include "shared/crashhandler.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace
{

std::atomic<uint32_t> FakeSeconds{0};
uint32_t fakeSeconds()
{
    return FakeSeconds.load();
}

// The first message lies more than 60 seconds before the last one, so it leaves the window.
constexpr uint32_t FirstMessageTime = 1600000000;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication Application(argc, argv);
    if (argc < 3)
    {
        return 2;
    }
    const QString Folder = QString::fromLocal8Bit(argv[1]);
    const QString Mode = QString::fromLocal8Bit(argv[2]);

    if (Mode == "early-log")
    {
        // The application sets up logging before its crash handler step: the first message
        // creates the instance.
        norva::client::setUpLogging(QDir(Folder).filePath("client.log"));
        norva::client::setLogMessageObserver([](QtMsgType, const QString& Message)
                                             { shared::TCrashHandler::addLogMessageToInstance(Message); });
        qInfo().noquote() << "logged before the crash handler step";
    }

    shared::TCrashHandler& Handler = shared::TCrashHandler::getInstance();
    if (Mode.startsWith("segv") && !Mode.endsWith("nolog"))
    {
        norva::client::setUpLogging(QDir(Folder).filePath("client.log"));
        norva::client::setLogMessageObserver([](QtMsgType, const QString& Message)
                                             { shared::TCrashHandler::addLogMessageToInstance(Message); });
        Handler.setSecondsSource(&fakeSeconds);
        FakeSeconds = FirstMessageTime;
        qDebug() << "first message";
        FakeSeconds = FirstMessageTime + 30;
        qWarning() << "second message";
        FakeSeconds = FirstMessageTime + 61;
        qInfo().noquote() << "third message";
    }

    Handler.initializeCrashHandler(Folder, 2);
    Handler.setPassCrashToSystem(false);
    Handler.setCrashInformation("Character", "Test Knight");
    Handler.setCrashInformation("Server", "Testworld");
    Handler.setCrashInformation("Position", "[32000,31000,7]");

    int Session = 0;
    if (Mode.startsWith("segv"))
    {
        Handler.setSessionDumpProvider([](QByteArray& Dump) { Dump = "SESSION-RECORDING"; }, &Session);
    }
    if (Mode == "segv-ended-session")
    {
        Handler.clearSessionDumpProvider(&Session);
    }

    std::printf("%s\n", Handler.getDumpId().toLocal8Bit().constData());
    std::fflush(stdout);

    if (Mode == "abort")
    {
        std::abort();
    }
    // Read through a volatile, so the compiler cannot see the bad address coming.
    volatile uintptr_t BadAddress = 0x10;
    *reinterpret_cast<volatile int*>(BadAddress) = 1;
    return 0;
}
