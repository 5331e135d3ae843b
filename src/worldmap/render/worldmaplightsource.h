#pragma once

#include "worldmap/worldmapsubfieldcoordinate.h"

#include <QColor>

#include <cstdint>

namespace norva::worldmap
{

// A light on the map in one frame: x and y in map pixels of its floor, a brightness (0 no light)
// and a colour.
struct TWorldMapLightSource
{
    TWorldMapSubfieldCoordinate position;
    std::uint8_t brightness = 0;
    QColor colour;
};

} // namespace norva::worldmap
