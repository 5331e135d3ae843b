#include "quickloot/quicklootstorage.h"

namespace norva::quickloot
{

TQuickLootStorage::TQuickLootStorage() = default;

TQuickLootStorage::~TQuickLootStorage() = default;

void TQuickLootStorage::setLootContainers(const TLootContainers& LootContainers)
{
    if (LootContainers == m_LootContainers)
    {
        return;
    }
    m_LootContainers = LootContainers;
    emit lootContainersUpdated();
}

TQuickLootStorage::TLootContainers TQuickLootStorage::getLootContainers() const
{
    return m_LootContainers;
}

void TQuickLootStorage::setUseMainBackpackAsFallback(bool UseMainBackpack)
{
    m_UseMainBackpackAsFallback = UseMainBackpack;
    emit useMainBackpackAsFallbackChanged();
}

bool TQuickLootStorage::getUseMainBackpackAsFallback() const
{
    return m_UseMainBackpackAsFallback;
}

} // namespace norva::quickloot

#include "moc_quicklootstorage.cpp"
