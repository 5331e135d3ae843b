#pragma once

#include "config/widgetoptions.h"

namespace norva::config
{

struct TTournamentLeaderboardWidgetOptions : TWidgetOptions
{
    // 0 around the own rank, 1 the top ranks.
    qint32 displayRange = 0;

    bool operator==(const TTournamentLeaderboardWidgetOptions& Other) const
    {
        return TWidgetOptions::operator==(Other) && displayRange == Other.displayRange;
    }
    bool operator!=(const TTournamentLeaderboardWidgetOptions& Other) const { return !(*this == Other); }
};

} // namespace norva::config
