#pragma once

#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapcuboid.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>

namespace norva::cyclopedia
{

// One sub-area of the cyclopedia map: its box and shape image come from its image file entry of
// the map asset, its hit-test mask from the resolved image.
struct TStaticSubAreaData
{
    uint16_t subAreaId = 0;
    QString name;
    QString alias;
    // The area that lists it; 0 until known.
    uint16_t areaId = 0;
    norva::worldmap::TWorldMapArea area = norva::worldmap::TWorldMapArea(norva::worldmap::TWorldMapCoordinate(),
                                                                         norva::worldmap::TWorldMapExtent(0, 0, 1));
    QString imageFileName;
    // In fields, unscaled.
    QSize imageSize;
    norva::worldmap::TWorldMapCoordinate labelPosition;
    // White where the shape image is opaque; null until the image arrives.
    QImage mask;
};

} // namespace norva::cyclopedia
