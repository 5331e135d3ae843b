#include "input/actions/gameactionrequestsearchtypeindepot.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionRequestSearchTypeInDepot::TGameActionRequestSearchTypeInDepot(uint16_t ObjectTypeID,
                                                                         const std::optional<uint8_t>& Tier)
    : TGameActionSimple(GameActionType::RequestSearchTypeInDepot)
    , m_ObjectTypeID(ObjectTypeID)
    , m_Tier(Tier)
{
}

uint16_t TGameActionRequestSearchTypeInDepot::getObjectTypeID() const
{
    return m_ObjectTypeID;
}

const std::optional<uint8_t>& TGameActionRequestSearchTypeInDepot::getTier() const
{
    return m_Tier;
}

} // namespace norva::input
