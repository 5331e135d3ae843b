#pragma once

#include <QMetaType>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace norva::market
{

// How the player's own active offers are counted.
using TActiveOfferCount = std::uint16_t;

enum EMarketOfferKind : std::int32_t
{
    MarketBuyOffer = 0,
    MarketSellOffer = 1,
};

// How an offer of the history ended; active for every other list.
enum EMarketOfferState : std::int32_t
{
    MarketOfferActive = 0,
    MarketOfferCancelled = 1,
    MarketOfferExpired = 2,
    MarketOfferExecuted = 3,
};

// One offer as the market storage keeps it. Two offers are the same offer when their termination
// timestamp and its counter are equal.
struct TMarketOffer
{
    std::uint32_t terminationTimestamp = 0;
    std::uint32_t terminationTimestampUniqueIdentifier = 0;
    std::int32_t offerKind = MarketBuyOffer;
    std::uint16_t objectTypeId = 0;
    std::optional<std::uint8_t> tier;
    std::uint32_t amount = 0;
    std::uint64_t piecePrice = 0;
    std::int32_t state = MarketOfferActive;
    // The character who made the offer; only for the offers of a browsed object.
    QString bidder;

    bool isSameOffer(const TMarketOffer& Other) const
    {
        return terminationTimestamp == Other.terminationTimestamp &&
               terminationTimestampUniqueIdentifier == Other.terminationTimestampUniqueIdentifier;
    }
    bool operator==(const TMarketOffer& Other) const;
    bool operator!=(const TMarketOffer& Other) const { return !(*this == Other); }
};

// The buy offers (kind 0) and the sell offers (kind 1) of one list.
struct TMarketOfferList
{
    std::vector<TMarketOffer> buyOffers;
    std::vector<TMarketOffer> sellOffers;

    bool operator==(const TMarketOfferList& Other) const
    {
        return buyOffers == Other.buyOffers && sellOffers == Other.sellOffers;
    }
    bool operator!=(const TMarketOfferList& Other) const { return !(*this == Other); }
};

// The completed transactions of one side of one object on one day.
struct TMarketDayStatistics
{
    std::uint32_t numberOfTransactions = 0;
    // The sum of the day's transaction prices.
    std::uint64_t totalPrice = 0;
    std::uint64_t lowestPrice = 0;
    std::uint64_t highestPrice = 0;

    bool operator==(const TMarketDayStatistics& Other) const
    {
        return numberOfTransactions == Other.numberOfTransactions && totalPrice == Other.totalPrice &&
               lowestPrice == Other.lowestPrice && highestPrice == Other.highestPrice;
    }
};

// The statistics of one side (buy or sell) of one object: the days and their aggregates.
struct TMarketItemStatistics
{
    std::vector<TMarketDayStatistics> days;
    std::uint32_t totalTransactions = 0;
    std::uint64_t totalPrice = 0;
    std::uint64_t highestPrice = 0;
    // 0 when there are no days.
    std::uint64_t lowestPrice = 0;

    // The days with their aggregates: sums of transactions and prices (wrapping as unsigned
    // numbers do), the highest of the highest prices, the lowest of the lowest prices, 0 for both
    // without days.
    static TMarketItemStatistics fromDays(std::vector<TMarketDayStatistics> Days);
    // floor(total price / total transactions), 0 without transactions.
    std::uint64_t getAveragePrice() const;

    bool operator==(const TMarketItemStatistics& Other) const
    {
        return days == Other.days && totalTransactions == Other.totalTransactions && totalPrice == Other.totalPrice &&
               highestPrice == Other.highestPrice && lowestPrice == Other.lowestPrice;
    }
};

// The property texts of an object in the server's order; each is empty when the object has no
// such property.
enum EMarketItemDescription : int
{
    MarketDescriptionArmor,
    MarketDescriptionAttack,
    MarketDescriptionCapacity,
    MarketDescriptionDefence,
    MarketDescriptionDescription,
    MarketDescriptionExpiresAfter,
    MarketDescriptionProtection,
    MarketDescriptionMinimumLevel,
    MarketDescriptionMinimumMagicLevel,
    MarketDescriptionVocations,
    MarketDescriptionSpell,
    MarketDescriptionSkillBoost,
    MarketDescriptionCharges,
    MarketDescriptionWeaponType,
    MarketDescriptionWeight,
    MarketDescriptionImbuementSlots,
    MarketDescriptionMagicShieldCapacity,
    MarketDescriptionCleave,
    MarketDescriptionDamageReflection,
    MarketDescriptionMaximumRangeBonus,
    MarketDescriptionClassification,
    MarketDescriptionTier,
    MarketDescriptionCount
};

// The details of the object last looked at: its property texts, ready-made by the server, and the
// statistics of both sides.
struct TMarketItemDetails
{
    std::uint16_t objectTypeId = 0;
    bool hasTier = false;
    std::uint8_t tier = 0;
    std::array<QString, MarketDescriptionCount> descriptions;
    TMarketItemStatistics buyStatistics;
    TMarketItemStatistics sellStatistics;

    bool operator==(const TMarketItemDetails& Other) const
    {
        return objectTypeId == Other.objectTypeId && hasTier == Other.hasTier && tier == Other.tier &&
               descriptions == Other.descriptions && buyStatistics == Other.buyStatistics &&
               sellStatistics == Other.sellStatistics;
    }
};

// Which list the storage's offers belong to: an object (with its tier where it has one), or one of
// the two reserved type ids.
struct TMarketBrowseKey
{
    static constexpr std::uint16_t HistoryTypeId = 0xFFFF;
    static constexpr std::uint16_t OwnOffersTypeId = 0xFFFE;

    std::uint16_t objectTypeId = 0;
    bool hasTier = false;
    std::uint8_t tier = 0;

    // Same type, and both without tier or both with the same tier.
    bool operator==(const TMarketBrowseKey& Other) const
    {
        return objectTypeId == Other.objectTypeId && hasTier == Other.hasTier && (!hasTier || tier == Other.tier);
    }
    bool operator!=(const TMarketBrowseKey& Other) const { return !(*this == Other); }
};

// Registers the records for queued connections; idempotent.
void registerMarketMetaTypes();

} // namespace norva::market

Q_DECLARE_METATYPE(norva::market::TMarketOffer)
Q_DECLARE_METATYPE(norva::market::TMarketOfferList)
Q_DECLARE_METATYPE(norva::market::TMarketItemDetails)
