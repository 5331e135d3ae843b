#pragma once

#include "config/widgetoptions.h"

#include <vector>

namespace norva::config
{

struct TVipWidgetOptions : TWidgetOptions
{
    // VIP sort orders (the numbers of the sidebar value names), most significant first.
    std::vector<qint32> vipSortOrder;
    bool hideOfflineVips = false;
    bool showGrouped = false;

    bool operator==(const TVipWidgetOptions& Other) const
    {
        return TWidgetOptions::operator==(Other) && vipSortOrder == Other.vipSortOrder &&
               hideOfflineVips == Other.hideOfflineVips && showGrouped == Other.showGrouped;
    }
    bool operator!=(const TVipWidgetOptions& Other) const { return !(*this == Other); }
};

} // namespace norva::config
