#pragma once

namespace norva::gamewindow
{

// Registers the game window's controller classes in the program's QML module as uncreatable
// types, so that each dialog's QML declares the controller it receives with the controller's own
// type ("MessageDialogController", "CrashReportDialogController") and an object of another kind
// cannot be bound to it. Registers once per process; later calls do nothing. Runs before the
// first dialog QML loads. Also registers the game screen's console split, which its QML creates.
void registerGameWindowQmlTypes();

} // namespace norva::gamewindow
