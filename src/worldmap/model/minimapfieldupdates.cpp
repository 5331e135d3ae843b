#include "worldmap/model/minimapfieldupdates.h"

#include "minimap/minimaptilestorage.h"
#include "shared/colorpalette.h"
#include "worldmap/model/worldmapstorage.h"
#include "worldmap/worldmapcuboid.h"

namespace norva::worldmap
{

namespace
{

constexpr std::uint8_t ImpassableCost = 255;

void writeField(minimap::TMinimapTileStorage& Tiles, const TWorldMapCoordinate& Coordinate,
                const TMinimapFieldInformation& Information)
{
    Tiles.setFieldData(Coordinate, Information.colour, Information.speed, Information.unpassable,
                       Information.notWalkable);
}

} // namespace

void updateMinimapField(minimap::TMinimapTileStorage& Tiles, const TWorldMapStorage& Storage,
                        const TWorldMapCoordinate& Coordinate)
{
    if (Coordinate.getZ() != Tiles.getCurrentFloor())
    {
        return;
    }
    writeField(Tiles, Coordinate, *Storage.getMinimapFieldInformation(Coordinate));
}

void updateMinimapFloor(minimap::TMinimapTileStorage& Tiles, const TWorldMapStorage& Storage, int Floor)
{
    const int PreviousFloor = Tiles.getCurrentFloor();
    Tiles.setCurrentFloor(Floor);
    if (PreviousFloor != Floor)
    {
        for (const auto& [Coordinate, Information] : Storage.getMinimapFieldInformationOfFloor(Floor))
        {
            writeField(Tiles, Coordinate, Information);
        }
    }

    const TWorldMapCuboid Volume = Storage.getStoredVolume();
    const TWorldMapCoordinate& First = Volume.getHighestTopLeftCoordinate();
    const TWorldMapExtent& Extent = Volume.getExtent();
    if (Floor < First.getZ() || Floor >= First.getZ() + Extent.getZ())
    {
        return;
    }
    const int Shift = First.getZ() - Floor;
    const QColor Unknown = ::shared::colorFromEightBitIndex(0);
    for (int X = First.getX() + Shift; X < First.getX() + Shift + Extent.getX(); ++X)
    {
        for (int Y = First.getY() + Shift; Y < First.getY() + Shift + Extent.getY(); ++Y)
        {
            const TWorldMapCoordinate Coordinate(X, Y, Floor);
            if (!Storage.hasField(Coordinate))
            {
                Tiles.setFieldData(Coordinate, Unknown, ImpassableCost, true, false);
            }
        }
    }
}

} // namespace norva::worldmap
