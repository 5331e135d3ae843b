#pragma once

#include "shared/coordinate.h"
#include "worldmap/worldmapcoordinate.h"

namespace norva::worldmap
{

// A pixel-precise position on the map: 32 pixels per field in x and y, z the floor.
class TWorldMapSubfieldCoordinate : public ::shared::TCoordinate
{
public:
    static constexpr int32_t PixelsPerField = 32;

    TWorldMapSubfieldCoordinate() = default;
    TWorldMapSubfieldCoordinate(int32_t X, int32_t Y, int32_t Z)
        : ::shared::TCoordinate(X, Y, Z)
    {
    }
    // The centre of the field.
    explicit TWorldMapSubfieldCoordinate(const TWorldMapCoordinate& Field)
        : ::shared::TCoordinate(Field.getX() * PixelsPerField + PixelsPerField / 2,
                              Field.getY() * PixelsPerField + PixelsPerField / 2, Field.getZ())
    {
    }
};

// A size or difference in pixels; z in floors.
class TWorldMapSubfieldExtent : public ::shared::TExtent
{
public:
    TWorldMapSubfieldExtent() = default;
    TWorldMapSubfieldExtent(int32_t X, int32_t Y, int32_t Z)
        : ::shared::TExtent(X, Y, Z)
    {
    }
};

} // namespace norva::worldmap
