// libFuzzer entry: the options file (conf/clientoptions.json) as the client loads it at its start
// and saves it at its end. A file that fails to load must be kept aside byte for byte; the file the
// client then writes must load again; an exception leaving the options store, a crash, a hang or a
// sanitizer report is a fault. Seed it with the corpus norva_fuzz_optionsfileseedcorpus writes.
#include "fuzz/fuzzentry.h"
#include "fuzz/optionsfilepath.h"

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
    const QByteArray bytes(norva::test::fuzzInputBytes(Data, Size));
    const norva::test::TOptionsFileOutcome outcome = norva::test::readOptionsFile(bytes);
    if (!outcome.exception.empty() || (outcome.loadingFailed && !outcome.keptAside) || !outcome.saved ||
        !outcome.savedFileLoads)
    {
        std::fprintf(stderr, "options file: exception '%s', failed %d, kept aside %d, saved %d, saved file loads %d\n",
                     outcome.exception.c_str(), outcome.loadingFailed, outcome.keptAside, outcome.saved,
                     outcome.savedFileLoads);
        std::abort();
    }
    return 0;
}
