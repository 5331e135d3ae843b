#pragma once

#include <cstdint>

namespace norva::config
{
class TNorvaConfig;
}

namespace systemsurvey
{

// Decoded sprite sheets kept by the cache when config.ini does not say: half the physical memory,
// at most 512 MiB, at 589,824 bytes a sheet, and never fewer than 350 (so 350 to 910).
uint32_t computeDefaultSpritesheetCacheCapacity(uint64_t TotalPhysicalMemory);
// [GRAPHICS] spritesheetCacheSize with that default, at least 2 (a smaller stored value is
// replaced by 2 in config.ini).
uint32_t getSpritesheetCacheCapacity(const norva::config::TNorvaConfig& Config, uint64_t TotalPhysicalMemory);

} // namespace systemsurvey
