#include "input/actions/gameactionmarketbrowse.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionMarketBrowse::TGameActionMarketBrowse(uint16_t ObjectTypeID, const std::optional<uint8_t>& Tier)
    : TGameActionSimple(GameActionType::MarketBrowse)
    , m_ObjectTypeID(ObjectTypeID)
    , m_Tier(Tier)
{
}

uint16_t TGameActionMarketBrowse::getObjectTypeID() const
{
    return m_ObjectTypeID;
}

const std::optional<uint8_t>& TGameActionMarketBrowse::getTier() const
{
    return m_Tier;
}

} // namespace norva::input
