#pragma once

#include "worldmap/worldmapcoordinate.h"

namespace norva::minimap
{
class TMinimapTileStorage;
}

namespace norva::worldmap
{

class TWorldMapStorage;

// Writes what the world map knows of one field into the minimap, when the field lies on the
// floor the minimap shows; fields of other floors are left alone. A field the world map does not
// hold is written as unknown.
void updateMinimapField(minimap::TMinimapTileStorage& Tiles, const TWorldMapStorage& Storage,
                        const TWorldMapCoordinate& Coordinate);

// Makes Floor the minimap's floor; on a change of floor every field the world map holds on it is
// written. Then every field of the stored volume on that floor that the world map holds no field
// for is written as black and impassable.
void updateMinimapFloor(minimap::TMinimapTileStorage& Tiles, const TWorldMapStorage& Storage, int Floor);

} // namespace norva::worldmap
