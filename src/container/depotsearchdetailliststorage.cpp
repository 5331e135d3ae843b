#include "container/depotsearchdetailliststorage.h"

namespace norva::container
{

TDepotSearchDetailListStorage::TDepotSearchDetailListStorage()
    : m_pStashCounts(std::make_shared<TObjectCountStorage>())
{
}

TDepotSearchDetailListStorage::~TDepotSearchDetailListStorage() = default;

void TDepotSearchDetailListStorage::clearDetailList()
{
    m_TypeID = 0;
    m_Tier.reset();
    m_DepotObjects.clear();
    m_DepotObjectCount = 0;
    m_InboxObjects.clear();
    m_InboxObjectCount = 0;
    m_pStashCounts->clearObjectCounts();
    emit detailListChanged();
}

void TDepotSearchDetailListStorage::setDetailList(std::uint16_t TypeID, std::optional<std::uint8_t> Tier,
                                                  const TObjects& DepotObjects, std::uint32_t DepotObjectCount,
                                                  const TObjects& InboxObjects, std::uint32_t InboxObjectCount,
                                                  const TObjectCountStorage::TCounts& StashCounts)
{
    m_TypeID = TypeID;
    m_Tier = Tier;
    m_DepotObjects = DepotObjects;
    m_DepotObjectCount = DepotObjectCount;
    m_InboxObjects = InboxObjects;
    m_InboxObjectCount = InboxObjectCount;
    m_pStashCounts->setObjectCounts(StashCounts);
    emit detailListChanged();
}

std::uint16_t TDepotSearchDetailListStorage::getTypeID() const
{
    return m_TypeID;
}

TDepotSearchDetailListStorage::TObjects TDepotSearchDetailListStorage::getDepotObjects() const
{
    return m_DepotObjects;
}

std::uint32_t TDepotSearchDetailListStorage::getDepotObjectCount() const
{
    return m_DepotObjectCount;
}

TDepotSearchDetailListStorage::TObjects TDepotSearchDetailListStorage::getInboxObjects() const
{
    return m_InboxObjects;
}

std::uint32_t TDepotSearchDetailListStorage::getInboxObjectCount() const
{
    return m_InboxObjectCount;
}

const TObjectCountStorage::TCounts& TDepotSearchDetailListStorage::getStashObjectCounts() const
{
    return m_pStashCounts->getObjectCounts();
}

std::shared_ptr<TObjectCountStorage> TDepotSearchDetailListStorage::getStashObjectCountStorage() const
{
    return m_pStashCounts;
}

int TDepotSearchDetailListStorage::getNumberOfStashEntries() const
{
    return int(m_pStashCounts->getObjectCounts().size());
}

std::optional<std::uint8_t> TDepotSearchDetailListStorage::getTier() const
{
    return m_Tier;
}

} // namespace norva::container

#include "moc_depotsearchdetailliststorage.cpp"
