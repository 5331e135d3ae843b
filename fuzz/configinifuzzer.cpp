// libFuzzer entry: the installation's conf/config.ini through every reading the client makes of
// it at its start. A bounded read below its minimum, a key of another size than the login needs,
// an exception leaving the configuration, a crash, a hang or a sanitizer report is a fault. Seed
// it with the corpus that norva_fuzz_configiniseedcorpus writes.
#include "fuzz/configinipath.h"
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
    const norva::test::TConfigIniOutcome outcome = norva::test::readConfigIni(norva::test::fuzzInputBytes(Data, Size));
    if (!outcome.exception.empty() || outcome.boundBroken)
    {
        std::fprintf(stderr, "config.ini: exception '%s', bound broken %d\n", outcome.exception.c_str(),
                     outcome.boundBroken);
        std::abort();
    }
    return 0;
}
