// libFuzzer entry: a session's two connections after the login, as their bytes arrive and time
// passes (see sequenceflowinput.h), through the sequence flow that merges them and the packet
// path behind it. Every encrypted packet is handed on once and in order, no more than the
// flow's bound is held, and nothing comes after the connection's end; anything else, a crash, a
// hang or a sanitizer report is a fault. Seed it with the corpus that
// norva_fuzz_sequenceflowseedcorpus writes.
#include "fuzz/fuzzentry.h"
#include "fuzz/sequenceflowinput.h"
#include "network/gameservernetworkpacketsequenceflowprocessor.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return norva::test::startFuzzTarget(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const norva::test::TReceivedPacketOutcome outcome =
        norva::test::receiveOnTwoConnections(norva::test::fuzzInputBytes(Data, Size));
    if (outcome.packetsForwardedOutOfOrder != 0 || outcome.messagesAfterEnd != 0 ||
        outcome.mostPacketsHeld > norva::network::TGameserverNetworkPacketSequenceFlowProcessor::MaximumHeldPackets)
    {
        std::fprintf(stderr, "sequence flow: %d out of order, %d messages after the end, %zu held\n",
                     outcome.packetsForwardedOutOfOrder, outcome.messagesAfterEnd, outcome.mostPacketsHeld);
        std::abort();
    }
    return 0;
}
