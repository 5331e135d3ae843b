#include "input/actions/gameactiontrytoequip.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionTryToEquip::TGameActionTryToEquip(const norva::appearances::TObjectAppearanceInstanceTypeID& ObjectTypeID,
                                             bool SmartMode)
    : m_ObjectTypeID(ObjectTypeID)
    , m_SmartMode(SmartMode)
{
}

int32_t TGameActionTryToEquip::getType() const
{
    return GameActionType::TryToEquip;
}

const norva::appearances::TObjectAppearanceInstanceTypeID& TGameActionTryToEquip::getObjectTypeID() const
{
    return m_ObjectTypeID;
}

bool TGameActionTryToEquip::isSmartMode() const
{
    return m_SmartMode;
}

} // namespace norva::input
