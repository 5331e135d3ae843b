#pragma once

#include <cstdint>

namespace norva::appearances
{

// Which variant of a frame group an instance shows: x below the pattern width, y below the
// pattern height, z below the pattern depth.
struct TAppearanceInstancePattern
{
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t z = 0;

    bool operator==(const TAppearanceInstancePattern& Other) const
    {
        return x == Other.x && y == Other.y && z == Other.z;
    }
    bool operator!=(const TAppearanceInstancePattern& Other) const { return !(*this == Other); }
};

} // namespace norva::appearances
