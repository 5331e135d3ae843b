// libFuzzer entry of one family of web-service inputs (webinputpath.h; NORVA_WEB_INPUT names the
// family): the input's first byte picks the reader, the rest is the reply or the file. A reader
// that reports a broken promise, an exception leaving it, a crash, a hang or a sanitizer report
// is a fault. Seed it with the corpus norva_fuzz_<family>seedcorpus writes.
#include "fuzz/fuzzentry.h"
#include "fuzz/webinputpath.h"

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
    const std::string fault =
        norva::test::readWebInput(norva::test::EWebInput::NORVA_WEB_INPUT, norva::test::fuzzInputBytes(Data, Size));
    if (!fault.empty())
    {
        std::fprintf(stderr, "web input: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
