#pragma once

#include <QRect>
#include <QString>

namespace norva::config
{

// Where the main window was at the last exit: its screen, its normal geometry and its state.
// isBorderless is the full-screen state (shown borderless over the whole screen).
struct TClientWindowOptions
{
    QString screenName;
    QRect geometry;
    bool isMaximized = false;
    bool isBorderless = false;

    bool operator==(const TClientWindowOptions& Other) const
    {
        return screenName == Other.screenName && geometry.left() == Other.geometry.left() &&
               geometry.top() == Other.geometry.top() && geometry.right() == Other.geometry.right() &&
               geometry.bottom() == Other.geometry.bottom() && isMaximized == Other.isMaximized &&
               isBorderless == Other.isBorderless;
    }
    bool operator!=(const TClientWindowOptions& Other) const { return !(*this == Other); }
};

} // namespace norva::config
