#pragma once

// Keeps the shared libraries of a program built with AddressSanitizer loaded until the process
// ends; in any other build it does nothing.
//
// Mesa loads its OpenGL driver (and the compiler libraries it needs) with the first context and
// unloads it when the X connection closes, before LeakSanitizer looks at the heap at exit. The
// memory the driver's own data still refers to then shows up as leaked, with frames of a module
// that is gone, which no suppression can name. With every library kept loaded, the driver's
// memory stays reachable from its data as it was while the program ran, and a leak of the
// program's own code is still reported.

#include "shared/addresssanitizer.h"

#if defined(NORVA_ADDRESS_SANITIZER)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>
#endif

namespace shared
{

// Marks every library loaded at this moment as never to be unloaded. Called before the X
// connection closes.
inline void keepLoadedLibrariesToTheEnd()
{
#if defined(NORVA_ADDRESS_SANITIZER)
    std::vector<std::string> Names;
    dl_iterate_phdr(
        [](dl_phdr_info* pInfo, size_t, void* pNames)
        {
            if (pInfo->dlpi_name != nullptr && pInfo->dlpi_name[0] != '\0')
            {
                static_cast<std::vector<std::string>*>(pNames)->emplace_back(pInfo->dlpi_name);
            }
            return 0;
        },
        &Names);
    for (const std::string& Name : Names)
    {
        // Already loaded: this only marks the library as never to be unloaded.
        dlopen(Name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
#endif
}

// Calls keepLoadedLibrariesToTheEnd when it goes out of scope: declared after the application
// object, it runs before the application closes its X connection, however the scope is left.
class TLoadedLibrariesKeeper
{
public:
    TLoadedLibrariesKeeper() = default;
    TLoadedLibrariesKeeper(const TLoadedLibrariesKeeper&) = delete;
    TLoadedLibrariesKeeper& operator=(const TLoadedLibrariesKeeper&) = delete;
    ~TLoadedLibrariesKeeper() { keepLoadedLibrariesToTheEnd(); }
};

} // namespace shared
