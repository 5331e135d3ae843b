#pragma once

#include "input/actions/gameactionsimple.h"

#include <cstdint>
#include <optional>

namespace norva::input
{

// Type 272: take a searched object out of the depot (source 1) or the inbox (source 2).
class TGameActionDepotSearchRetrieve : public TGameActionSimple
{
public:
    TGameActionDepotSearchRetrieve(uint16_t ObjectTypeID, const std::optional<uint8_t>& Tier, int32_t Source);

    uint16_t getObjectTypeID() const;
    const std::optional<uint8_t>& getTier() const;
    int32_t getSource() const;

private:
    uint16_t m_ObjectTypeID;
    std::optional<uint8_t> m_Tier;
    int32_t m_Source;
};

} // namespace norva::input
