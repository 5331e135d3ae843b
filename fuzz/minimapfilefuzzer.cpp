// libFuzzer entry: a minimap file as the client reads it; the first byte picks the kind (modulo
// the number of kinds: colour tile, waypoint cost tile, markers file, an older client's automap
// file or minimap export). A tile of another shape, an exception leaving the path, a crash, a
// hang, memory far beyond a tile's or a sanitizer report is a fault. Seed it with the corpus that
// norva_fuzz_minimapfileseedcorpus writes.
#include "fuzz/fuzzentry.h"
#include "fuzz/minimapfilepath.h"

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
    if (Size == 0)
    {
        return 0;
    }
    const auto kind = static_cast<norva::test::EMinimapFileKind>(Data[0] % norva::test::MinimapFileKindCount);
    const norva::test::TMinimapFileOutcome outcome =
        norva::test::readMinimapFile(kind, norva::test::fuzzInputBytes(Data, Size, 1));
    if (!outcome.exception.empty() || outcome.tileMisshapen)
    {
        std::fprintf(stderr, "minimap file of kind %d: exception '%s', misshapen tile %d\n", int(kind),
                     outcome.exception.c_str(), outcome.tileMisshapen);
        std::abort();
    }
    return 0;
}
