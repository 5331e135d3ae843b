#include "container/presentation/containerslotqmlinformation.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancetype.h"

namespace norva::container
{

using TInfoQmlType = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

TContainerSlotQmlInformation::TContainerSlotQmlInformation(QObject* pParent)
    : QObject(pParent)
{
}

TContainerSlotQmlInformation::~TContainerSlotQmlInformation() = default;

void TContainerSlotQmlInformation::setSlotData(const TContainerSlotData& Data)
{
    const TContainerSlotData Old = m_Data;
    m_Data = Data;
    if (Old.text != m_Data.text)
    {
        emit textChanged();
    }
    if (Old.slotID != m_Data.slotID)
    {
        emit slotIDChanged();
    }
    if (Old.object != m_Data.object)
    {
        emit appearanceChanged();
    }
    if (Old.acceptsDrop != m_Data.acceptsDrop)
    {
        emit acceptsDropChanged();
    }
    if (Old.isUpdatable != m_Data.isUpdatable)
    {
        emit isUpdatableChanged();
    }
    if (Old.tutorialMarkerID != m_Data.tutorialMarkerID)
    {
        emit tutorialMarkerIDChanged();
    }
    if (Old.lootContainerTooltip != m_Data.lootContainerTooltip)
    {
        emit lootContainerTooltipChanged();
    }
}

void TContainerSlotQmlInformation::setBackgroundImage(const QString& Path)
{
    if (m_BackgroundImage != Path)
    {
        m_BackgroundImage = Path;
        emit backgroundImageChanged();
    }
}

uint TContainerSlotQmlInformation::getSlotID() const
{
    return m_Data.slotID;
}

uint TContainerSlotQmlInformation::getObjectID() const
{
    return m_Data.object ? m_Data.object->getAppearanceType().getId() : 0;
}

uint TContainerSlotQmlInformation::getObjectCount() const
{
    return uint(TInfoQmlType::getQmlCumulativeCount(m_Data.object));
}

uint TContainerSlotQmlInformation::getUpgradeTier() const
{
    return uint(TInfoQmlType::getQmlUpgradeTier(m_Data.object));
}

TInfoQmlType::ELiquidType TContainerSlotQmlInformation::getLiquidType() const
{
    return TInfoQmlType::getQmlLiquidType(m_Data.object);
}

TInfoQmlType::EHookDirection TContainerSlotQmlInformation::getHookDirection() const
{
    return TInfoQmlType::getQmlHookDirection(m_Data.object);
}

QString TContainerSlotQmlInformation::getText() const
{
    return m_Data.text;
}

bool TContainerSlotQmlInformation::getAcceptsDrop() const
{
    return m_Data.acceptsDrop;
}

bool TContainerSlotQmlInformation::getIsUpdatable() const
{
    return m_Data.isUpdatable;
}

QString TContainerSlotQmlInformation::getBackgroundImage() const
{
    return m_BackgroundImage;
}

int TContainerSlotQmlInformation::getTutorialMarkerID() const
{
    return m_Data.tutorialMarkerID;
}

QString TContainerSlotQmlInformation::getLootContainerTooltip() const
{
    return m_Data.lootContainerTooltip;
}

} // namespace norva::container

#include "moc_containerslotqmlinformation.cpp"
