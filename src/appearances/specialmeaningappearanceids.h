#pragma once

#include <cstdint>

namespace norva::appearances
{

// Object type ids with a meaning of their own, taken from every parse of the appearances;
// zero until the first.
struct TSpecialMeaningAppearanceIds
{
    static std::uint16_t GoldCoinId;
    static std::uint16_t PlatinumCoinId;
    static std::uint16_t CrystalCoinId;
    static std::uint16_t NorvaCoinId;
    static std::uint16_t StampedLetterId;
    static std::uint16_t SupplyStashId;
};

} // namespace norva::appearances
