#include "windowsystemrequestcounter.h"

#include <xcb/xproto.h>

#include <dlfcn.h>

#include <atomic>

// The test program defines two of the window system library's requests itself and exports them:
// the platform plugin's calls reach these first, which count them and hand them on to the library.

namespace
{

std::atomic<int> PointerQueries{0};
std::atomic<int> CursorChanges{0};

void* nextDefinition(const char* Name)
{
    if (void* pLibrary = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD))
    {
        void* pFunction = dlsym(pLibrary, Name);
        dlclose(pLibrary);
        if (pFunction)
        {
            return pFunction;
        }
    }
    return dlsym(RTLD_NEXT, Name);
}

} // namespace

namespace norva::test
{

int windowSystemPointerQueries()
{
    return PointerQueries.load();
}

int windowSystemCursorChanges()
{
    return CursorChanges.load();
}

} // namespace norva::test

extern "C" xcb_query_pointer_cookie_t xcb_query_pointer(xcb_connection_t* pConnection, xcb_window_t Window)
{
    using TQuery = xcb_query_pointer_cookie_t (*)(xcb_connection_t*, xcb_window_t);
    static const auto pNext = reinterpret_cast<TQuery>(nextDefinition("xcb_query_pointer"));
    ++PointerQueries;
    return pNext(pConnection, Window);
}

extern "C" xcb_void_cookie_t xcb_change_window_attributes(xcb_connection_t* pConnection, xcb_window_t Window,
                                                          uint32_t ValueMask, const void* pValues)
{
    using TChange = xcb_void_cookie_t (*)(xcb_connection_t*, xcb_window_t, uint32_t, const void*);
    static const auto pNext = reinterpret_cast<TChange>(nextDefinition("xcb_change_window_attributes"));
    if ((ValueMask & XCB_CW_CURSOR) != 0)
    {
        ++CursorChanges;
    }
    return pNext(pConnection, Window, ValueMask, pValues);
}
