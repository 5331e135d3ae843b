#pragma once

namespace norva::test
{

// Locks or unlocks Caps Lock on the X display the tests run on, as pressing the key would; false
// when the display cannot be opened.
bool setCapsLockLocked(bool Locked);

} // namespace norva::test
