#pragma once

namespace norva::gamewindow
{

// Makes the hotkeys page and its rows known to QML as types that only the program creates; the
// options menu calls it before it loads its QML. Calling it again does nothing.
void registerHotkeysPageQmlTypes();

} // namespace norva::gamewindow
