#pragma once

#include "game/player/iplayerdataprovider.h"

namespace norva::cyclopedia
{

// What every provider of a shown character's statistics answers alike: that character's tournament
// playtime is not the player's, so it reads as the daily type with nothing left, and changes to
// it are ignored.
class TShownCharacterStatisticsProvider : public norva::game::IPlayerDataProvider
{
public:
    norva::game::ETournamentPlaytimeType getTournamentPlaytimeType() const override
    {
        return norva::game::TournamentPlaytimeTypeDailyOnly;
    }
    int64_t getDailyRemainingTournamentPlaytime() const override { return 0; }
    int64_t getEntireRemainingTournamentPlaytime() const override { return 0; }
    void setRemainingTournamentPlaytime(norva::game::ETournamentPlaytimeType, int64_t, int64_t) override {}
};

} // namespace norva::cyclopedia
