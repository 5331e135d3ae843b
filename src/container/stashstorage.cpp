#include "container/stashstorage.h"

namespace norva::container
{

TStashStorage::TStashStorage() = default;

TStashStorage::~TStashStorage() = default;

void TStashStorage::setRemainingDepotStashSlots(std::uint16_t RemainingSlots)
{
    if (m_RemainingSlots == RemainingSlots)
    {
        return;
    }
    m_RemainingSlots = RemainingSlots;
    emit remainingDepotStashSlotsChanged();
}

std::uint16_t TStashStorage::getRemainingDepotStashSlots() const
{
    return m_RemainingSlots;
}

bool TStashStorage::hasUnlimitedSize() const
{
    return m_RemainingSlots == UnlimitedSize;
}

} // namespace norva::container

#include "moc_stashstorage.cpp"
