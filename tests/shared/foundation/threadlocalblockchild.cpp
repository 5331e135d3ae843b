// A program with the sanitizer defaults of the client and the test programs that loads the library
// of its first argument, lets the C library place the library's thread-local block 16 bytes past a
// page boundary, and looks for leaks (threadlocalblocktest.cpp). Exit codes: 0 after the check, 2
// when the library or its function is missing, 3 when the block landed elsewhere.
#include "shared/addresssanitizer.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#if defined(NORVA_ADDRESS_SANITIZER)
#include <sanitizer/lsan_interface.h>
#endif

NORVA_SANITIZER_DEFAULT_OPTIONS()

int main(int Argc, char** Argv)
{
    void* pLibrary = Argc > 1 ? dlopen(Argv[1], RTLD_NOW) : nullptr;
    using TUse = char* (*)();
    const auto use = pLibrary != nullptr ? reinterpret_cast<TUse>(dlsym(pLibrary, "useThreadLocalBlock")) : nullptr;
    if (use == nullptr)
    {
        std::fprintf(stderr, "no library: %s\n", dlerror());
        return 2;
    }
    // The sanitizer's allocator hands out the chunks of one size in ascending order: taken until the
    // next one starts 16 bytes past a page boundary, the C library's malloc for the 16 bytes of the
    // block returns that one. Kept, so that the leak check finds nothing to report.
    std::vector<void*> Taken;
    Taken.reserve(100000);
    while (Taken.size() < Taken.capacity())
    {
        Taken.push_back(std::malloc(16));
        if ((reinterpret_cast<std::uintptr_t>(Taken.back()) + 32) % 4096 == 16)
        {
            break;
        }
    }
    const auto Offset = reinterpret_cast<std::uintptr_t>(use()) % 4096;
    std::printf("block at %u past a page boundary\n", unsigned(Offset));
#if defined(NORVA_ADDRESS_SANITIZER)
    __lsan_do_leak_check();
#endif
    for (void* pTaken : Taken)
    {
        std::free(pTaken);
    }
    return Offset == 16 ? 0 : 3;
}
