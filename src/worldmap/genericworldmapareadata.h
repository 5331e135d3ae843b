#pragma once

#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapcuboid.h"

#include <QColor>
#include <QSize>
#include <QString>

#include <cstdint>
#include <variant>
#include <vector>

// The elements of the cyclopedia map: a box of fields with one payload of eleven kinds. The
// static map data and the live map state keep them in spatial indexes that the map view queries.
namespace norva::worldmap
{

// Kind 0.
struct TNPCMarkerWorldMapAreaData
{
    QString name;
    uint16_t areaId = 0;
    uint16_t subAreaId = 0;

    bool operator==(const TNPCMarkerWorldMapAreaData& Other) const;
};

// Kind 1. The raid level, colour and donation flag are display state the map renderer fills in.
struct TSubAreaWorldMapAreaData
{
    uint16_t subAreaId = 0;
    QString name;
    TWorldMapCoordinate labelPosition;
    TWorldMapArea area = TWorldMapArea(TWorldMapCoordinate(), TWorldMapExtent(0, 0, 1));
    QString imageFileName;
    QSize imageSize;
    uint8_t imminentRaidLevel = 0;
    QColor color = Qt::white;
    bool donationFlag = false;

    bool operator==(const TSubAreaWorldMapAreaData& Other) const;
};

// Kind 2: a satellite or minimap image tile of the map asset; the size is the scaled image size.
struct TMapTileMapAreaData
{
    QString fileName;
    float scaleFactor = 0.0f;
    QSize imageSize;

    bool operator==(const TMapTileMapAreaData& Other) const;
};

// Kind 3: one of the client's own minimap tiles, named by its first field.
struct TMinimapTileMapAreaData
{
    TWorldMapCoordinate position;
    float scaleFactor = 0.03125f;
    QSize imageSize = QSize(256, 256);

    bool operator==(const TMinimapTileMapAreaData& Other) const;
};

// Kind 4: a copy of one of the player's minimap markers.
struct TMinimapMarkerWorldMapAreaData
{
    uint8_t icon = 0;
    QString description;

    bool operator==(const TMinimapMarkerWorldMapAreaData& Other) const;
};

// Kind 5. The raid level, colour and donation flag are display state the map renderer fills in.
struct TAreaWorldMapAreaData
{
    uint16_t areaId = 0;
    QString name;
    TWorldMapCoordinate labelPosition;
    uint8_t imminentRaidLevel = 0;
    QColor color = Qt::white;
    bool donationFlag = false;

    bool operator==(const TAreaWorldMapAreaData& Other) const;
};

// Kind 6: a passage and the sub-areas it leads to.
struct TPassageMapAreaData
{
    std::vector<uint16_t> subAreaIds;
    TWorldMapCoordinate position;
    // Set on the copy a map view draws when this is the passage the player selected.
    bool selected = false;

    bool operator==(const TPassageMapAreaData& Other) const;
};

// Kind 7.
struct TViewpointMapAreaData
{
    bool found = false;

    bool operator==(const TViewpointMapAreaData& Other) const { return found == Other.found; }
};

// Kind 8.
struct TActiveRaidMapAreaData
{
    bool operator==(const TActiveRaidMapAreaData&) const { return true; }
};

// Kind 9.
struct TPlayerPositionMapAreaData
{
    bool operator==(const TPlayerPositionMapAreaData&) const { return true; }
};

// Kind 10: a house entrance; the status is 0 owned, 1 auctioned, 2 not auctionable.
struct THouseMarkerWorldMapAreaData
{
    uint32_t houseId = 0;
    int32_t staticValue = 2;

    bool operator==(const THouseMarkerWorldMapAreaData& Other) const;
};

// The order of the alternatives is the kind number.
using TWorldMapAreaPayload =
    std::variant<TNPCMarkerWorldMapAreaData, TSubAreaWorldMapAreaData, TMapTileMapAreaData, TMinimapTileMapAreaData,
                 TMinimapMarkerWorldMapAreaData, TAreaWorldMapAreaData, TPassageMapAreaData, TViewpointMapAreaData,
                 TActiveRaidMapAreaData, TPlayerPositionMapAreaData, THouseMarkerWorldMapAreaData>;

class TGenericWorldMapAreaData
{
public:
    enum EKind : int
    {
        NPCMarker = 0,
        SubArea = 1,
        MapTile = 2,
        MinimapTile = 3,
        MinimapMarker = 4,
        Area = 5,
        Passage = 6,
        Viewpoint = 7,
        ActiveRaid = 8,
        PlayerPosition = 9,
        HouseMarker = 10,
    };

    TGenericWorldMapAreaData() = default;
    TGenericWorldMapAreaData(const TWorldMapArea& Area, TWorldMapAreaPayload Payload)
        : area(Area)
        , payload(std::move(Payload))
    {
    }

    int getKind() const { return static_cast<int>(payload.index()); }

    bool operator==(const TGenericWorldMapAreaData& Other) const
    {
        return area == Other.area && payload == Other.payload;
    }
    bool operator!=(const TGenericWorldMapAreaData& Other) const { return !(*this == Other); }

    TWorldMapArea area;
    TWorldMapAreaPayload payload;
};

// The box of an element before any data arrived: first corner (0, 0, 0), one floor deep, no fields.
TWorldMapArea emptyWorldMapArea();
bool isEmptyWorldMapArea(const TWorldMapArea& Area);

} // namespace norva::worldmap
