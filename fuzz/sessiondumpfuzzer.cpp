// libFuzzer entry: the session dump reader as the loader runs it, both pipelines on the input's
// bytes. The first byte chooses the size of the pieces the rest arrives in (0: all at once), so
// the "not yet available" paths are fuzzed too. A damaged dump must end in an error; a crash, a
// hang or a sanitizer report is a fault. Seed it with the corpus norva_fuzz_sessiondumpseedcorpus
// writes.
#include "fuzz/fuzzentry.h"
#include "fuzz/sessiondumpreadpath.h"

#include <cstddef>
#include <cstdint>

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
    norva::test::readSessiondump(rest, Data[0]);
    return 0;
}
