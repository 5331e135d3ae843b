#include "contracts/storages/iitempricestorage.h"

namespace norva::contracts
{

IItemPriceStorage::IItemPriceStorage() = default;

IItemPriceStorage::~IItemPriceStorage() = default;

} // namespace norva::contracts

#include "moc_iitempricestorage.cpp"
