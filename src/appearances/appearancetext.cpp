#include "appearances/appearancetext.h"

#include <mutex>

namespace norva::appearances
{

const QString& TAppearanceText::string() const
{
    static const QString Empty;
    if (!m_pEntry)
    {
        return Empty;
    }
    const TEntry& Entry = *m_pEntry;
    if (Entry.Made.load(std::memory_order_acquire))
    {
        return Entry.String;
    }
    // Texts are asked for far more often than they are made: one lock for all of them is enough.
    static std::mutex Making;
    const std::lock_guard<std::mutex> Lock(Making);
    if (!Entry.Made.load(std::memory_order_relaxed))
    {
        Entry.String = QString::fromUtf8(Entry.pUtf8, Entry.Size);
        Entry.Made.store(true, std::memory_order_release);
    }
    return Entry.String;
}

} // namespace norva::appearances
