#pragma once

#include "input/actions/gameactionsimple.h"

#include <cstdint>
#include <optional>

namespace norva::input
{

// Type 273: show an object type in the market, of one upgrade tier when a tier is given.
class TGameActionMarketBrowse : public TGameActionSimple
{
public:
    TGameActionMarketBrowse(uint16_t ObjectTypeID, const std::optional<uint8_t>& Tier);

    uint16_t getObjectTypeID() const;
    const std::optional<uint8_t>& getTier() const;

private:
    uint16_t m_ObjectTypeID;
    std::optional<uint8_t> m_Tier;
};

} // namespace norva::input
