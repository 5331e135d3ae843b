#include "shared/loadedlibrarieskeeper.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace
{

#if defined(NORVA_ADDRESS_SANITIZER)
constexpr bool AddressSanitizerBuild = true;
#else
constexpr bool AddressSanitizerBuild = false;
#endif

// A program built with AddressSanitizer keeps each library it has loaded to its end, whichever
// compiler built it: a library unloaded before the leak check at exit (Mesa's driver, when the X
// connection closes) would leave its memory reported as leaked from a module no one can name.
// Any other build unloads as usual.
TEST(LoadedLibrariesKeeper, ASanitizedProgramKeepsALibraryLoadedAfterItsLastClose)
{
    // A library of the C library's own that nothing of the program loads.
    const char* const Name = "libanl.so.1";
    void* pLibrary = dlopen(Name, RTLD_NOW);
    ASSERT_NE(pLibrary, nullptr) << dlerror();
    shared::keepLoadedLibrariesToTheEnd();
    dlclose(pLibrary);
    void* pStillLoaded = dlopen(Name, RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(pStillLoaded != nullptr, AddressSanitizerBuild);
    if (pStillLoaded != nullptr)
    {
        dlclose(pStillLoaded);
    }
}

} // namespace
