#pragma once

#include <QString>

#include <cstdint>

namespace norva::cyclopedia
{

// One race the player follows in the bestiary tracker, with its kill progress.
struct TBestiaryTrackerEntry
{
    std::uint16_t raceId = 0;
    // The static data's name, every word capitalised; empty for a race it lacks.
    QString name;
    std::uint32_t currentKills = 0;
    // The kills at which the three knowledge stages are reached; the third is the total needed.
    std::uint16_t killsForDetails1 = 0;
    std::uint16_t killsForDetails2 = 0;
    std::uint16_t killsForDetails3 = 0;
    bool isFullyUnlocked = false;

    bool operator==(const TBestiaryTrackerEntry& Other) const
    {
        return raceId == Other.raceId && name == Other.name && currentKills == Other.currentKills &&
               killsForDetails1 == Other.killsForDetails1 && killsForDetails2 == Other.killsForDetails2 &&
               killsForDetails3 == Other.killsForDetails3 && isFullyUnlocked == Other.isFullyUnlocked;
    }
    bool operator!=(const TBestiaryTrackerEntry& Other) const { return !(*this == Other); }
};

} // namespace norva::cyclopedia
