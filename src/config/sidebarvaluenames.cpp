#include "config/sidebarvaluenames.h"

namespace norva::config
{

const TValueNameTable NpcTradeSortFieldNames = {{0, "name"}, {1, "price"}, {2, "weight"}, {3, "amount"}};

const TValueNameTable SkillBarNames = {
    {1, "experience"},        {2, "level"},         {4, "magiclevel"},     {10, "shielding"},
    {11, "distancefighting"}, {12, "clubfighting"}, {13, "swordfighting"}, {14, "axefighting"},
    {15, "fistfighting"},     {16, "fishing"},      {19, "stamina"},       {22, "offlinetraining"},
};

const TValueNameTable VipSortOrderNames = {{0, "byName"}, {1, "byType"}, {2, "byState"}};

const TValueNameTable BattleListSortOrderNames = {
    {0, "byAgeAscending"},       {1, "byAgeDescending"},       {2, "byDistanceAscending"}, {3, "byDistanceDescending"},
    {4, "byHitpointsAscending"}, {5, "byHitpointsDescending"}, {6, "byNameAscending"},     {7, "byNameDescending"},
};

const TValueNameTable BattleListFilterNames = {
    {0, "hidePlayers"},      {1, "hideKnights"},       {2, "hidePaladins"},           {3, "hideDruids"},
    {4, "hideSorcerers"},    {5, "hideNPCs"},          {6, "hideMonsters"},           {7, "hideNonSkulledPlayers"},
    {8, "hidePartyMembers"}, {9, "hidePlayerSummons"}, {10, "hideMembersOfOwnGuild"},
};

const TValueNameTable TournamentLeaderboardDisplayRangeNames = {{0, "ownRank"}, {1, "topRank"}};

const TValueNameTable BestiaryTrackerSortKeyNames = {{0, "name"}, {1, "completion"}, {2, "remaining"}};

const TValueNameTable SortOrderNames = {{0, "ascending"}, {1, "descending"}};

const TValueNameTable WidgetTypeNames = {
    {0, "skills"},
    {1, "battleList"},
    {3, "vip"},
    {4, "unjustifiedPoints"},
    {5, "prey"},
    {6, "spellList"},
    {8, "container"},
    {10, "questTracker"},
    {11, "bestiaryTracker"},
    {12, "lootTracker"},
    {13, "xpAnalyser"},
    {14, "lootAnalyser"},
    {15, "wasteAnalyser"},
    {16, "impactAnalyser"},
    {17, "damageInputAnalyser"},
    {18, "huntingSessionAnalyser"},
    {19, "analyticsSelector"},
    {20, "tournamentLeaderboard"},
    {21, "partyHuntAnalyser"},
};

const TValueNameTable SidebarPanelTypeNames = {
    {0, "minimap"}, {1, "inventoryStatus"}, {2, "hitpointManabar"}, {3, "buttons"}};

const std::set<int> MultiInstanceWidgetTypes = {8, 1};

} // namespace norva::config
