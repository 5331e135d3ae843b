#include "container/inventorycontainer.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancetype.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/upgradeableobjectappearanceinstance.h"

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

std::uint8_t TInventoryContainer::countObjectsOfType(std::uint16_t TypeID) const
{
    std::uint8_t Count = 0;
    for (std::int32_t Slot = FirstSlot; Slot <= LastSlot; ++Slot)
    {
        const TObject pObject = getObject(Slot);
        if (!pObject || pObject->getAppearanceType().getId() != TypeID)
        {
            continue;
        }
        const auto* pPile = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(pObject.get());
        Count = std::uint8_t(Count + (pObject->getAppearanceType().isCumulative() && pPile ? pPile->getCount() : 1));
    }
    return Count;
}

bool TInventoryContainer::isObjectEquipped(std::uint16_t TypeID, std::optional<std::uint8_t> Tier) const
{
    for (std::int32_t Slot = FirstSlot; Slot <= LastEquipmentSlot; ++Slot)
    {
        const TObject pObject = getObject(Slot);
        if (!pObject || pObject->getAppearanceType().getId() != TypeID)
        {
            continue;
        }
        if (!pObject->getAppearanceType().getUpgradeClassification())
        {
            return true;
        }
        const auto* pUpgradeable =
            dynamic_cast<const appearances::TUpgradeableObjectAppearanceInstance*>(pObject.get());
        return Tier && pUpgradeable && *Tier == pUpgradeable->getTier();
    }
    return false;
}

void TInventoryContainer::setTutorialMarker(std::int32_t MarkerID, std::int32_t Slot)
{
    m_SlotTutorialMarkerIDs[Slot] = MarkerID;
    emit inventoryChanged();
}

std::int32_t TInventoryContainer::getTutorialMarker(std::int32_t Slot) const
{
    const auto Found = m_SlotTutorialMarkerIDs.find(Slot);
    return Found != m_SlotTutorialMarkerIDs.end() ? Found->second : 0;
}

void TInventoryContainer::clearTutorialMarkers()
{
    m_SlotTutorialMarkerIDs.clear();
    emit inventoryChanged();
}

} // namespace norva::container

#include "moc_inventorycontainer.cpp"
