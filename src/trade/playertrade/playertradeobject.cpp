#include "trade/playertrade/playertradeobject.h"

#include <QDebug>

#include <stdexcept>

namespace norva::trade
{

namespace
{

using TInfo = norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

} // namespace

TPlayerTradeObject::TPlayerTradeObject(QObject* pParent)
    : QObject(pParent)
{
}

TPlayerTradeObject::~TPlayerTradeObject() = default;

void TPlayerTradeObject::setSlotID(std::uint32_t SlotID)
{
    if (m_SlotID != SlotID)
    {
        m_SlotID = SlotID;
        emit itemChanged();
    }
}

void TPlayerTradeObject::setItem(const std::shared_ptr<norva::appearances::TAppearanceInstance>& pInstance)
{
    const auto AppearanceID = static_cast<std::uint16_t>(TInfo::getQmlTypeID(pInstance));
    const auto ObjectCount = static_cast<std::uint8_t>(TInfo::getQmlCumulativeCount(pInstance));
    const auto UpgradeTier = static_cast<std::uint8_t>(TInfo::getQmlUpgradeTier(pInstance));
    std::uint8_t LiquidType = TInfo::EMPTY;
    std::int32_t HookDirection = TInfo::NONE;
    try
    {
        LiquidType = static_cast<std::uint8_t>(TInfo::getQmlLiquidType(pInstance));
        HookDirection = TInfo::getQmlHookDirection(pInstance);
    }
    catch (const std::invalid_argument& Error)
    {
        qWarning() << "A traded object shows no liquid or hook:" << Error.what();
    }
    const bool Changed = AppearanceID != m_AppearanceID || ObjectCount != m_ObjectCount ||
                         UpgradeTier != m_UpgradeTier || LiquidType != m_LiquidType || HookDirection != m_HookDirection;
    m_AppearanceID = AppearanceID;
    m_ObjectCount = ObjectCount;
    m_UpgradeTier = UpgradeTier;
    m_LiquidType = LiquidType;
    m_HookDirection = HookDirection;
    if (Changed)
    {
        emit itemChanged();
    }
}

} // namespace norva::trade

#include "moc_playertradeobject.cpp"
