#pragma once

#include "game/types/worldtype.h"

#include <QString>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace norva::tournament
{

enum ETournamentTicketPurchaseState
{
    TicketPurchaseStateNoTicket = 0,
    TicketPurchaseStatePending = 1,
    TicketPurchaseStateRegularTicketBought = 2,
    TicketPurchaseStateRestrictedStoreTicketBought = 3,
};

enum ETournamentPossibleTicketAction
{
    PossibleTicketActionNone = 0,
    PossibleTicketActionBuyAndConfigure = 1,
    PossibleTicketActionConfigure = 2,
};

enum ETournamentPhase
{
    TournamentPhaseRegistration = 0,
    TournamentPhaseRunning = 1,
    TournamentPhaseFinished = 2,
};

enum ETournamentPlaytimeType
{
    PlaytimeTypeDailyLimitOnly = 0,
    PlaytimeTypeEntireLimitOnly = 1,
    PlaytimeTypeBoth = 2,
};

// The player's ticket state and what a ticket costs.
struct TTournamentInfoPurchaseData
{
    int ticketPurchaseState = TicketPurchaseStateNoTicket;
    uint32_t regularTicketGoldPrice = 0;
    bool restrictedTicketCoinPriceAvailable = false;
    uint32_t restrictedTicketCoinPrice = 0;
    int possibleTicketAction = PossibleTicketActionNone;
    bool hasRegularTournamentCharacter = false;
    bool hasRestrictedTournamentCharacter = false;
    uint16_t minimumLevelForTicket = 0;
};

// The tournament's phase and dates (seconds since the epoch).
struct TTournamentInfoPhaseData
{
    uint32_t registrationBeginDate = 0;
    uint32_t cycleBeginDate = 0;
    uint32_t cycleEndDate = 0;
    int currentTournamentPhase = TournamentPhaseRegistration;
    int64_t completePhaseSeconds = 0;
    // The seconds of the phase left when the server sent the message.
    int64_t remainingPhaseSeconds = 0;
};

// The rules of the tournament world. The factors are in hundredths (150 means 1.50).
struct TTournamentInfoConfigurationData
{
    norva::game::EWorldType worldType = norva::game::EWorldType::WorldTypeOpenPvP;
    int playtimeType = PlaytimeTypeDailyLimitOnly;
    int64_t dailyPlaytimeSeconds = 0;
    int64_t entirePlaytimeSeconds = 0;
    bool playtimeReductionOnActiveBattleSign = false;
    bool sharedExperienceActive = false;
    uint16_t deathPenaltyModifier = 0;
    uint16_t experienceMultiplier = 0;
    uint16_t skillMultiplier = 0;
    uint16_t spawnRateMultiplier = 0;
    uint16_t lootProbability = 0;
    uint8_t rentPercentage = 0;
    uint8_t houseAuctionDurations = 0;
    // JSON documents of the score rules and of the rewards.
    QString scoreText;
    QString rewardText;
    QString cycleName;
};

// One unclaimed reward: its item id and appearance type.
struct TTournamentUnclaimedItem
{
    uint8_t itemId = 0;
    uint16_t typeId = 0;
    bool operator==(const TTournamentUnclaimedItem& Other) const
    {
        return itemId == Other.itemId && typeId == Other.typeId;
    }
};

// One received reward: its appearance type and amount.
struct TTournamentClaimedItem
{
    uint16_t typeId = 0;
    uint8_t amount = 0;
    bool operator==(const TTournamentClaimedItem& Other) const
    {
        return typeId == Other.typeId && amount == Other.amount;
    }
};

// One of the player's tournament characters.
struct TTournamentInfoCharacterData
{
    uint32_t characterId = 0;
    QString name;
    uint32_t completedTournaments = 0;
    uint32_t highestRank = 0;
    uint32_t highestRankTime = 0;
    QString highestRankText;
    uint32_t totalTournamentCoins = 0;
    uint32_t totalNorvaCoins = 0;
    uint32_t totalVouchers = 0;
    int64_t totalPlaytimeSeconds = 0;
    uint32_t totalDeaths = 0;
    uint16_t outfitLookType = 0;
    // Head, body, legs and feet.
    std::array<uint8_t, 4> outfitColours{};
    bool firstAddOn = false;
    bool secondAddOn = false;
    std::vector<TTournamentUnclaimedItem> unclaimedItems;
    std::vector<TTournamentClaimedItem> claimedItems;
};

} // namespace norva::tournament
