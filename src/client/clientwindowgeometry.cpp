#include "client/clientwindowgeometry.h"

namespace norva::client
{

std::optional<QRect> geometryToRestore(const QRect& Stored, const QRect& AvailableVirtualGeometry)
{
    if (Stored.width() <= 0 || Stored.height() <= 0)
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

std::optional<norva::config::TClientWindowOptions>
windowOptionsToSave(const norva::config::TClientWindowOptions& Stored, Qt::WindowStates State,
                    const QRect& CurrentGeometry, const QString& ScreenName)
{
    norva::config::TClientWindowOptions Options = Stored;
    if (!ScreenName.isEmpty())
    {
        Options.screenName = ScreenName;
    }
    if (State == Qt::WindowNoState)
    {
        Options.geometry = CurrentGeometry;
        Options.isMaximized = false;
    }
    else if (State.testFlag(Qt::WindowMinimized) || State.testFlag(Qt::WindowFullScreen))
    {
        return std::nullopt;
    }
    else if (State == Qt::WindowMaximized)
    {
        Options.isMaximized = true;
    }
    return Options;
}

} // namespace norva::client
