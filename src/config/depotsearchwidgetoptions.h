#pragma once

#include "config/widgetoptions.h"

namespace norva::config
{

struct TDepotSearchWidgetOptions : TWidgetOptions
{
    bool showLockerOnly = false;

    bool operator==(const TDepotSearchWidgetOptions& Other) const
    {
        return TWidgetOptions::operator==(Other) && showLockerOnly == Other.showLockerOnly;
    }
    bool operator!=(const TDepotSearchWidgetOptions& Other) const { return !(*this == Other); }
};

} // namespace norva::config
