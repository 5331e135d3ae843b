#pragma once

#include <boost/container_hash/hash.hpp>

#include <cstdint>
#include <cstring>

namespace norva::sprites
{

// One step of boost's 32-bit hash_combine (the MurmurHash3 block mixing); chains start at 0.
inline std::uint32_t hashCombine(std::uint32_t Seed, std::uint32_t Value)
{
    boost::hash_detail::hash_combine_impl(Seed, Value);
    return Seed;
}

// A float is fed by its bit pattern, with 0.0 and -0.0 both fed as 0 so equal values hash equal.
inline std::uint32_t floatHashValue(float Value)
{
    if (Value == 0.0f)
    {
        return 0;
    }
    std::uint32_t Bits = 0;
    std::memcpy(&Bits, &Value, sizeof(Bits));
    return Bits;
}

} // namespace norva::sprites
