#include "gamewindow/sidebarpanels/inventoryslotqmlinformation.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancetype.h"
#include "appearances/cumulativeobjectappearanceinstance.h"

namespace norva::gamewindow
{

TInventorySlotQmlInformation::TInventorySlotQmlInformation(int SlotId, QString BackgroundImage)
    : m_SlotId(SlotId)
    , m_BackgroundImage(std::move(BackgroundImage))
{
}

TInventorySlotQmlInformation::~TInventorySlotQmlInformation() = default;

int TInventorySlotQmlInformation::getObjectTypeId() const
{
    return m_pObject ? m_pObject->getAppearanceType().getId() : 0;
}

int TInventorySlotQmlInformation::getObjectCount() const
{
    const auto* pCumulative =
        dynamic_cast<const norva::appearances::TCumulativeObjectAppearanceInstance*>(m_pObject.get());
    return pCumulative ? pCumulative->getCount() : 0;
}

void TInventorySlotQmlInformation::setObject(const std::shared_ptr<norva::appearances::TAppearanceInstance>& pObject)
{
    if (pObject == m_pObject)
    {
        return;
    }
    m_pObject = pObject;
    emit objectChanged();
}

} // namespace norva::gamewindow

#include "moc_inventoryslotqmlinformation.cpp"
