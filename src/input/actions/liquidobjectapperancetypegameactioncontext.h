#pragma once

#include "input/actions/objectapperancetypegameactioncontext.h"

namespace norva::input
{

// Kind 8, an object type holding a liquid; the variant value is the liquid type.
class TLiquidObjectApperanceTypeGameActionContext : public TObjectApperanceTypeGameActionContext
{
public:
    TLiquidObjectApperanceTypeGameActionContext(uint16_t AppearanceTypeID, uint8_t VariantValue)
        : TObjectApperanceTypeGameActionContext(AppearanceTypeID)
        , m_VariantValue(VariantValue)
    {
    }

    int32_t getAppearanceVariant() const override { return LiquidObject; }
    virtual uint8_t getVariantValue() const { return m_VariantValue; }

private:
    uint8_t m_VariantValue;
};

} // namespace norva::input
