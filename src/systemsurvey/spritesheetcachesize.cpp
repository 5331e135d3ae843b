#include "systemsurvey/spritesheetcachesize.h"

#include "config/norvaconfig.h"

#include <QString>

#include <algorithm>

namespace systemsurvey
{

namespace
{

constexpr uint64_t MemoryBudgetLimit = 536870912;
constexpr uint64_t BytesPerCachedSheet = 589824;
constexpr uint32_t MinimumDefaultCapacity = 350;
constexpr uint32_t MinimumCapacity = 2;

} // namespace

uint32_t computeDefaultSpritesheetCacheCapacity(uint64_t TotalPhysicalMemory)
{
    const uint64_t Budget = std::min(TotalPhysicalMemory / 2, MemoryBudgetLimit);
    return std::max(static_cast<uint32_t>(Budget / BytesPerCachedSheet), MinimumDefaultCapacity);
}

uint32_t getSpritesheetCacheCapacity(const norva::config::TNorvaConfig& Config, uint64_t TotalPhysicalMemory)
{
    return Config.getUIntValueAtLeast(QStringLiteral("GRAPHICS"), QStringLiteral("spritesheetCacheSize"),
                                      computeDefaultSpritesheetCacheCapacity(TotalPhysicalMemory), MinimumCapacity);
}

} // namespace systemsurvey
