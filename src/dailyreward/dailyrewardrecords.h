#pragma once

#include <QString>

#include <cstdint>

namespace norva::dailyreward
{

// A resting-area bonus that becomes active at a reward streak of the given length.
struct TRestingAreaBonus
{
    std::uint16_t level = 0;
    // The server's description (rich text).
    QString text;
};

// One change of the reward streak.
struct TDailyRewardHistoryEntry
{
    // Seconds since 1970-01-01 UTC.
    std::uint32_t timestamp = 0;
    // 0, 1 or 2; 1 when customer support made the change.
    std::uint8_t kind = 0;
    QString description;
    std::uint16_t newRewardStreakLength = 0;

    bool operator==(const TDailyRewardHistoryEntry& Other) const
    {
        return timestamp == Other.timestamp && kind == Other.kind && description == Other.description &&
               newRewardStreakLength == Other.newRewardStreakLength;
    }
    bool operator!=(const TDailyRewardHistoryEntry& Other) const { return !(*this == Other); }
};

} // namespace norva::dailyreward
