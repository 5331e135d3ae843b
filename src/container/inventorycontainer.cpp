#include "container/inventorycontainer.h"

namespace norva::container
{

TInventoryContainer::TInventoryContainer() = default;

TInventoryContainer::~TInventoryContainer() = default;

void TInventoryContainer::setObject(std::int32_t Slot, const TObject& pObject)
{
    if (!isInventorySlot(Slot) || getObject(Slot) == pObject)
    {
        return;
    }
    m_Objects[Slot] = pObject;
    emit inventoryChanged();
}

TInventoryContainer::TObject TInventoryContainer::getObject(std::int32_t Slot) const
{
    const auto It = m_Objects.find(Slot);
    return It == m_Objects.end() ? nullptr : It->second;
}

bool TInventoryContainer::isInventorySlot(std::int32_t Slot) const
{
    return Slot >= FirstSlot && Slot <= LastSlot;
}

} // namespace norva::container

namespace norva::container
{

std::int32_t TInventoryContainer::getSlotTutorialMarkerID(std::int32_t Slot) const
{
    const auto Found = m_SlotTutorialMarkerIDs.find(Slot);
    return Found != m_SlotTutorialMarkerIDs.end() ? Found->second : 0;
}

void TInventoryContainer::setSlotTutorialMarkerID(std::int32_t Slot, std::int32_t MarkerID)
{
    if (!isInventorySlot(Slot))
    {
        return;
    }
    if (MarkerID == 0)
    {
        m_SlotTutorialMarkerIDs.erase(Slot);
    }
    else
    {
        m_SlotTutorialMarkerIDs[Slot] = MarkerID;
    }
}

} // namespace norva::container
