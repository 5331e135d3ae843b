#pragma once

#include "config/widgetoptions.h"

namespace norva::config
{

struct TBestiaryTrackerWidgetOptions : TWidgetOptions
{
    qint32 sortKey = 0;
    // 0 ascending, 1 descending.
    qint32 sortOrder = 0;

    bool operator==(const TBestiaryTrackerWidgetOptions& Other) const
    {
        return TWidgetOptions::operator==(Other) && sortKey == Other.sortKey && sortOrder == Other.sortOrder;
    }
    bool operator!=(const TBestiaryTrackerWidgetOptions& Other) const { return !(*this == Other); }
};

} // namespace norva::config
