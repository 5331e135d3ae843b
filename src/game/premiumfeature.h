#pragma once

#include <QMetaType>

#include <cstdint>
#include <vector>

namespace norva::game
{

// A premium feature the client can advertise; the values are those of the protocol's premium
// triggers.
enum class EPremiumFeature : std::uint8_t
{
    AllAreas = 0,
    TrainOffline = 1,
    AllSpells = 2,
    TravelFaster = 3,
    RideMounts = 4,
    AllOutfits = 5,
    XpBoost = 6,
    DeathPenalty = 7,
    Market = 8,
    RentHouses = 9,
    VipList = 10,
    DepotSpace = 11,
    InvitePrivateChat = 12,
    ClassPromotion = 13,
    RenewPremium = 14,
    Arena = 15,
    PreySlots = 16,
    Imbuing = 17,
    DailyReward = 18,
    Analysers = 19,
    AllQuests = 20,
    NoLoginQueue = 21,
    PowerfulSummons = 22,
    GuildManagement = 23,
    OutfitAddons = 24,
    PremiumOnlyWorlds = 25,
    RegenerateFaster = 26,
    LoyaltySystem = 27,
    TrackMoreItems = 28,
    MoreSoulPoints = 29,
    MoreVipGroups = 30,
    TrackMoreQuests = 31,
    RefinedQuickLoot = 32,
    MoreCharms = 33,
    Stash = 34,
    Tournament = 35,
    PartyList = 36,
    SecondaryBattleLists = 37,
    PreyHuntingTaskSlots = 38,
    UseTeamFinder = 39,
};

constexpr int PremiumFeatureCount = 40;

} // namespace norva::game

Q_DECLARE_METATYPE(std::vector<norva::game::EPremiumFeature>)
