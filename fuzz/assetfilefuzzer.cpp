// libFuzzer entry: the asset files of the installation as the loader hands them over. The first
// byte chooses the file: its low seven bits the kind (modulo the number of kinds: catalog,
// appearances, static data, static map data, cyclopedia map, sprite sheet), its high bit a
// ".lzma" file whose packed container is unpacked first; the rest is the file. A damaged file is
// refused with the exception the handler logs; a crash, a hang or a sanitizer report is a fault.
// Seed it with the corpus norva_fuzz_assetfileseedcorpus writes.
#include "fuzz/assetfilepath.h"
#include "fuzz/fuzzentry.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    norva::test::startFuzzTarget(argc, argv);
    // The generated catalog, which the appearances are read over, is made once before the runs.
    norva::test::assetFileSeeds();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size == 0)
    {
        return 0;
    }
    const auto kind = static_cast<norva::test::EAssetFileKind>((Data[0] & 0x7f) % norva::test::AssetFileKindCount);
    const QByteArray bytes(norva::test::fuzzInputBytes(Data, Size, 1));
    norva::test::readAssetFile(kind, bytes, (Data[0] & 0x80) != 0);
    return 0;
}
