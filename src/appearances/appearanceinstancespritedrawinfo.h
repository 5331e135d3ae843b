#pragma once

#include "appearances/types/appearanceinstancespriteinfo.h"
#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapsubfieldcoordinate.h"

#include <cstdint>
#include <utility>

namespace norva::appearances
{

class TAppearanceType;

// One sprite to draw on a map field, as instances append them for the renderers.
struct TAppearanceInstanceSpriteDrawInfo
{
    const TAppearanceType* appearanceType = nullptr;
    TAppearanceInstanceSpriteInfoPointer spriteInfo;
    worldmap::TWorldMapCoordinate coordinate;
    // x, y: the type's shift; z: the elevation.
    worldmap::TWorldMapSubfieldExtent displacement;
    // The movement offset in pixels.
    worldmap::TWorldMapSubfieldExtent offset;
    // 0 the instance itself; 1 and 2 drawn over it.
    std::uint8_t layer = 0;
    bool isOutfit = false;

    // The field and the pixel offset at which the sprite is drawn: raised up and to the left by
    // the elevation and the shift.
    std::pair<worldmap::TWorldMapCoordinate, worldmap::TWorldMapSubfieldExtent> getDrawPosition() const
    {
        return {coordinate, worldmap::TWorldMapSubfieldExtent(offset.getX() - displacement.getZ() - displacement.getX(),
                                                              offset.getY() - displacement.getZ() - displacement.getY(),
                                                              offset.getZ())};
    }
};

} // namespace norva::appearances
