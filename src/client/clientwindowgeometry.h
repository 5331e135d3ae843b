#pragma once

#include <QRect>
#include <QString>
#include <Qt>

#include <optional>

namespace norva::client
{

// The saved main-window placement and the rules for restoring and saving it.
struct TWindowPlacement
{
    QString ScreenName;
    QRect Geometry;
    bool Maximized = false;
    bool FullScreen = false;

    bool operator==(const TWindowPlacement& Other) const
    {
        return ScreenName == Other.ScreenName && Geometry == Other.Geometry && Maximized == Other.Maximized
               && FullScreen == Other.FullScreen;
    }
    bool operator!=(const TWindowPlacement& Other) const { return !(*this == Other); }
};

// The geometry to restore: none for an invalid stored geometry (the window stays where Qt put
// it); a geometry that lies entirely off the desktop keeps its size but moves to (20, 20).
std::optional<QRect> geometryToRestore(const QRect& Stored, const QRect& AvailableVirtualGeometry);

// The placement to save for the window's current state: none while minimised or full screen;
// maximised keeps the normal geometry stored before.
std::optional<TWindowPlacement> placementToSave(const TWindowPlacement& Stored, Qt::WindowStates State,
                                                const QRect& CurrentGeometry, const QString& ScreenName);

} // namespace norva::client
