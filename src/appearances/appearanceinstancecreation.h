#pragma once

#include <cstdint>

namespace norva::appearances
{

// When an instance came into being: its animation is anchored to startTime. The second value
// travels with the record unchanged; every creator passes 0.
struct TAppearanceInstanceCreation
{
    std::int64_t startTime = 0;
    std::int32_t reserved = 0;
};

} // namespace norva::appearances
