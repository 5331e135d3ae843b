#include "sprites/spritesheetcache.h"

#include <algorithm>

namespace norva::sprites
{

TSpritesheetCache::TSpritesheetCache(std::uint32_t Capacity)
    : m_Capacity(Capacity)
{
}

TSpritesheetCache::~TSpritesheetCache() = default;

void TSpritesheetCache::insert(const TSpritesheetID& ID, const TSpritesheetPointer& pImage)
{
    if (!m_Entries.empty() && m_Entries.size() >= m_Capacity)
    {
        m_Index.remove(m_Entries.front().first);
        m_Entries.pop_front();
    }
    if (m_Index.contains(ID))
    {
        return;
    }
    m_Entries.emplace_back(ID, pImage);
    m_Index.insert(ID, std::prev(m_Entries.end()));
}

TSpritesheetPointer TSpritesheetCache::get(const TSpritesheetID& ID)
{
    const auto Found = m_Index.find(ID);
    if (Found == m_Index.end())
    {
        return {};
    }
    m_Entries.splice(m_Entries.end(), m_Entries, Found.value());
    return Found.value()->second;
}

std::uint32_t computeSpritesheetCacheCapacity(std::uint64_t TotalPhysicalMemory)
{
    constexpr std::uint64_t MaximumBudget = 536870912;
    constexpr std::uint64_t SpritesheetBytes = 384 * 384 * 4;
    constexpr std::uint64_t MinimumSheets = 350;
    const std::uint64_t Budget = std::min(TotalPhysicalMemory / 2, MaximumBudget);
    return std::uint32_t(std::max(Budget / SpritesheetBytes, MinimumSheets));
}

} // namespace norva::sprites
