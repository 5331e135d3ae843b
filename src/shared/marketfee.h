#pragma once

#include <cstdint>

namespace norva::market
{

// One per cent of the offer's total, rounded up, at least 20 and at most 100,000.
uint64_t calculateMarketFee(uint32_t Amount, uint64_t UnitPrice);

} // namespace norva::market
