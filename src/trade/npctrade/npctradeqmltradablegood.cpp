#include "trade/npctrade/npctradeqmltradablegood.h"

#include "trade/npctrade/npctradablegood.h"

#include <QDebug>

#include <stdexcept>

namespace norva::trade
{

TQmlTradableGood::TQmlTradableGood(QObject* pParent)
    : QObject(pParent)
{
}

TQmlTradableGood::~TQmlTradableGood() = default;

void TQmlTradableGood::setAppearance(const TNPCTradableGood& Good)
{
    m_AppearanceTypeId = Good.getTypeId();
    try
    {
        m_LiquidType = std::uint8_t(TInfo::getQmlLiquidType(Good.appearanceInstance));
        m_HookDirection = TInfo::getQmlHookDirection(Good.appearanceInstance);
    }
    catch (const std::invalid_argument& Error)
    {
        // A value the interface cannot show: the good is listed without it.
        qWarning().noquote() << "NPC trade good" << m_AppearanceTypeId << Error.what();
        m_LiquidType = 0;
        m_HookDirection = 0;
    }
}

QString TQmlTradableGood::priceAndWeightText() const
{
    if (m_Weight != 0)
    {
        return qtTrId("npc_trade_item_price_and_weight")
            .arg(m_Price)
            .arg(QString::number(double(m_Weight) / 100.0, 'f', 2));
    }
    return qtTrId("npc_trade_item_price").arg(m_Price);
}

bool TQmlTradableGood::showsSameAs(const TQmlTradableGood& Other) const
{
    return m_Name == Other.m_Name && m_Price == Other.m_Price && m_Weight == Other.m_Weight &&
           m_MaximumTradeAmount == Other.m_MaximumTradeAmount && m_AppearanceTypeId == Other.m_AppearanceTypeId &&
           m_LiquidType == Other.m_LiquidType && m_HookDirection == Other.m_HookDirection;
}

} // namespace norva::trade

#include "moc_npctradeqmltradablegood.cpp"
