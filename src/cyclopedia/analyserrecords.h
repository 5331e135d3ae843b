#pragma once

#include "shared/clockservice.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <deque>
#include <memory>

namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::cyclopedia
{

// How many of an object one instance stands for: the pile's count of a cumulative object, else
// 1 (also for a cumulative type whose instance carries no count, and for no instance).
std::uint32_t countOfObject(const std::shared_ptr<norva::appearances::TAppearanceInstance>& pInstance);

// The name shown for a tracked or looted object: its market name, the translated coin names, its
// own name, or the translation of "dummy_unknown".
QString trackedItemDisplayName(const std::shared_ptr<norva::appearances::TAppearanceInstance>& pInstance);

// One object type the player tracks in the loot tracker.
struct TTrackedItemRecord
{
    TTrackedItemRecord() = default;
    // Takes the type id from the instance; the drop count starts at 0.
    TTrackedItemRecord(std::shared_ptr<norva::appearances::TAppearanceInstance> pObject, std::int32_t StartTime,
                       bool Automatic = false);

    std::shared_ptr<norva::appearances::TAppearanceInstance> pInstance;
    std::uint16_t objectType = 0;
    // Seconds since the Unix epoch.
    std::int32_t recordStartTime = 0;
    std::int32_t dropCount = 0;
    bool automaticallyTracked = false;
};

// One object of a kill's loot, kept for a minute for the loot tracker's notices.
struct TLootedItemRecord
{
    // A drop is kept this long after the kill.
    static constexpr ::shared::TMilliseconds Lifetime = 60000;

    TLootedItemRecord() = default;
    // Reads the type id and count of the object; the object itself is not kept.
    TLootedItemRecord(std::int32_t KillTime, const QString& CreatureName, const QUuid& KillId,
                      const std::shared_ptr<norva::appearances::TAppearanceInstance>& pObject,
                      ::shared::TMilliseconds Timestamp,
                      std::shared_ptr<norva::appearances::TAppearanceInstance> pCreatureOutfit);

    QUuid killId;
    std::uint16_t objectType = 0;
    std::uint32_t count = 1;
    QString monsterName;
    std::shared_ptr<norva::appearances::TAppearanceInstance> pMonsterOutfit;
    // Session clock milliseconds after which the drop is forgotten.
    ::shared::TMilliseconds expiryTime = 0;
    // Seconds since the Unix epoch.
    std::int32_t dropTime = 0;
};

// One object type of the gain or the waste list: its counts per minute, newest last.
struct TGainWasteItemRecord
{
    // The most minutes of counts one record keeps.
    static constexpr std::size_t HistoryCapacity = 75;
    // A new record starts with this many empty minutes before its first count.
    static constexpr std::size_t SeededMinutes = 15;

    TGainWasteItemRecord() = default;
    TGainWasteItemRecord(const QString& ObjectName, std::shared_ptr<norva::appearances::TAppearanceInstance> pObject);

    // Appends a minute; a full history drops its oldest.
    void pushCount(std::uint32_t Count);
    // Adds to the newest minute and to the total.
    void addCount(std::uint32_t Count);

    std::shared_ptr<norva::appearances::TAppearanceInstance> pInstance;
    std::deque<std::uint32_t> history;
    std::int64_t unitValue = 0;
    std::uint32_t totalCount = 0;
    std::uint16_t objectType = 0;
    QString name;
};

// The counts of the record without its 15 oldest minutes: at most the last 60 minutes.
std::uint64_t recentCountSum(const TGainWasteItemRecord& Record);

} // namespace norva::cyclopedia
