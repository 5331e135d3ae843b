// libFuzzer entry: the received-packet path after the login, with the fixed key. An input's first
// byte chooses what the rest is:
// - even: the byte stream a game-server connection receives (frames, XTEA, inflation, messages);
// - odd: the message data of one packet, which is compressed and encrypted correctly first, so
//   that the fuzzer reaches the message translation behind the cipher.
// A malformed input must end in the connection's error; a crash, a hang, a sanitizer report or
// messages after the end are faults. Seed it with the corpus that norva_fuzz_seedcorpus writes.
#include "fuzz/fuzzentry.h"
#include "fuzz/localworldtraffic.h"
#include "fuzz/receivedpacketpath.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return norva::test::startFuzzTarget(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size == 0)
    {
        return 0;
    }
    const QByteArray rest(norva::test::fuzzInputBytes(Data, Size, 1));
    norva::test::TReceivedPacketPath path;
    if ((Data[0] & 1) == 0)
    {
        path.receive(rest);
    }
    else
    {
        for (const QByteArray& frame :
             norva::test::buildLocalWorldFrames(norva::test::TReceivedPacketPath::fixedXteaKey(), false, {rest}))
        {
            path.receive(frame);
        }
    }
    if (path.outcome().messagesAfterEnd != 0)
    {
        std::abort();
    }
    return 0;
}
