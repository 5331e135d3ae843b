// libFuzzer entry: a store picture's download as the client's image manager takes it; the first
// byte picks the request's size (13, 32 or 64 modulo three). Exactly one result comes, and a
// picture larger than its request never does; anything else, a crash, a hang, memory far beyond
// a picture's or a sanitizer report is a fault. Seed it with the corpus that
// norva_fuzz_storeimageseedcorpus writes.
#include "fuzz/fuzzentry.h"
#include "fuzz/storeimagepath.h"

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
    const norva::test::TStoreImageOutcome outcome =
        norva::test::loadStoreImage(Data[0], norva::test::fuzzInputBytes(Data, Size, 1));
    if (outcome.images + outcome.errors != 1 || outcome.tooLarge || outcome.unanswered)
    {
        std::fprintf(stderr, "store image: %d pictures, %d errors, too large %d, unanswered %d\n", outcome.images,
                     outcome.errors, outcome.tooLarge, outcome.unanswered);
        std::abort();
    }
    return 0;
}
