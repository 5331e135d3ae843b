#pragma once

namespace norva::gamewindow
{

// Whether Caps Lock is toggled on and its key is not held down right now, read from the X server
// of the xcb platform. Other platforms, and a display that cannot be opened, read as false.
bool isCapsLockToggledOnAndNotHeld();

} // namespace norva::gamewindow
