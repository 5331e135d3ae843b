#pragma once

namespace norva::store
{

// Registers the store dialogs' controllers, among them the account and coin transfer dialogs the
// store opens, in "com.orlwick.qmlcomponents" 1.0, so each dialog's QML declares its controller's
// type. Once per process.
void registerStoreDialogsQmlTypes();

} // namespace norva::store
