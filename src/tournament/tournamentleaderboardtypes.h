#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace norva::tournament
{

// One reward range: what ranks begin to end (inclusive) receive.
struct TTournamentReward
{
    int32_t rankRangeBegin = 0;
    int32_t rankRangeEnd = 0;
    int32_t tournamentCoins = 0;
    int32_t norvaCoins = 0;
    int32_t vouchers = 0;
    uint16_t trophyId = 0;
    uint16_t rewardItemId = 0;
    uint16_t deedId = 0;
};

enum ETournamentMovementValue
{
    MovementNone = 0,
    MovementUp = 1,
    MovementDown = 2,
};

// One leaderboard row with the reward of its rank.
struct TTournamentLeaderboardEntry
{
    uint32_t rank = 0;
    uint32_t previousRank = 0;
    uint32_t norvaCoins = 0;
    uint32_t tournamentCoins = 0;
    uint32_t vouchers = 0;
    QString character;
    uint64_t score = 0;
    QString vocation;
    int movement = MovementNone;
    bool showMovementInIntenseColors = false;
    bool isOnline = false;
    uint16_t trophyId = 0;
    uint16_t rewardItemId = 0;
    uint16_t deedId = 0;
};

using TTournamentLeaderboardEntries = std::vector<TTournamentLeaderboardEntry>;

// A world offered for the leaderboard's world selection.
struct TTournamentLeaderboardWorld
{
    QString worldName;
    QString worldInfo;
    bool operator==(const TTournamentLeaderboardWorld& Other) const
    {
        return worldName == Other.worldName && worldInfo == Other.worldInfo;
    }
};

enum ETournamentLeaderboardResult
{
    LeaderboardResultNoError = 0,
    LeaderboardResultNoWorldsToDisplay = 1,
    LeaderboardResultNameSearchWithoutResult = 2,
};

} // namespace norva::tournament
