#include "shared/marketfee.h"

namespace norva::market
{

namespace
{

constexpr uint64_t MINIMUM_FEE = 20;
constexpr uint64_t MAXIMUM_FEE = 100000;

} // namespace

uint64_t calculateMarketFee(uint32_t Amount, uint64_t UnitPrice)
{
    // A total beyond 64 bits is far above the cap; wrapping it would charge the minimum instead.
    uint64_t product = 0;
    if (__builtin_mul_overflow(static_cast<uint64_t>(Amount), UnitPrice, &product) || product > UINT64_MAX - 99)
    {
        return MAXIMUM_FEE;
    }
    const uint64_t fee = (product + 99) / 100;
    if (fee <= MINIMUM_FEE)
    {
        return MINIMUM_FEE;
    }
    if (fee >= MAXIMUM_FEE)
    {
        return MAXIMUM_FEE;
    }
    return fee;
}

} // namespace norva::market
