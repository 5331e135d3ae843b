#include "input/actions/gameactiondepotsearchretrieve.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionDepotSearchRetrieve::TGameActionDepotSearchRetrieve(uint16_t ObjectTypeID,
                                                               const std::optional<uint8_t>& Tier, int32_t Source)
    : TGameActionSimple(GameActionType::DepotSearchRetrieve)
    , m_ObjectTypeID(ObjectTypeID)
    , m_Tier(Tier)
    , m_Source(Source)
{
}

uint16_t TGameActionDepotSearchRetrieve::getObjectTypeID() const
{
    return m_ObjectTypeID;
}

const std::optional<uint8_t>& TGameActionDepotSearchRetrieve::getTier() const
{
    return m_Tier;
}

int32_t TGameActionDepotSearchRetrieve::getSource() const
{
    return m_Source;
}

} // namespace norva::input
