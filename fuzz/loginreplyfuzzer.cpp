// libFuzzer entry: the body of a reply of the login web service, handed to the login uploader as
// its sender hands a reply over. Every body must end in exactly one of the uploader's signals;
// an exception leaving it (it would cross the sender's slot), a crash, a hang or a sanitizer
// report is a fault. Seed it with the corpus norva_fuzz_loginreplyseedcorpus writes.
#include "fuzz/fuzzentry.h"
#include "fuzz/loginreplypath.h"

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
    const QByteArray body(norva::test::fuzzInputBytes(Data, Size));
    const norva::test::TLoginReplyOutcome outcome = norva::test::readLoginReply(body);
    if (!outcome.exception.empty() || outcome.signal.empty() || outcome.furtherSignals != 0)
    {
        std::fprintf(stderr, "login reply: exception '%s', signal '%s', %d further signals\n",
                     outcome.exception.c_str(), outcome.signal.c_str(), outcome.furtherSignals);
        std::abort();
    }
    return 0;
}
