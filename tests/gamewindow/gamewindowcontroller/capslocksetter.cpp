#include "capslocksetter.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace norva::test
{

bool setCapsLockLocked(bool Locked)
{
    Display* pDisplay = XOpenDisplay(nullptr);
    if (pDisplay == nullptr)
    {
        return false;
    }
    const bool Sent = XkbLockModifiers(pDisplay, XkbUseCoreKbd, LockMask, Locked ? LockMask : 0) != 0;
    XSync(pDisplay, False);
    XCloseDisplay(pDisplay);
    return Sent;
}

} // namespace norva::test
