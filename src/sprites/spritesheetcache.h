#pragma once

#include "sprites/spritesheetpointer.h"

#include <QHash>

#include <cstdint>
#include <list>
#include <utility>

namespace norva::sprites
{

// The decoded sheets, bounded by a number of sheets; the least recently used one leaves first.
// Not thread-safe: the sprite-sheet manager calls it under its mutex.
class TSpritesheetCache
{
public:
    explicit TSpritesheetCache(std::uint32_t Capacity);
    virtual ~TSpritesheetCache();
    TSpritesheetCache(const TSpritesheetCache&) = delete;
    TSpritesheetCache& operator=(const TSpritesheetCache&) = delete;

    // Evicts the least recently used sheet when full, then adds the sheet as the most recently
    // used. A sheet already present keeps its image.
    virtual void insert(const TSpritesheetID& ID, const TSpritesheetPointer& pImage);
    // Marks the sheet as most recently used; empty when absent.
    virtual TSpritesheetPointer get(const TSpritesheetID& ID);

    std::uint32_t capacity() const { return m_Capacity; }
    std::size_t size() const { return m_Entries.size(); }

private:
    using TEntries = std::list<std::pair<TSpritesheetID, TSpritesheetPointer>>;

    std::uint32_t m_Capacity;
    TEntries m_Entries; // least recently used first
    QHash<TSpritesheetID, TEntries::iterator> m_Index;
};

// The cache size for the machine's total physical memory in bytes (0 when unknown): half the
// memory, at most 512 MiB, in 384 x 384 sheets of 4 bytes per pixel, never fewer than 350.
std::uint32_t computeSpritesheetCacheCapacity(std::uint64_t TotalPhysicalMemory);

} // namespace norva::sprites
