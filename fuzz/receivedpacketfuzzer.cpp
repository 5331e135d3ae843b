// libFuzzer entry: each input is the byte stream a game-server connection receives after the
// login, fed through the received-packet path with the fixed key. A malformed input must end in
// the connection's error; a crash, a hang, a sanitizer report or messages after the end are
// faults. Seed it with the corpus that norva_fuzz_seedcorpus writes.
#include "fuzz/receivedpacketpath.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{

// The path logs every packet it cannot read, with the packet; at fuzzing speed that is noise.
void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    qInstallMessageHandler(dropMessage);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    norva::test::TReceivedPacketPath path;
    path.receive(QByteArray(reinterpret_cast<const char*>(Data), static_cast<int>(Size)));
    if (path.outcome().messagesAfterEnd != 0)
    {
        std::abort();
    }
    return 0;
}
