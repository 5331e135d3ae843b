#pragma once

#include "input/actions/igameactioncontext.h"

namespace norva::input
{

// Kind 8: an object type, the object context of most actions. The derived classes name a liquid
// or an upgrade tier as well.
class TObjectApperanceTypeGameActionContext : public IGameActionContext
{
public:
    enum EAppearanceVariant : int32_t
    {
        PlainObject = 0,
        LiquidObject = 1,
        UpgradeableObject = 2,
    };

    explicit TObjectApperanceTypeGameActionContext(uint16_t AppearanceTypeID)
        : m_AppearanceTypeID(AppearanceTypeID)
    {
    }

    int32_t getContextType() const override { return ObjectAppearanceType; }
    virtual uint16_t getAppearanceTypeID() const { return m_AppearanceTypeID; }
    virtual int32_t getAppearanceVariant() const { return PlainObject; }

private:
    uint16_t m_AppearanceTypeID;
};

} // namespace norva::input
