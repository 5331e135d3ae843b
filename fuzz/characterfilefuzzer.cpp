// libFuzzer entry: one per-character file (characterdata/<character>/<key>.json) as a game
// session reads it and saves over it. The first byte chooses the file's block (modulo their
// number), the rest is the file. A file that fails to load must be kept aside byte for byte and
// left as it was; a file that loads must be written so that it loads again; an exception leaving
// the configuration, a crash, a hang or a sanitizer report is a fault. Seed it with the corpus
// norva_fuzz_characterfileseedcorpus writes.
#include "fuzz/characterfilepath.h"
#include "fuzz/fuzzentry.h"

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
    const QByteArray bytes(norva::test::fuzzInputBytes(Data, Size, 1));
    const norva::test::TCharacterFileOutcome outcome = norva::test::readCharacterFile(Data[0], bytes);
    const bool refusedAsItShould = !outcome.loaded && outcome.keptAside && outcome.leftUnchanged;
    const bool keptAsItShould = outcome.loaded && outcome.saved && outcome.savedFileLoads;
    if (!outcome.exception.empty() || !(refusedAsItShould || keptAsItShould))
    {
        std::fprintf(stderr,
                     "character file: exception '%s', loaded %d, kept aside %d, left unchanged %d, saved %d, saved "
                     "file loads %d\n",
                     outcome.exception.c_str(), outcome.loaded, outcome.keptAside, outcome.leftUnchanged, outcome.saved,
                     outcome.savedFileLoads);
        std::abort();
    }
    return 0;
}
