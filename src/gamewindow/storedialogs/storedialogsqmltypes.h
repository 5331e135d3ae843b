#pragma once

namespace norva::gamewindow
{

// Registers the store dialogs' controllers in "com.orlwick.qmlcomponents" 1.0, so each dialog's QML
// declares its controller's type. Once per process.
void registerStoreDialogsQmlTypes();

} // namespace norva::gamewindow
