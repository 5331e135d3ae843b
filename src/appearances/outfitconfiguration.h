#pragma once

#include <cstdint>

namespace norva::appearances
{

// How a player dressed an outfit: four indices into the outfit palette and the two addons.
struct TOutfitConfiguration
{
    std::uint8_t headColor = 0;
    std::uint8_t torsoColor = 0;
    std::uint8_t legsColor = 0;
    std::uint8_t detailColor = 0;
    bool firstAddon = false;
    bool secondAddon = false;

    bool operator==(const TOutfitConfiguration& Other) const
    {
        return headColor == Other.headColor && torsoColor == Other.torsoColor && legsColor == Other.legsColor &&
               detailColor == Other.detailColor && firstAddon == Other.firstAddon && secondAddon == Other.secondAddon;
    }
    bool operator!=(const TOutfitConfiguration& Other) const { return !(*this == Other); }
};

} // namespace norva::appearances
