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

QRect fittedGeometry(const QRect& Geometry, const QSize& Minimum, const QRect& AvailableGeometry)
{
    if (!AvailableGeometry.isValid() || (Geometry.width() <= AvailableGeometry.width() &&
                                         Geometry.height() <= AvailableGeometry.height()))
    {
        return Geometry;
    }
    const QSize Size = Geometry.size().boundedTo(AvailableGeometry.size()).expandedTo(Minimum);
    return QRect(AvailableGeometry.topLeft(), Size);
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
