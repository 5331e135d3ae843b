#pragma once

#include <cstdint>

namespace norva::store
{

// Names one purchasable quantity of a store offer.
using TOfferID = int32_t;

} // namespace norva::store
