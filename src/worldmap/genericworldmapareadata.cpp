#include "worldmap/genericworldmapareadata.h"

namespace norva::worldmap
{

bool TNPCMarkerWorldMapAreaData::operator==(const TNPCMarkerWorldMapAreaData& Other) const
{
    return name == Other.name && areaId == Other.areaId && subAreaId == Other.subAreaId;
}

bool TSubAreaWorldMapAreaData::operator==(const TSubAreaWorldMapAreaData& Other) const
{
    return subAreaId == Other.subAreaId && name == Other.name && labelPosition == Other.labelPosition &&
           area == Other.area && imageFileName == Other.imageFileName && imageSize == Other.imageSize &&
           imminentRaidLevel == Other.imminentRaidLevel && color == Other.color && donationFlag == Other.donationFlag;
}

bool TMapTileMapAreaData::operator==(const TMapTileMapAreaData& Other) const
{
    return fileName == Other.fileName && scaleFactor == Other.scaleFactor && imageSize == Other.imageSize;
}

bool TMinimapTileMapAreaData::operator==(const TMinimapTileMapAreaData& Other) const
{
    return position == Other.position && scaleFactor == Other.scaleFactor && imageSize == Other.imageSize;
}

bool TMinimapMarkerWorldMapAreaData::operator==(const TMinimapMarkerWorldMapAreaData& Other) const
{
    return icon == Other.icon && description == Other.description;
}

bool TAreaWorldMapAreaData::operator==(const TAreaWorldMapAreaData& Other) const
{
    return areaId == Other.areaId && name == Other.name && labelPosition == Other.labelPosition &&
           imminentRaidLevel == Other.imminentRaidLevel && color == Other.color && donationFlag == Other.donationFlag;
}

bool TPassageMapAreaData::operator==(const TPassageMapAreaData& Other) const
{
    return subAreaIds == Other.subAreaIds && position == Other.position && selected == Other.selected;
}

bool THouseMarkerWorldMapAreaData::operator==(const THouseMarkerWorldMapAreaData& Other) const
{
    return houseId == Other.houseId && staticValue == Other.staticValue;
}

TWorldMapArea emptyWorldMapArea()
{
    return TWorldMapArea(TWorldMapCoordinate(0, 0, 0), TWorldMapExtent(0, 0, 1));
}

bool isEmptyWorldMapArea(const TWorldMapArea& Area)
{
    return Area.getHighestTopLeftCoordinate() == TWorldMapCoordinate(0, 0, 0) &&
           Area.getExtent() == TWorldMapExtent(0, 0, 1);
}

} // namespace norva::worldmap
