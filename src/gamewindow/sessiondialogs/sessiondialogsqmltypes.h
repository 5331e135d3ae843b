#pragma once

namespace norva::gamewindow
{

// Makes the controllers of the death, edit-text and select-amount dialogs known to QML under
// the components' module, so that each dialog's QML declares its controller's type. Runs once;
// later calls do nothing.
void registerSessionDialogsQmlTypes();

} // namespace norva::gamewindow
