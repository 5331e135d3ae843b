#pragma once

#include "worldmap/worldmapcoordinate.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <iosfwd>

namespace norva::minimap
{

// A marker the player put on the minimap: a symbol and a text at one field, at most one marker per
// field.
struct TMinimapMarker
{
    norva::worldmap::TWorldMapCoordinate coordinate;
    // The symbol chosen in the marker dialog.
    uint8_t symbol = 0;
    QString text;
    // When the marker was last set.
    QDateTime lastModifiedTimestamp;

    bool operator==(const TMinimapMarker& Other) const;
    bool operator!=(const TMinimapMarker& Other) const { return !(*this == Other); }
};

std::ostream& operator<<(std::ostream& Stream, const TMinimapMarker& Marker);

} // namespace norva::minimap
