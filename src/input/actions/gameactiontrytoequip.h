#pragma once

#include "input/actions/igameaction.h"

#include "appearances/types/objectappearanceinstancetypeid.h"

namespace norva::input
{

// Type 8: equip an object of a type the player carries, named by its type alone. In smart mode
// the server may choose a fitting slot.
class TGameActionTryToEquip : public IGameAction
{
public:
    TGameActionTryToEquip(const norva::appearances::TObjectAppearanceInstanceTypeID& ObjectTypeID, bool SmartMode);

    int32_t getType() const override;
    const norva::appearances::TObjectAppearanceInstanceTypeID& getObjectTypeID() const;
    bool isSmartMode() const;

private:
    norva::appearances::TObjectAppearanceInstanceTypeID m_ObjectTypeID;
    bool m_SmartMode;
};

} // namespace norva::input
