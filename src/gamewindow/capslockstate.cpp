#include "gamewindow/capslockstate.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace norva::gamewindow
{

namespace
{

// One connection of our own to the display the application shows on, opened on first use and
// closed when the application object goes.
Display* keyboardDisplay()
{
    static Display* pDisplay = nullptr;
    static bool Tried = false;
    if (!Tried)
    {
        Tried = true;
        pDisplay = XOpenDisplay(nullptr);
        if (pDisplay != nullptr)
        {
            qAddPostRoutine(
                []
                {
                    if (pDisplay != nullptr)
                    {
                        XCloseDisplay(pDisplay);
                        pDisplay = nullptr;
                    }
                });
        }
    }
    return pDisplay;
}

} // namespace

bool isCapsLockToggledOnAndNotHeld()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
    {
        return false;
    }
    Display* pDisplay = keyboardDisplay();
    if (pDisplay == nullptr)
    {
        return false;
    }
    XkbStateRec State{};
    if (XkbGetState(pDisplay, XkbUseCoreKbd, &State) != Success)
    {
        return false;
    }
    const bool ToggledOn = (State.locked_mods & LockMask) != 0;
    if (!ToggledOn)
    {
        return false;
    }
    const KeyCode CapsLockKey = XKeysymToKeycode(pDisplay, XK_Caps_Lock);
    char Keys[32] = {};
    XQueryKeymap(pDisplay, Keys);
    const bool HeldDown = CapsLockKey != 0 && (Keys[CapsLockKey / 8] & (1 << (CapsLockKey % 8))) != 0;
    return !HeldDown;
}

} // namespace norva::gamewindow
