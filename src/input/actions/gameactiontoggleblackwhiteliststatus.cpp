#include "input/actions/gameactiontoggleblackwhiteliststatus.h"

namespace norva::input
{

TGameActionToggleBlackWhitelistStatus::TGameActionToggleBlackWhitelistStatus(int32_t Type, uint16_t ObjectTypeID)
    : TGameActionSimple(Type)
    , m_ObjectTypeID(ObjectTypeID)
{
}

uint16_t TGameActionToggleBlackWhitelistStatus::getObjectTypeID() const
{
    return m_ObjectTypeID;
}

} // namespace norva::input
