#pragma once

#include "shared/coordinate.h"
#include "worldmap/worldmapdirection.h"

#include <iosfwd>

namespace norva::worldmap
{

// A size or a difference in fields: width, height and depth in floors.
class TWorldMapExtent : public ::shared::TExtent
{
public:
    TWorldMapExtent() = default;
    TWorldMapExtent(int32_t X, int32_t Y, int32_t Z)
        : ::shared::TExtent(X, Y, Z)
    {
    }
    // One step in the direction; (0, 0, 0) for a value outside the eight directions.
    explicit TWorldMapExtent(EWorldMapDirection Direction);
};

// The direction of a single step; throws std::invalid_argument for any other extent.
EWorldMapDirection directionOfSingleStep(const TWorldMapExtent& Extent);

std::ostream& operator<<(std::ostream& Stream, const TWorldMapExtent& Extent);

} // namespace norva::worldmap
