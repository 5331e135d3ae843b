#pragma once

namespace norva::store
{

// Makes the store's value objects and their enumerations known to QML; QML reads them but does
// not make them. Safe to call any number of times.
void registerStoreQmlTypes();

} // namespace norva::store
