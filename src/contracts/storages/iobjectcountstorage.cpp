#include "contracts/storages/iobjectcountstorage.h"

namespace norva::contracts
{

IObjectCountStorage::IObjectCountStorage() = default;

IObjectCountStorage::~IObjectCountStorage() = default;

} // namespace norva::contracts

#include "moc_iobjectcountstorage.cpp"
