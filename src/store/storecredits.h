#pragma once

#include <cstdint>

namespace norva::store
{

// An amount of store credits.
using TStoreCredits = int64_t;

} // namespace norva::store
