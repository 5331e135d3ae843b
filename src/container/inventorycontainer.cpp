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
