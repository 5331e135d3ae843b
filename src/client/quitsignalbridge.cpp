#include "client/quitsignalbridge.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace norva::client
{

namespace
{

int SignalSockets[2] = {-1, -1};

void onQuitSignal(int)
{
    const char Byte = 1;
    // Only async-signal-safe work here: wake the GUI thread through the socket pair.
    [[maybe_unused]] const ssize_t Written = ::write(SignalSockets[0], &Byte, sizeof(Byte));
}

} // namespace

TQuitSignalBridge::TQuitSignalBridge(QObject* Parent)
    : QObject(Parent)
{
    if (SignalSockets[0] == -1 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, SignalSockets) != 0)
    {
        SignalSockets[0] = SignalSockets[1] = -1;
        return;
    }
    m_pNotifier = new QSocketNotifier(SignalSockets[1], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &TQuitSignalBridge::onReadable);

    struct sigaction Action = {};
    Action.sa_handler = &onQuitSignal;
    sigemptyset(&Action.sa_mask);
    Action.sa_flags = SA_RESTART;
    for (int Signal : {SIGTERM, SIGINT, SIGHUP})
    {
        ::sigaction(Signal, &Action, nullptr);
    }
}

TQuitSignalBridge::~TQuitSignalBridge()
{
    struct sigaction Action = {};
    Action.sa_handler = SIG_DFL;
    sigemptyset(&Action.sa_mask);
    for (int Signal : {SIGTERM, SIGINT, SIGHUP})
    {
        ::sigaction(Signal, &Action, nullptr);
    }
}

void TQuitSignalBridge::onReadable()
{
    char Byte = 0;
    [[maybe_unused]] const ssize_t Read = ::read(SignalSockets[1], &Byte, sizeof(Byte));
    emit quitRequested();
}

} // namespace norva::client

#include "moc_quitsignalbridge.cpp"
