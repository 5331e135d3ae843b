#include "client/clientwindowgeometry.h"

namespace norva::client
{

std::optional<QRect> geometryToRestore(const QRect& Stored, const QRect& AvailableVirtualGeometry)
{
    if (!Stored.isValid())
    {
        return std::nullopt;
    }
    QRect Geometry = Stored;
    if (!Geometry.intersects(AvailableVirtualGeometry))
    {
        Geometry.moveTopLeft(QPoint(20, 20));
    }
    return Geometry;
}

std::optional<TWindowPlacement> placementToSave(const TWindowPlacement& Stored, Qt::WindowStates State,
                                                const QRect& CurrentGeometry, const QString& ScreenName)
{
    TWindowPlacement Placement = Stored;
    if (!ScreenName.isEmpty())
    {
        Placement.ScreenName = ScreenName;
    }
    if (State == Qt::WindowNoState)
    {
        Placement.Geometry = CurrentGeometry;
        Placement.Maximized = false;
    }
    else if (State.testFlag(Qt::WindowMinimized) || State.testFlag(Qt::WindowFullScreen))
    {
        return std::nullopt;
    }
    else if (State == Qt::WindowMaximized)
    {
        Placement.Maximized = true;
    }
    return Placement;
}

} // namespace norva::client
