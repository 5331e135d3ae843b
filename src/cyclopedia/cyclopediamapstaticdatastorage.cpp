#include "cyclopedia/cyclopediamapstaticdatastorage.h"

#include "cyclopedia/housesstorage.h"
#include "input/actions/gameactionresolvesprite.h"
#include "input/actions/gameactionspriteresolved.h"
#include "input/actions/gameactiontype.h"
#include "minimap/minimapmarker.h"
#include "minimap/minimapmarkerstorage.h"
#include "protobuf/assets/map.pb.h"
#include "sprites/assetspritesheetidentifier.h"
#include "sprites/sprite.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace norva::cyclopedia
{

namespace
{

using norva::worldmap::TGenericWorldMapAreaData;
using norva::worldmap::TWorldMapArea;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapExtent;

// One image pixel per field.
constexpr float ClientMinimapTileScaleFactor = 0.03125f;
constexpr int32_t ClientMinimapTileSize = 256;
constexpr int32_t FloorCount = 16;

// The world's fields lie within 16 bits on each axis and on floors 0 to 15; a damaged file's
// coordinates beyond them are held at the edge, so that its bounds cannot ask for more tiles than the
// world has.
constexpr uint32_t LastFieldCoordinate = 0xFFFF;
constexpr uint32_t LastFloor = 15;

TWorldMapCoordinate toCoordinate(const norva::protobuf::shared::Coordinate& Coordinate)
{
    return TWorldMapCoordinate(int32_t(std::min(Coordinate.x(), LastFieldCoordinate)),
                               int32_t(std::min(Coordinate.y(), LastFieldCoordinate)),
                               int32_t(std::min(Coordinate.z(), LastFloor)));
}

TWorldMapArea singleField(const TWorldMapCoordinate& Coordinate)
{
    return TWorldMapArea(Coordinate);
}

// Every element is filed under its own box.
void insertUnder(TCyclopediaMapIndex& Index, const TWorldMapArea& Area, norva::worldmap::TWorldMapAreaPayload Payload)
{
    Index.insert(Area, TGenericWorldMapAreaData(Area, std::move(Payload)));
}

// A scaled size that a broken scale cannot push out of the int range.
int scaledLength(uint32_t Fields, double ScaleFactor)
{
    const float scaled = float(Fields) * float(ScaleFactor);
    if (!std::isfinite(scaled) || scaled <= 0.0f)
    {
        return 0;
    }
    if (scaled >= float(std::numeric_limits<int>::max()))
    {
        return std::numeric_limits<int>::max();
    }
    return int(scaled);
}

} // namespace

TCyclopediaMapStaticDataStorage::TCyclopediaMapStaticDataStorage(
    std::shared_ptr<norva::minimap::TMinimapMarkerStorage> pMarkerStorage)
    : m_pMarkerStorage(std::move(pMarkerStorage))
{
    norva::input::registerGameActionMetaType();
    qRegisterMetaType<norva::assets::TAsset>("norva::assets::TAsset");
    if (m_pMarkerStorage)
    {
        connect(m_pMarkerStorage.get(), &norva::minimap::TMinimapMarkerStorage::markersChanged, this,
                &TCyclopediaMapStaticDataStorage::rebuildMinimapMarkers);
    }
    rebuildMinimapMarkers();
}

TCyclopediaMapStaticDataStorage::~TCyclopediaMapStaticDataStorage() = default;

void TCyclopediaMapStaticDataStorage::loadMap(const QByteArray& Data)
{
    norva::protobuf::map::Map Map;
    // A damaged asset is used as far as it could be read.
    Map.ParsePartialFromArray(Data.constData(), Data.size());

    m_TopLeftCoordinate = toCoordinate(Map.top_left_tile_coordinate());
    const TWorldMapCoordinate bottomRight = toCoordinate(Map.bottom_right_tile_coordinate());
    // The map is one floor deep below its first floor; the bottom-right floor is not read.
    m_BottomRightCoordinate =
        TWorldMapCoordinate(bottomRight.getX(), bottomRight.getY(), m_TopLeftCoordinate.getZ() + 1);
    m_MapExtent = TWorldMapExtent(m_BottomRightCoordinate.getX() - m_TopLeftCoordinate.getX(),
                                  m_BottomRightCoordinate.getY() - m_TopLeftCoordinate.getY(), 1);

    for (const auto& Npc : Map.npcs())
    {
        norva::worldmap::TNPCMarkerWorldMapAreaData Marker;
        Marker.name = QString::fromStdString(Npc.name());
        Marker.subAreaId = uint16_t(Npc.subarea_id());
        insertUnder(m_NpcMarkerIndex, singleField(toCoordinate(Npc.tile_coordinate())), Marker);
    }

    for (const auto& Area : Map.areas())
    {
        const uint16_t id = uint16_t(Area.area_id());
        TWorldMapCoordinate label;
        if (Area.has_label_coordinate() && toCoordinate(Area.label_coordinate()) != TWorldMapCoordinate())
        {
            label = toCoordinate(Area.label_coordinate());
        }
        switch (Area.area_type())
        {
        case norva::protobuf::map::AREA_TYPE_AREA:
        {
            TStaticAreaData Record;
            Record.areaId = id;
            Record.name = QString::fromStdString(Area.name());
            Record.alias = QString::fromStdString(Area.alias());
            for (const uint32_t SubAreaId : Area.subarea_ids())
            {
                Record.subAreaIds.insert(uint16_t(SubAreaId));
            }
            Record.labelPosition = label;
            Record.rejectDonations = Area.has_reject_donations() && Area.reject_donations();
            // The first record of an id stays.
            m_Areas.emplace(id, std::move(Record));
            break;
        }
        case norva::protobuf::map::AREA_TYPE_SUBAREA:
        {
            TStaticSubAreaData Record;
            Record.subAreaId = id;
            Record.name = QString::fromStdString(Area.name());
            Record.alias = QString::fromStdString(Area.alias());
            Record.labelPosition = label;
            m_SubAreas.emplace(id, std::move(Record));
            break;
        }
        default:
            break;
        }
    }

    for (const auto& File : Map.resource_files())
    {
        const TWorldMapArea fileArea(toCoordinate(File.top_left_coordinate()),
                                     TWorldMapExtent(int32_t(File.fields_width()), int32_t(File.fields_height()), 1));
        const QString fileName = QString::fromStdString(File.file_name());
        // A type the schema does not know leaves the field unset: the file reads as a sub-area image.
        switch (File.file_type())
        {
        case norva::protobuf::map::MAP_FILE_TYPE_SUBAREA:
        {
            const auto it = m_SubAreas.find(uint16_t(File.area_id()));
            if (it == m_SubAreas.end())
            {
                break;
            }
            it->second.area = fileArea;
            it->second.imageFileName = fileName;
            it->second.imageSize = QSize(int32_t(File.fields_width()), int32_t(File.fields_height()));
            emit newAssetDataToLoad(
                norva::assets::TAsset(norva::assets::ASSET_TYPE_CYCLOPEDIA_MAP_IMAGE, fileName, true, true), false);
            break;
        }
        case norva::protobuf::map::MAP_FILE_TYPE_SATELLITE:
        case norva::protobuf::map::MAP_FILE_TYPE_MINIMAP:
        {
            const EMapTileKind kind = File.file_type() == norva::protobuf::map::MAP_FILE_TYPE_SATELLITE
                                          ? EMapTileKind::SatelliteImage
                                          : EMapTileKind::MinimapImage;
            norva::worldmap::TMapTileMapAreaData Tile;
            Tile.fileName = fileName;
            Tile.scaleFactor = float(File.scale_factor());
            Tile.imageSize = QSize(scaledLength(File.fields_width(), File.scale_factor()),
                                   scaledLength(File.fields_height(), File.scale_factor()));
            m_ScaleFactors[kind].insert(Tile.scaleFactor);
            insertUnder(m_TileIndexes[kind], fileArea, Tile);
            emit newAssetDataToLoad(
                norva::assets::TAsset(norva::assets::ASSET_TYPE_CYCLOPEDIA_MAP_IMAGE, fileName, true, false), false);
            break;
        }
        default:
            break;
        }
    }

    postProcessAreas();
    postProcessSubAreas();
    addClientMinimapTiles();
    assignAreasToNpcMarkers();
    // The window can stand before the map asset arrives; its sub-areas would otherwise never get
    // their masks.
    if (m_MainWindowInitialized)
    {
        requestSubAreaMasks();
    }
}

void TCyclopediaMapStaticDataStorage::postProcessAreas()
{
    for (auto& [AreaId, Area] : m_Areas)
    {
        const bool hasLabel = Area.labelPosition != TWorldMapCoordinate();
        TWorldMapCoordinate first;
        TWorldMapCoordinate end(0, 0, 1);
        bool accumulated = false;
        for (const uint16_t SubAreaId : Area.subAreaIds)
        {
            const auto it = m_SubAreas.find(SubAreaId);
            if (it == m_SubAreas.end())
            {
                continue;
            }
            const TWorldMapArea& subArea = it->second.area;
            if (!hasLabel && !norva::worldmap::isEmptyWorldMapArea(subArea))
            {
                const TWorldMapCoordinate subFirst = subArea.getHighestTopLeftCoordinate();
                const TWorldMapCoordinate subEnd = subFirst + subArea.getExtent();
                if (!accumulated)
                {
                    first = subFirst;
                    end = subEnd;
                    accumulated = true;
                }
                else
                {
                    first = TWorldMapCoordinate(std::min(first.getX(), subFirst.getX()),
                                                std::min(first.getY(), subFirst.getY()),
                                                std::min(first.getZ(), subFirst.getZ()));
                    end = TWorldMapCoordinate(std::max(end.getX(), subEnd.getX()), std::max(end.getY(), subEnd.getY()),
                                              std::max(end.getZ(), subEnd.getZ()));
                }
            }
            // A sub-area listed by several areas ends up with the highest of them.
            it->second.areaId = AreaId;
        }
        // Flattened onto the lowest floor of its sub-areas.
        Area.boundingArea =
            TWorldMapArea(first, TWorldMapExtent(end.getX() - first.getX(), end.getY() - first.getY(), 1));
        if (!hasLabel)
        {
            Area.labelPosition = Area.boundingArea.getCenter();
        }
        norva::worldmap::TAreaWorldMapAreaData Caption;
        Caption.areaId = AreaId;
        Caption.name = Area.name;
        Caption.labelPosition = Area.labelPosition;
        insertUnder(m_CaptionIndex, Area.boundingArea, Caption);
        insertUnder(m_CaptionIndex, singleField(Area.labelPosition), Caption);
    }
}

void TCyclopediaMapStaticDataStorage::postProcessSubAreas()
{
    for (auto& [SubAreaId, SubArea] : m_SubAreas)
    {
        if (SubArea.labelPosition == TWorldMapCoordinate())
        {
            SubArea.labelPosition = SubArea.area.getCenter();
        }
        norva::worldmap::TSubAreaWorldMapAreaData Data;
        Data.subAreaId = SubAreaId;
        Data.name = SubArea.name;
        Data.labelPosition = SubArea.labelPosition;
        Data.area = SubArea.area;
        Data.imageFileName = SubArea.imageFileName;
        Data.imageSize = SubArea.imageSize;
        insertUnder(m_SubAreaIndex, SubArea.area, Data);
        insertUnder(m_CaptionIndex, singleField(SubArea.labelPosition), Data);
    }
}

void TCyclopediaMapStaticDataStorage::addClientMinimapTiles()
{
    // Tiles start on multiples of the tile size at or below the map's first field. The grid
    // counts in 64 bits, so that bounds near the end of the 32-bit range cannot wrap around.
    TClientTileGrid Grid;
    Grid.firstX = int64_t(m_TopLeftCoordinate.getX()) - m_TopLeftCoordinate.getX() % ClientMinimapTileSize;
    Grid.firstY = int64_t(m_TopLeftCoordinate.getY()) - m_TopLeftCoordinate.getY() % ClientMinimapTileSize;
    Grid.endX = m_BottomRightCoordinate.getX();
    Grid.endY = m_BottomRightCoordinate.getY();
    m_ClientTileGrids.push_back(Grid);
    m_ScaleFactors[EMapTileKind::ClientMinimapTile].insert(ClientMinimapTileScaleFactor);
}

std::vector<TGenericWorldMapAreaData>
TCyclopediaMapStaticDataStorage::clientMinimapTilesInArea(const TWorldMapArea& Area, int Floors) const
{
    std::vector<TGenericWorldMapAreaData> Result;
    // The same test as the indexes make: a tile's box projected by its floor, both corners
    // inclusive, meets the projected query box.
    const TWorldMapCoordinate& First = Area.getHighestTopLeftCoordinate();
    const int64_t QueryLeft = int64_t(First.getX()) + First.getZ();
    const int64_t QueryTop = int64_t(First.getY()) + First.getZ();
    const int64_t QueryRight = QueryLeft + Area.getExtent().getX();
    const int64_t QueryBottom = QueryTop + Area.getExtent().getY();
    // Tiles lie on the world's floors only.
    const int64_t FirstFloor = std::max<int64_t>(First.getZ(), 0);
    const int64_t EndFloor = std::min<int64_t>(int64_t(First.getZ()) + Floors, FloorCount);
    const auto firstOnGrid = [](int64_t GridStart, int64_t Lowest)
    {
        if (Lowest <= GridStart)
        {
            return GridStart;
        }
        return GridStart +
               (Lowest - GridStart + ClientMinimapTileSize - 1) / ClientMinimapTileSize * ClientMinimapTileSize;
    };
    for (const TClientTileGrid& Grid : m_ClientTileGrids)
    {
        for (int64_t z = FirstFloor; z < EndFloor; ++z)
        {
            const int64_t StartX = firstOnGrid(Grid.firstX, QueryLeft - z - ClientMinimapTileSize);
            const int64_t StartY = firstOnGrid(Grid.firstY, QueryTop - z - ClientMinimapTileSize);
            for (int64_t x = StartX; x < Grid.endX && x + z <= QueryRight; x += ClientMinimapTileSize)
            {
                for (int64_t y = StartY; y < Grid.endY && y + z <= QueryBottom; y += ClientMinimapTileSize)
                {
                    const TWorldMapCoordinate Position{int32_t(x), int32_t(y), int32_t(z)};
                    norva::worldmap::TMinimapTileMapAreaData Tile;
                    Tile.position = Position;
                    Tile.scaleFactor = ClientMinimapTileScaleFactor;
                    Tile.imageSize = QSize(ClientMinimapTileSize, ClientMinimapTileSize);
                    const TWorldMapArea TileArea(Position,
                                                 TWorldMapExtent(ClientMinimapTileSize, ClientMinimapTileSize, 1));
                    Result.emplace_back(TileArea, Tile);
                }
            }
        }
    }
    return Result;
}

void TCyclopediaMapStaticDataStorage::assignAreasToNpcMarkers()
{
    TCyclopediaMapIndex Index;
    for (auto& [KeyArea, Data] : m_NpcMarkerIndex.getAllEntries())
    {
        auto& Marker = std::get<norva::worldmap::TNPCMarkerWorldMapAreaData>(Data.payload);
        Marker.areaId = getAreaIdOfSubArea(Marker.subAreaId);
        Index.insert(KeyArea, Data);
    }
    m_NpcMarkerIndex = std::move(Index);
}

void TCyclopediaMapStaticDataStorage::rebuildMinimapMarkers()
{
    m_MinimapMarkerIndex.clear();
    if (m_pMarkerStorage)
    {
        for (const auto& pMarker : m_pMarkerStorage->getAllMarkers())
        {
            norva::worldmap::TMinimapMarkerWorldMapAreaData Data;
            Data.icon = pMarker->symbol;
            Data.description = pMarker->text;
            insertUnder(m_MinimapMarkerIndex, singleField(pMarker->coordinate), Data);
        }
    }
    emit minimapMarkersChanged();
}

void TCyclopediaMapStaticDataStorage::updateHouseMarkers(std::shared_ptr<THousesStorage> pHousesStorage)
{
    m_HouseMarkerIndex.clear();
    if (!pHousesStorage)
    {
        return;
    }
    for (const THouseInformation& House : pHousesStorage->getHouses())
    {
        const TStaticMapArea MapArea = findStaticMapArea(House.staticData.Id);
        const ::shared::TCoordinate& Entrance = House.staticData.Entrance;
        norva::worldmap::THouseMarkerWorldMapAreaData Marker;
        Marker.houseId = House.staticData.Id;
        Marker.staticValue = House.mapStatus;
        // The entrance projected onto each floor of the house: shifted one field along the
        // diagonal per floor of difference, as the map offsets floors.
        // Floors outside the world's sixteen are skipped, so a damaged depth cannot run long.
        const int64_t FirstFloor = std::max<int64_t>(MapArea.FirstCorner.getZ(), 0);
        const int64_t EndFloor =
            std::min<int64_t>(int64_t(MapArea.FirstCorner.getZ()) + MapArea.Extent.getZ(), FloorCount);
        for (int32_t Floor = int32_t(FirstFloor); Floor < EndFloor; ++Floor)
        {
            const int32_t Shift = Entrance.getZ() - Floor;
            insertUnder(m_HouseMarkerIndex,
                        singleField(TWorldMapCoordinate(Entrance.getX() + Shift, Entrance.getY() + Shift, Floor)),
                        Marker);
        }
    }
}

const TStaticAreaData* TCyclopediaMapStaticDataStorage::findArea(uint16_t AreaId) const
{
    const auto it = m_Areas.find(AreaId);
    return it == m_Areas.end() ? nullptr : &it->second;
}

const TStaticSubAreaData* TCyclopediaMapStaticDataStorage::findSubArea(uint16_t SubAreaId) const
{
    const auto it = m_SubAreas.find(SubAreaId);
    return it == m_SubAreas.end() ? nullptr : &it->second;
}

QString TCyclopediaMapStaticDataStorage::getAreaName(uint16_t AreaId) const
{
    const TStaticAreaData* pArea = findArea(AreaId);
    return pArea ? pArea->name : QString();
}

QString TCyclopediaMapStaticDataStorage::getSubAreaName(uint16_t SubAreaId) const
{
    const TStaticSubAreaData* pSubArea = findSubArea(SubAreaId);
    return pSubArea ? pSubArea->name : QString();
}

std::set<uint16_t> TCyclopediaMapStaticDataStorage::getSubAreaIdsOfArea(uint16_t AreaId) const
{
    const TStaticAreaData* pArea = findArea(AreaId);
    return pArea ? pArea->subAreaIds : std::set<uint16_t>();
}

uint16_t TCyclopediaMapStaticDataStorage::getAreaIdOfSubArea(uint16_t SubAreaId) const
{
    const TStaticSubAreaData* pSubArea = findSubArea(SubAreaId);
    return pSubArea ? pSubArea->areaId : 0;
}

std::set<uint16_t> TCyclopediaMapStaticDataStorage::getAreaIds() const
{
    std::set<uint16_t> Ids;
    for (const auto& Entry : m_Areas)
    {
        Ids.insert(Entry.first);
    }
    return Ids;
}

bool TCyclopediaMapStaticDataStorage::isPositionInSubArea(uint16_t SubAreaId, const TWorldMapCoordinate& Position) const
{
    const TStaticSubAreaData* pSubArea = findSubArea(SubAreaId);
    if (!pSubArea)
    {
        return false;
    }
    const TWorldMapCoordinate& first = pSubArea->area.getHighestTopLeftCoordinate();
    const TWorldMapCoordinate& end = pSubArea->area.getLowestBottomRightCoordinate();
    if (Position.getZ() != first.getZ() || Position.getX() < first.getX() || Position.getX() > end.getX() ||
        Position.getY() < first.getY() || Position.getY() > end.getY())
    {
        return false;
    }
    const QPoint pixel(Position.getX() - first.getX(), Position.getY() - first.getY());
    if (!pSubArea->mask.rect().contains(pixel))
    {
        return false;
    }
    return pSubArea->mask.pixelColor(pixel) == QColor(Qt::white);
}

std::vector<TCyclopediaMapStaticDataStorage::TEntry>
TCyclopediaMapStaticDataStorage::getMarkersInArea(const TWorldMapArea& Area) const
{
    std::vector<TEntry> Result = m_NpcMarkerIndex.query(Area, 1);
    for (const TCyclopediaMapIndex* pIndex : {&m_MinimapMarkerIndex, &m_HouseMarkerIndex})
    {
        std::vector<TEntry> Entries = pIndex->query(Area, 1);
        Result.insert(Result.end(), std::make_move_iterator(Entries.begin()), std::make_move_iterator(Entries.end()));
    }
    return Result;
}

std::vector<TGenericWorldMapAreaData>
TCyclopediaMapStaticDataStorage::getSubAreasInArea(const TWorldMapArea& Area) const
{
    std::vector<TGenericWorldMapAreaData> Result;
    for (auto& Entry : m_SubAreaIndex.query(Area, 1))
    {
        Result.push_back(std::move(Entry.second));
    }
    return Result;
}

std::vector<TCyclopediaMapStaticDataStorage::TEntry>
TCyclopediaMapStaticDataStorage::getCaptionsInArea(const TWorldMapArea& Area, int FloorCount) const
{
    return m_CaptionIndex.query(Area, FloorCount);
}

std::vector<TGenericWorldMapAreaData>
TCyclopediaMapStaticDataStorage::getMapTilesInArea(EMapTileKind Kind, const TWorldMapArea& Area, int FloorCount) const
{
    if (Kind == EMapTileKind::ClientMinimapTile)
    {
        return clientMinimapTilesInArea(Area, FloorCount);
    }
    std::vector<TGenericWorldMapAreaData> Result;
    const auto it = m_TileIndexes.find(Kind);
    if (it == m_TileIndexes.end())
    {
        return Result;
    }
    for (auto& Entry : it->second.query(Area, FloorCount))
    {
        Result.push_back(std::move(Entry.second));
    }
    return Result;
}

std::set<float> TCyclopediaMapStaticDataStorage::getAvailableScaleFactors(EMapTileKind Kind) const
{
    const auto it = m_ScaleFactors.find(Kind);
    return it == m_ScaleFactors.end() ? std::set<float>() : it->second;
}

void TCyclopediaMapStaticDataStorage::onGameClientMainWindowInitialized()
{
    m_MainWindowInitialized = true;
    requestSubAreaMasks();
}

void TCyclopediaMapStaticDataStorage::requestSubAreaMasks()
{
    for (const auto& Entry : m_SubAreaIndex.getAllEntries())
    {
        const auto& SubArea = std::get<norva::worldmap::TSubAreaWorldMapAreaData>(Entry.second.payload);
        if (SubArea.imageFileName.isEmpty())
        {
            continue;
        }
        // The identifier's factor takes no part in matching the answer; the mask is built from
        // the image at its own size.
        emit publishGameAction(std::make_shared<norva::input::TGameActionResolveSprite>(
            std::make_unique<norva::sprites::TAssetSpritesheetIdentifier>(SubArea.imageFileName, 0.0f)));
    }
}

void TCyclopediaMapStaticDataStorage::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != norva::input::GameActionType::SpriteResolved)
    {
        return;
    }
    const auto& Resolved = static_cast<const norva::input::TGameActionSpriteResolved&>(*pGameAction);
    const auto* pIdentifier =
        dynamic_cast<const norva::sprites::TAssetSpritesheetIdentifier*>(&Resolved.getSpriteIdentifier());
    if (!pIdentifier || !Resolved.getSprite())
    {
        return;
    }
    for (auto& Entry : m_SubAreas)
    {
        TStaticSubAreaData& SubArea = Entry.second;
        if (SubArea.imageFileName != pIdentifier->getSpritesheetFileName())
        {
            continue;
        }
        // Opaque pixels become white, the rest black.
        QImage Mask = Resolved.getSprite()->getImage().createAlphaMask(Qt::ImageConversionFlags(2));
        Mask.invertPixels();
        SubArea.mask = Mask;
        // A shared image belongs to the lowest sub-area id only.
        break;
    }
}

} // namespace norva::cyclopedia

#include "moc_cyclopediamapstaticdatastorage.cpp"
