#pragma once

#include "config/clientwindowoptions.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>

#include <optional>

namespace norva::client
{

// The geometry to restore: none for an invalid stored geometry (the window stays where Qt put
// it); a geometry that lies entirely off the desktop keeps its size but moves to (20, 20).
std::optional<QRect> geometryToRestore(const QRect& Stored, const QRect& AvailableVirtualGeometry);

// The window's geometry on its screen: as it is when its size fits the screen's available area;
// else no larger than that area (nor smaller than the window's minimum) at its top left corner, so
// that the whole window shows on a screen smaller than its default or stored size.
QRect fittedGeometry(const QRect& Geometry, const QSize& Minimum, const QRect& AvailableGeometry);

// The record to save for the window's current state: none while minimised or full screen;
// maximised keeps the normal geometry stored before; the full-screen field is never changed.
std::optional<norva::config::TClientWindowOptions>
windowOptionsToSave(const norva::config::TClientWindowOptions& Stored, Qt::WindowStates State,
                    const QRect& CurrentGeometry, const QString& ScreenName);

} // namespace norva::client
