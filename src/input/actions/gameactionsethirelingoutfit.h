#pragma once

#include "input/actions/gameactionsimple.h"

#include <array>
#include <cstdint>

namespace norva::input
{

// Type 102: the outfit chosen for a hireling, with its colours (head, body, legs, feet) and its two
// addon flags.
class TGameActionSetHirelingOutfit : public TGameActionSimple
{
public:
    TGameActionSetHirelingOutfit(uint16_t OutfitType, const std::array<uint8_t, 4>& OutfitColors, uint8_t FirstAddon,
                                 uint8_t SecondAddon, uint32_t HirelingId);

    uint16_t getOutfitType() const;
    const std::array<uint8_t, 4>& getOutfitColors() const;
    uint8_t getFirstAddon() const;
    uint8_t getSecondAddon() const;
    uint32_t getHirelingId() const;

private:
    uint16_t m_OutfitType;
    std::array<uint8_t, 4> m_OutfitColors;
    uint8_t m_FirstAddon;
    uint8_t m_SecondAddon;
    uint32_t m_HirelingId;
};

} // namespace norva::input
