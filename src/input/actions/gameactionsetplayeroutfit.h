#pragma once

#include "input/actions/igameaction.h"

#include <array>
#include <cstdint>

namespace norva::input
{

// Type 101: the outfit chosen for the own character: outfit and mount with their colours (head,
// body, legs, feet), the outfit's addons, the outfit of the mount-and-summon choice and its flag.
class TGameActionSetPlayerOutfit : public IGameAction
{
public:
    TGameActionSetPlayerOutfit(uint16_t OutfitType, const std::array<uint8_t, 4>& OutfitColors, uint8_t Addons,
                               uint16_t MountType, const std::array<uint8_t, 4>& MountColors, uint16_t SecondOutfitType,
                               uint8_t Flag);

    int32_t getType() const override;
    uint16_t getOutfitType() const;
    const std::array<uint8_t, 4>& getOutfitColors() const;
    uint8_t getAddons() const;
    uint16_t getMountType() const;
    const std::array<uint8_t, 4>& getMountColors() const;
    uint16_t getSecondOutfitType() const;
    uint8_t getFlag() const;

private:
    uint16_t m_OutfitType;
    std::array<uint8_t, 4> m_OutfitColors;
    uint8_t m_Addons;
    uint16_t m_MountType;
    std::array<uint8_t, 4> m_MountColors;
    uint16_t m_SecondOutfitType;
    uint8_t m_Flag;
};

} // namespace norva::input
