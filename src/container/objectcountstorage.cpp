#include "container/objectcountstorage.h"

namespace norva::container
{

TObjectCountStorage::TObjectCountStorage() = default;

TObjectCountStorage::~TObjectCountStorage() = default;

void TObjectCountStorage::setObjectCounts(const TCounts& Counts)
{
    if (Counts == m_Counts)
    {
        return;
    }
    m_Counts = Counts;
    emit objectCountsChanged();
}

void TObjectCountStorage::clearObjectCounts()
{
    if (m_Counts.empty())
    {
        return;
    }
    m_Counts.clear();
    emit objectCountsChanged();
}

const TObjectCountStorage::TCounts& TObjectCountStorage::getObjectCounts() const
{
    return m_Counts;
}

std::int32_t TObjectCountStorage::getObjectCount(std::uint16_t TypeID, std::uint8_t Tier) const
{
    const auto It = m_Counts.find({TypeID, Tier});
    return It == m_Counts.end() ? 0 : It->second;
}

std::int32_t TObjectCountStorage::getObjectCount(std::uint16_t TypeID) const
{
    return getObjectCount(TypeID, 0);
}

} // namespace norva::container

#include "moc_objectcountstorage.cpp"
