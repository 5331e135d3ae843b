#pragma once

#include "input/actions/objectapperancetypegameactioncontext.h"

namespace norva::input
{

// Kind 8, an object type with an upgrade classification; the variant value is its upgrade tier.
class TUpgradeableObjectApperanceTypeGameActionContext : public TObjectApperanceTypeGameActionContext
{
public:
    TUpgradeableObjectApperanceTypeGameActionContext(uint16_t AppearanceTypeID, uint8_t VariantValue)
        : TObjectApperanceTypeGameActionContext(AppearanceTypeID)
        , m_VariantValue(VariantValue)
    {
    }

    int32_t getAppearanceVariant() const override { return UpgradeableObject; }
    virtual uint8_t getVariantValue() const { return m_VariantValue; }

private:
    uint8_t m_VariantValue;
};

} // namespace norva::input
