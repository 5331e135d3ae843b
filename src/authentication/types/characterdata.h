#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace norva::authentication
{

// One character of the account as the login web service lists it.
struct TCharacterData
{
    QString name;
    int32_t worldId = 0;
    int32_t level = 0;
    QString vocation;
    bool isMale = false;
    bool isHidden = false;
    bool isMainCharacter = false;
    bool tutorial = false;
    // EDailyRewardState: 0 collected, 1 not collected, 2 not available.
    int32_t dailyRewardState = 2;
    uint16_t outfitId = 0;
    uint8_t headColor = 0;
    uint8_t torsoColor = 0;
    uint8_t legsColor = 0;
    uint8_t detailColor = 0;
    bool firstAddon = false;
    bool secondAddon = false;
    bool isTournamentParticipant = false;
    // Seconds.
    int64_t remainingDailyTournamentPlaytime = 0;
    int64_t remainingEntireTournamentPlaytime = 0;
    // ETournamentPlaytimeType: 0 daily only, 1 entire only, 2 daily and entire.
    int32_t tournamentPlaytimeType = 0;
    bool playtimeReductionOnActiveBattleSign = false;

    bool operator==(const TCharacterData& Other) const;
    bool operator!=(const TCharacterData& Other) const { return !(*this == Other); }
};

using TCharacterList = std::vector<TCharacterData>;

inline bool TCharacterData::operator==(const TCharacterData& Other) const
{
    return name == Other.name && worldId == Other.worldId && level == Other.level && vocation == Other.vocation &&
           isMale == Other.isMale && isHidden == Other.isHidden && isMainCharacter == Other.isMainCharacter &&
           tutorial == Other.tutorial && dailyRewardState == Other.dailyRewardState && outfitId == Other.outfitId &&
           headColor == Other.headColor && torsoColor == Other.torsoColor && legsColor == Other.legsColor &&
           detailColor == Other.detailColor && firstAddon == Other.firstAddon && secondAddon == Other.secondAddon &&
           isTournamentParticipant == Other.isTournamentParticipant &&
           remainingDailyTournamentPlaytime == Other.remainingDailyTournamentPlaytime &&
           remainingEntireTournamentPlaytime == Other.remainingEntireTournamentPlaytime &&
           tournamentPlaytimeType == Other.tournamentPlaytimeType &&
           playtimeReductionOnActiveBattleSign == Other.playtimeReductionOnActiveBattleSign;
}

} // namespace norva::authentication
