#pragma once

#include <QMetaType>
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

// The values of TCharacterData::dailyRewardState.
enum EDailyRewardState : int32_t
{
    DailyRewardStateCollected = 0,
    DailyRewardStateNotCollected = 1,
    DailyRewardStateNotAvailable = 2,
};

} // namespace norva::authentication

Q_DECLARE_METATYPE(norva::authentication::TCharacterData)
