#pragma once

#include <QtGlobal>

namespace norva::config
{

// What every sidebar widget remembers: the height of its content and whether it is maximized.
struct TWidgetOptions
{
    qint32 contentHeight = 0;
    bool contentMaximized = true;

    bool operator==(const TWidgetOptions& Other) const
    {
        return contentHeight == Other.contentHeight && contentMaximized == Other.contentMaximized;
    }
    bool operator!=(const TWidgetOptions& Other) const { return !(*this == Other); }
};

} // namespace norva::config
