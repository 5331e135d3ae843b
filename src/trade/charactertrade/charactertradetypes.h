#pragma once

#include <QMetaType>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace norva::trade
{

// Which of the character trade's data the server replaced; the numbers are the server's.
enum class ECharacterTradeDataType : int
{
    CharacterData = 0,
    Items = 1,
    StoreItems = 2,
    TextualHighlights = 3,
    Summary = 4,
};

// The category of a textual highlight; its number is also the number of its icon.
enum class ECharacterTradeHighlightCategory : int
{
    Skills = 0,
    Gold = 1,
    Achievements = 2,
    Blessings = 3,
    StoreItems = 4,
    StoreAssets = 5,
    Quests = 6,
    Bestiary = 7,
    CyclopediaMap = 8,
    PreyHuntingTasks = 9,
    DailyRewardStreak = 10,
    CharacterWorldTransfer = 11,
    ExaltationSummary = 12,
};

// An item kind the character owns (or bought in the store) that the auction may feature.
struct TCharacterTradeItem
{
    // An object appearance type id.
    uint16_t itemId = 0;
    uint8_t upgradeTier = 0;
    uint32_t amount = 0;

    bool operator==(const TCharacterTradeItem& Other) const
    {
        return itemId == Other.itemId && upgradeTier == Other.upgradeTier && amount == Other.amount;
    }
};

struct TCharacterTradeTextualEntry
{
    uint16_t highlightId = 0;
    QString text;
};

struct TCharacterTradeTextualCategory
{
    ECharacterTradeHighlightCategory category = ECharacterTradeHighlightCategory::Skills;
    QString categoryName;
    std::vector<TCharacterTradeTextualEntry> entries;
};

// One item kind chosen for the auction: the id with its upgrade tier.
struct THighlightedObject
{
    uint16_t itemId = 0;
    uint8_t upgradeTier = 0;

    bool operator==(const THighlightedObject& Other) const
    {
        return itemId == Other.itemId && upgradeTier == Other.upgradeTier;
    }
};

struct THighlightedObjectHash
{
    std::size_t operator()(const THighlightedObject& Object) const
    {
        return std::hash<uint32_t>()((uint32_t(Object.itemId) << 8) | Object.upgradeTier);
    }
};

// The auction the player configured, as the check and the confirmation send it.
struct TCharacterTradeConfigurationRequestData
{
    int32_t minimumBid = 0;
    // Seconds since the epoch.
    int32_t auctionEndTimestamp = 0;
    std::vector<THighlightedObject> selectedItems;
    // Store items always travel with upgrade tier 0.
    std::vector<THighlightedObject> selectedStoreItems;
    std::vector<uint16_t> selectedTextualHighlightIds;
};

} // namespace norva::trade

Q_DECLARE_METATYPE(norva::trade::ECharacterTradeDataType)
