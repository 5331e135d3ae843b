#include "cyclopedia/cyclopediamapstaticdatastorage.h"

#include "input/actions/gameactionresolvesprite.h"
#include "input/actions/gameactionspriteresolved.h"
#include "input/actions/gameactiontype.h"
#include "minimap/minimapmarker.h"
#include "minimap/minimapmarkerstorage.h"
#include "protobuf/assets/map.pb.h"
#include "sprites/assetspritesheetidentifier.h"
#include "sprites/singlesprite.h"

#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>

namespace norva::test
{
namespace
{

using norva::assets::TAsset;
using norva::cyclopedia::EMapTileKind;
using norva::cyclopedia::TCyclopediaMapStaticDataStorage;
using norva::worldmap::TGenericWorldMapAreaData;
using norva::worldmap::TWorldMapArea;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapExtent;
namespace mapproto = norva::protobuf::map;

void setCoordinate(norva::protobuf::shared::Coordinate* pCoordinate, uint32_t X, uint32_t Y, uint32_t Z)
{
    pCoordinate->set_x(X);
    pCoordinate->set_y(Y);
    pCoordinate->set_z(Z);
}

mapproto::Area* addArea(mapproto::Map& Map, uint32_t Id, mapproto::AREA_TYPE Type, const std::string& Name)
{
    mapproto::Area* pArea = Map.add_areas();
    pArea->set_area_id(Id);
    pArea->set_area_type(Type);
    pArea->set_name(Name);
    return pArea;
}

mapproto::MapFile* addFile(mapproto::Map& Map, mapproto::MAP_FILE_TYPE Type, const std::string& Name,
                           const TWorldMapCoordinate& First, uint32_t Width, uint32_t Height)
{
    mapproto::MapFile* pFile = Map.add_resource_files();
    pFile->set_file_type(Type);
    pFile->set_file_name(Name);
    setCoordinate(pFile->mutable_top_left_coordinate(), First.getX(), First.getY(), First.getZ());
    pFile->set_fields_width(Width);
    pFile->set_fields_height(Height);
    return pFile;
}

QByteArray serialised(const google::protobuf::MessageLite& Message)
{
    const std::string Bytes = Message.SerializePartialAsString();
    return QByteArray(Bytes.data(), int(Bytes.size()));
}

// Areas: 1 without a label over sub-areas 10 and 11; 2 with a label, also over 11; 3 without a
// label over 12, which has no image; 4 listing only an unknown sub-area. Sub-area 10 lies on
// floor 7, 11 on floor 6.
mapproto::Map areasFixture()
{
    mapproto::Map Map;
    mapproto::Area* pFirst = addArea(Map, 1, mapproto::AREA_TYPE_AREA, "Northern Plains");
    pFirst->add_subarea_ids(10);
    pFirst->add_subarea_ids(11);
    pFirst->set_alias("plains");
    mapproto::Area* pSecond = addArea(Map, 2, mapproto::AREA_TYPE_AREA, "Harbour");
    pSecond->add_subarea_ids(11);
    setCoordinate(pSecond->mutable_label_coordinate(), 500, 500, 7);
    pSecond->set_reject_donations(true);
    addArea(Map, 3, mapproto::AREA_TYPE_AREA, "Dunes")->add_subarea_ids(12);
    addArea(Map, 4, mapproto::AREA_TYPE_AREA, "Nowhere")->add_subarea_ids(99);
    addArea(Map, 10, mapproto::AREA_TYPE_SUBAREA, "Meadow");
    mapproto::Area* pCliffs = addArea(Map, 11, mapproto::AREA_TYPE_SUBAREA, "Cliffs");
    setCoordinate(pCliffs->mutable_label_coordinate(), 0, 0, 0);
    addArea(Map, 12, mapproto::AREA_TYPE_SUBAREA, "Sand Pit");
    // Neither an area nor a sub-area; and a second record of area 1, which must not replace it.
    addArea(Map, 20, mapproto::AREA_TYPE_NONE, "Skipped");
    addArea(Map, 1, mapproto::AREA_TYPE_AREA, "Replacement");
    addFile(Map, mapproto::MAP_FILE_TYPE_SUBAREA, "meadow.png", TWorldMapCoordinate(100, 200, 7), 20, 10)
        ->set_area_id(10);
    addFile(Map, mapproto::MAP_FILE_TYPE_SUBAREA, "cliffs.png", TWorldMapCoordinate(130, 190, 6), 10, 10)
        ->set_area_id(11);
    return Map;
}

std::vector<TAsset> requestedAssets(const QSignalSpy& Spy)
{
    std::vector<TAsset> Assets;
    for (const QList<QVariant>& Arguments : Spy)
    {
        EXPECT_FALSE(Arguments.at(1).toBool());
        Assets.push_back(Arguments.at(0).value<TAsset>());
    }
    return Assets;
}

TEST(CyclopediaMapStaticDataStorageTest, AreasGetTheirBoundsLabelsAndSubAreas)
{
    TCyclopediaMapStaticDataStorage Storage(nullptr);
    Storage.loadMap(serialised(areasFixture()));

    EXPECT_EQ(Storage.getAreaIds(), (std::set<uint16_t>{1, 2, 3, 4}));
    EXPECT_EQ(Storage.getAreaName(1), "Northern Plains");
    EXPECT_EQ(Storage.getSubAreaName(11), "Cliffs");
    EXPECT_EQ(Storage.getSubAreaIdsOfArea(1), (std::set<uint16_t>{10, 11}));
    EXPECT_EQ(Storage.findArea(1)->alias, "plains");
    EXPECT_TRUE(Storage.findArea(2)->rejectDonations);
    EXPECT_FALSE(Storage.findArea(1)->rejectDonations);
    EXPECT_EQ(Storage.findArea(20), nullptr);
    EXPECT_EQ(Storage.findSubArea(20), nullptr);

    // Area 1 spans both sub-areas, flattened onto the lower floor number; its label is the centre.
    const auto* pPlains = Storage.findArea(1);
    EXPECT_EQ(pPlains->boundingArea, TWorldMapArea(TWorldMapCoordinate(100, 190, 6), TWorldMapExtent(40, 20, 1)));
    EXPECT_EQ(pPlains->labelPosition, TWorldMapCoordinate(120, 200, 6));
    // A label from the file keeps the empty box; so does an area whose sub-areas have no image.
    const TWorldMapArea emptyBox(TWorldMapCoordinate(0, 0, 0), TWorldMapExtent(0, 0, 1));
    EXPECT_EQ(Storage.findArea(2)->boundingArea, emptyBox);
    EXPECT_EQ(Storage.findArea(2)->labelPosition, TWorldMapCoordinate(500, 500, 7));
    EXPECT_EQ(Storage.findArea(3)->boundingArea, emptyBox);
    EXPECT_EQ(Storage.findArea(3)->labelPosition, TWorldMapCoordinate(0, 0, 0));

    // Sub-area 11 is listed by areas 1 and 2: the higher id, handled last, is its area.
    EXPECT_EQ(Storage.getAreaIdOfSubArea(10), 1);
    EXPECT_EQ(Storage.getAreaIdOfSubArea(11), 2);
    EXPECT_EQ(Storage.getAreaIdOfSubArea(12), 3);
    EXPECT_EQ(Storage.getAreaIdOfSubArea(99), 0);
    const auto* pMeadow = Storage.findSubArea(10);
    EXPECT_EQ(pMeadow->area, TWorldMapArea(TWorldMapCoordinate(100, 200, 7), TWorldMapExtent(20, 10, 1)));
    EXPECT_EQ(pMeadow->imageFileName, "meadow.png");
    EXPECT_EQ(pMeadow->imageSize, QSize(20, 10));
    EXPECT_EQ(pMeadow->labelPosition, TWorldMapCoordinate(110, 205, 7));
    EXPECT_EQ(Storage.findSubArea(11)->labelPosition, TWorldMapCoordinate(135, 195, 6));

    // Absent ids answer empty values.
    EXPECT_TRUE(Storage.getAreaName(77).isEmpty());
    EXPECT_TRUE(Storage.getSubAreaName(77).isEmpty());
    EXPECT_TRUE(Storage.getSubAreaIdsOfArea(77).empty());
}

TEST(CyclopediaMapStaticDataStorageTest, CaptionsAndSubAreasAreIndexedUnderTheirBoxesAndLabels)
{
    TCyclopediaMapStaticDataStorage Storage(nullptr);
    Storage.loadMap(serialised(areasFixture()));

    // Sub-area 10 alone on floor 7.
    const TWorldMapArea meadowCorner(TWorldMapCoordinate(100, 200, 7), TWorldMapExtent(1, 1, 1));
    const auto SubAreas = Storage.getSubAreasInArea(meadowCorner);
    ASSERT_EQ(SubAreas.size(), 1u);
    const auto& Meadow = std::get<norva::worldmap::TSubAreaWorldMapAreaData>(SubAreas[0].payload);
    EXPECT_EQ(Meadow.subAreaId, 10);
    EXPECT_EQ(Meadow.name, "Meadow");
    EXPECT_EQ(Meadow.imageFileName, "meadow.png");
    EXPECT_EQ(Meadow.labelPosition, TWorldMapCoordinate(110, 205, 7));

    // Area 2's label and its empty box each carry a caption; so does area 3's empty box.
    const TWorldMapArea harbourLabel(TWorldMapCoordinate(500, 500, 7));
    const auto Captions = Storage.getCaptionsInArea(harbourLabel, 1);
    ASSERT_EQ(Captions.size(), 1u);
    EXPECT_EQ(Captions[0].first, harbourLabel);
    EXPECT_EQ(std::get<norva::worldmap::TAreaWorldMapAreaData>(Captions[0].second.payload).areaId, 2);

    std::multiset<uint16_t> AreasAtOrigin;
    std::multiset<uint16_t> SubAreasAtOrigin;
    for (const auto& Entry : Storage.getCaptionsInArea(TWorldMapArea(TWorldMapCoordinate(0, 0, 0)), 1))
    {
        if (Entry.second.getKind() == TGenericWorldMapAreaData::Area)
        {
            AreasAtOrigin.insert(std::get<norva::worldmap::TAreaWorldMapAreaData>(Entry.second.payload).areaId);
        }
        else
        {
            ASSERT_EQ(Entry.second.getKind(), TGenericWorldMapAreaData::SubArea);
            SubAreasAtOrigin.insert(
                std::get<norva::worldmap::TSubAreaWorldMapAreaData>(Entry.second.payload).subAreaId);
        }
    }
    // Area 2's box, area 3's box and label, area 4's box and label; sub-area 12's label lies at
    // the centre of its empty box, (0, 0, 0).
    EXPECT_EQ(AreasAtOrigin, (std::multiset<uint16_t>{2, 3, 3, 4, 4}));
    EXPECT_EQ(SubAreasAtOrigin, (std::multiset<uint16_t>{12}));
}

TEST(CyclopediaMapStaticDataStorageTest, ImageFilesAreRequestedAndTilesCatalogued)
{
    mapproto::Map Map = areasFixture();
    addFile(Map, mapproto::MAP_FILE_TYPE_SATELLITE, "satellite-a.bmp", TWorldMapCoordinate(0, 0, 7), 100, 33)
        ->set_scale_factor(0.3);
    addFile(Map, mapproto::MAP_FILE_TYPE_SATELLITE, "satellite-b.bmp", TWorldMapCoordinate(100, 0, 7), 100, 33)
        ->set_scale_factor(0.1);
    addFile(Map, mapproto::MAP_FILE_TYPE_MINIMAP, "minimap-a.bmp", TWorldMapCoordinate(0, 0, 6), 64, 64)
        ->set_scale_factor(0.25);
    // A sub-area image for a sub-area that does not exist is skipped without a request.
    addFile(Map, mapproto::MAP_FILE_TYPE_SUBAREA, "ghost.png", TWorldMapCoordinate(0, 0, 7), 5, 5)->set_area_id(55);
    // A second image of sub-area 10 replaces the first one's box, name and size.
    addFile(Map, mapproto::MAP_FILE_TYPE_SUBAREA, "meadow-2.png", TWorldMapCoordinate(90, 190, 7), 4, 3)
        ->set_area_id(10);
    // A file type the schema does not know leaves the type unset: the file is sub-area 12's image.
    mapproto::MapFile* pUnknown =
        addFile(Map, mapproto::MAP_FILE_TYPE_SUBAREA, "unknown.png", TWorldMapCoordinate(40, 50, 7), 5, 6);
    pUnknown->set_area_id(12);
    pUnknown->mutable_unknown_fields()->AddVarint(mapproto::MapFile::kFileTypeFieldNumber, 9);
    pUnknown->clear_file_type();

    TCyclopediaMapStaticDataStorage Storage(nullptr);
    QSignalSpy Requests(&Storage, &TCyclopediaMapStaticDataStorage::newAssetDataToLoad);
    Storage.loadMap(serialised(Map));

    const std::vector<TAsset> Expected{
        TAsset(norva::assets::ASSET_TYPE_CYCLOPEDIA_MAP_IMAGE, "meadow.png", true, true),
        TAsset(norva::assets::ASSET_TYPE_CYCLOPEDIA_MAP_IMAGE, "cliffs.png", true, true),
        TAsset(norva::assets::ASSET_TYPE_CYCLOPEDIA_MAP_IMAGE, "satellite-a.bmp", true, false),
        TAsset(norva::assets::ASSET_TYPE_CYCLOPEDIA_MAP_IMAGE, "satellite-b.bmp", true, false),
        TAsset(norva::assets::ASSET_TYPE_CYCLOPEDIA_MAP_IMAGE, "minimap-a.bmp", true, false),
        TAsset(norva::assets::ASSET_TYPE_CYCLOPEDIA_MAP_IMAGE, "meadow-2.png", true, true),
        TAsset(norva::assets::ASSET_TYPE_CYCLOPEDIA_MAP_IMAGE, "unknown.png", true, true),
    };
    EXPECT_EQ(requestedAssets(Requests), Expected);
    EXPECT_EQ(Storage.findSubArea(10)->imageFileName, "meadow-2.png");
    EXPECT_EQ(Storage.findSubArea(10)->area, TWorldMapArea(TWorldMapCoordinate(90, 190, 7), TWorldMapExtent(4, 3, 1)));
    EXPECT_EQ(Storage.findSubArea(10)->imageSize, QSize(4, 3));
    EXPECT_EQ(Storage.findSubArea(12)->imageFileName, "unknown.png");
    EXPECT_EQ(Storage.findSubArea(12)->area, TWorldMapArea(TWorldMapCoordinate(40, 50, 7), TWorldMapExtent(5, 6, 1)));

    EXPECT_EQ(Storage.getAvailableScaleFactors(EMapTileKind::SatelliteImage), (std::set<float>{0.1f, 0.3f}));
    EXPECT_EQ(Storage.getAvailableScaleFactors(EMapTileKind::MinimapImage), (std::set<float>{0.25f}));

    const auto Tiles =
        Storage.getMapTilesInArea(EMapTileKind::SatelliteImage, TWorldMapArea(TWorldMapCoordinate(10, 10, 7)), 1);
    ASSERT_EQ(Tiles.size(), 1u);
    const auto& Tile = std::get<norva::worldmap::TMapTileMapAreaData>(Tiles[0].payload);
    EXPECT_EQ(Tile.fileName, "satellite-a.bmp");
    EXPECT_FLOAT_EQ(Tile.scaleFactor, 0.3f);
    // 100 * 0.3f and 33 * 0.3f, truncated.
    EXPECT_EQ(Tile.imageSize, QSize(30, 9));
    EXPECT_EQ(Tiles[0].area, TWorldMapArea(TWorldMapCoordinate(0, 0, 7), TWorldMapExtent(100, 33, 1)));
    // The minimap image lies on floor 6: a window of floor 7 alone misses it.
    const TWorldMapArea minimapField(TWorldMapCoordinate(10, 10, 6));
    EXPECT_EQ(Storage.getMapTilesInArea(EMapTileKind::MinimapImage, minimapField, 1).size(), 1u);
    EXPECT_TRUE(
        Storage.getMapTilesInArea(EMapTileKind::MinimapImage, TWorldMapArea(TWorldMapCoordinate(9, 9, 7)), 1).empty());
}

TEST(CyclopediaMapStaticDataStorageTest, ClientMinimapTilesCoverTheMapBoundsOnEveryFloor)
{
    TCyclopediaMapStaticDataStorage Storage(nullptr);
    EXPECT_EQ(Storage.getTopLeftCoordinate(), TWorldMapCoordinate(0, 0, 0));
    EXPECT_EQ(Storage.getBottomRightCoordinate(), TWorldMapCoordinate(0, 0, 1));
    EXPECT_EQ(Storage.getMapExtent(), TWorldMapExtent(0, 0, 1));
    EXPECT_TRUE(Storage.getAvailableScaleFactors(EMapTileKind::ClientMinimapTile).empty());
    EXPECT_TRUE(Storage.getMapTilesInArea(EMapTileKind::SatelliteImage, TWorldMapArea(TWorldMapCoordinate(0, 0, 7)), 1)
                    .empty());

    mapproto::Map Map;
    setCoordinate(Map.mutable_top_left_tile_coordinate(), 300, 520, 7);
    // The bottom-right floor is not read.
    setCoordinate(Map.mutable_bottom_right_tile_coordinate(), 800, 600, 3);
    Storage.loadMap(serialised(Map));

    EXPECT_EQ(Storage.getTopLeftCoordinate(), TWorldMapCoordinate(300, 520, 7));
    EXPECT_EQ(Storage.getBottomRightCoordinate(), TWorldMapCoordinate(800, 600, 8));
    EXPECT_EQ(Storage.getMapExtent(), TWorldMapExtent(500, 80, 1));
    EXPECT_EQ(Storage.getAvailableScaleFactors(EMapTileKind::ClientMinimapTile), (std::set<float>{0.03125f}));

    // Columns start at 256 (300 rounded down), rows at 512; three columns by one row per floor.
    const TWorldMapArea wholeMap(TWorldMapCoordinate(0, 0, 0), TWorldMapExtent(2000, 2000, 1));
    std::set<std::tuple<int, int, int>> Positions;
    for (const auto& Tile : Storage.getMapTilesInArea(EMapTileKind::ClientMinimapTile, wholeMap, 16))
    {
        const auto& Payload = std::get<norva::worldmap::TMinimapTileMapAreaData>(Tile.payload);
        EXPECT_EQ(Tile.area, TWorldMapArea(Payload.position, TWorldMapExtent(256, 256, 1)));
        EXPECT_EQ(Payload.imageSize, QSize(256, 256));
        Positions.emplace(Payload.position.getX(), Payload.position.getY(), Payload.position.getZ());
    }
    EXPECT_EQ(Positions.size(), 3u * 16u);
    EXPECT_EQ(*Positions.begin(), std::make_tuple(256, 512, 0));
    EXPECT_EQ(*Positions.rbegin(), std::make_tuple(768, 512, 15));
}

// A damaged file's bounds beyond the world's 16-bit fields and 16 floors stop at the world's edge: the
// map asks for no more tiles than the world holds.
TEST(CyclopediaMapStaticDataStorageTest, BoundsBeyondTheWorldStopAtItsEdge)
{
    TCyclopediaMapStaticDataStorage Storage(nullptr);
    mapproto::Map Map;
    setCoordinate(Map.mutable_top_left_tile_coordinate(), 65000, 65200, 0xFFFFFFFFu);
    setCoordinate(Map.mutable_bottom_right_tile_coordinate(), 0xFFFFFFFFu, 0x80000000u, 3);
    Storage.loadMap(serialised(Map));

    EXPECT_EQ(Storage.getTopLeftCoordinate(), TWorldMapCoordinate(65000, 65200, 15));
    EXPECT_EQ(Storage.getBottomRightCoordinate(), TWorldMapCoordinate(65535, 65535, 16));
    EXPECT_EQ(Storage.getMapExtent(), TWorldMapExtent(535, 335, 1));
    const TWorldMapArea wholeWorld(TWorldMapCoordinate(0, 0, 0), TWorldMapExtent(65536, 65536, 1));
    // Columns and rows from 64768 on: three by two tiles on each floor.
    EXPECT_EQ(Storage.getMapTilesInArea(EMapTileKind::ClientMinimapTile, wholeWorld, 16).size(), 3u * 2u * 16u);
}

TEST(CyclopediaMapStaticDataStorageTest, MarkersComeFromNpcsMinimapMarkersOfTheQueriedFloorOnly)
{
    mapproto::Map Map = areasFixture();
    mapproto::Npc* pTrader = Map.add_npcs();
    pTrader->set_name("Trader");
    setCoordinate(pTrader->mutable_tile_coordinate(), 105, 205, 7);
    pTrader->set_subarea_id(10);
    mapproto::Npc* pLost = Map.add_npcs();
    pLost->set_name("Lost");
    setCoordinate(pLost->mutable_tile_coordinate(), 106, 205, 7);
    pLost->set_subarea_id(77);
    mapproto::Npc* pUpstairs = Map.add_npcs();
    pUpstairs->set_name("Upstairs");
    setCoordinate(pUpstairs->mutable_tile_coordinate(), 106, 206, 6);

    auto pMarkers = std::make_shared<norva::minimap::TMinimapMarkerStorage>();
    norva::minimap::TMinimapMarker Marker;
    Marker.coordinate = TWorldMapCoordinate(107, 205, 7);
    Marker.symbol = 4;
    Marker.text = "Cave";
    pMarkers->setMarker(Marker);

    TCyclopediaMapStaticDataStorage Storage(pMarkers);
    QSignalSpy MarkersChanged(&Storage, &TCyclopediaMapStaticDataStorage::minimapMarkersChanged);
    Storage.loadMap(serialised(Map));

    const TWorldMapArea row(TWorldMapCoordinate(100, 205, 7), TWorldMapExtent(10, 1, 1));
    const auto Markers = Storage.getMarkersInArea(row);
    ASSERT_EQ(Markers.size(), 3u);
    // NPC markers first, each with the area of its sub-area (0 when the sub-area is unknown).
    std::map<QString, uint16_t> NpcAreas;
    for (size_t i = 0; i < 2; ++i)
    {
        const auto& Npc = std::get<norva::worldmap::TNPCMarkerWorldMapAreaData>(Markers[i].second.payload);
        NpcAreas[Npc.name] = Npc.areaId;
    }
    EXPECT_EQ(NpcAreas, (std::map<QString, uint16_t>{{"Trader", 1}, {"Lost", 0}}));
    const auto& Copy = std::get<norva::worldmap::TMinimapMarkerWorldMapAreaData>(Markers[2].second.payload);
    EXPECT_EQ(Copy.icon, 4);
    EXPECT_EQ(Copy.description, "Cave");
    EXPECT_EQ(Markers[2].first, TWorldMapArea(TWorldMapCoordinate(107, 205, 7)));

    // Marker changes are mirrored at once.
    pMarkers->removeMarker(Marker.coordinate);
    EXPECT_EQ(MarkersChanged.count(), 1);
    EXPECT_EQ(Storage.getMarkersInArea(row).size(), 2u);
}

TEST(CyclopediaMapStaticDataStorageTest, WithoutMarkerStorageRebuildingStillAnnounces)
{
    TCyclopediaMapStaticDataStorage Storage(nullptr);
    QSignalSpy MarkersChanged(&Storage, &TCyclopediaMapStaticDataStorage::minimapMarkersChanged);
    Storage.rebuildMinimapMarkers();
    EXPECT_EQ(MarkersChanged.count(), 1);
    EXPECT_TRUE(
        Storage.getMarkersInArea(TWorldMapArea(TWorldMapCoordinate(0, 0, 0), TWorldMapExtent(100, 100, 1))).empty());
}

TEST(CyclopediaMapStaticDataStorageTest, DamagedOrRepeatedMapsKeepWhatWasRead)
{
    TCyclopediaMapStaticDataStorage Storage(nullptr);
    const QByteArray Bytes = serialised(areasFixture());
    // Cut inside the last resource file: every area is already complete.
    Storage.loadMap(Bytes.left(Bytes.size() - 3));
    EXPECT_EQ(Storage.getAreaIds(), (std::set<uint16_t>{1, 2, 3, 4}));
    EXPECT_EQ(Storage.findSubArea(10)->imageFileName, "meadow.png");

    Storage.loadMap(QByteArray("\xff\xff\xff", 3));
    EXPECT_EQ(Storage.getAreaName(1), "Northern Plains");

    // A second map adds records but keeps the first version of each id.
    mapproto::Map Second;
    addArea(Second, 1, mapproto::AREA_TYPE_AREA, "Renamed");
    addArea(Second, 5, mapproto::AREA_TYPE_AREA, "Islands");
    Storage.loadMap(serialised(Second));
    EXPECT_EQ(Storage.getAreaName(1), "Northern Plains");
    EXPECT_EQ(Storage.getAreaName(5), "Islands");
}

// A shape image of 4 x 3 pixels for a sub-area of 4 x 3 fields at (10, 20, 7): opaque except the
// top-left pixel.
QImage shapeImage()
{
    QImage Image(4, 3, QImage::Format_ARGB32);
    Image.fill(QColor(0, 128, 0, 255));
    Image.setPixelColor(0, 0, QColor(0, 0, 0, 0));
    return Image;
}

std::shared_ptr<norva::input::IGameAction> resolved(const QString& FileName, const QImage& Image)
{
    return std::make_shared<norva::input::TGameActionSpriteResolved>(
        std::make_unique<norva::sprites::TAssetSpritesheetIdentifier>(FileName, 0),
        std::make_shared<norva::sprites::TSingleSprite>(Image));
}

// Three sub-areas, two of them shaped by one image and one without an image.
QByteArray shapedSubAreasMap()
{
    mapproto::Map Map;
    addArea(Map, 30, mapproto::AREA_TYPE_SUBAREA, "Field");
    addArea(Map, 31, mapproto::AREA_TYPE_SUBAREA, "Same Image");
    addArea(Map, 32, mapproto::AREA_TYPE_SUBAREA, "No Image");
    addFile(Map, mapproto::MAP_FILE_TYPE_SUBAREA, "field.png", TWorldMapCoordinate(10, 20, 7), 4, 3)
        ->set_area_id(30);
    addFile(Map, mapproto::MAP_FILE_TYPE_SUBAREA, "field.png", TWorldMapCoordinate(10, 20, 7), 4, 3)
        ->set_area_id(31);
    return serialised(Map);
}

// Expects one shape image request for each of the two sub-areas with an image.
void expectTheShapeImageRequests(const QSignalSpy& Published)
{
    ASSERT_EQ(Published.count(), 2);
    for (const QList<QVariant>& Arguments : Published)
    {
        const auto pAction = Arguments.at(0).value<std::shared_ptr<norva::input::IGameAction>>();
        ASSERT_EQ(pAction->getType(), norva::input::GameActionType::ResolveSprite);
        const auto* pIdentifier = dynamic_cast<const norva::sprites::TAssetSpritesheetIdentifier*>(
            static_cast<const norva::input::TGameActionResolveSprite&>(*pAction).getSpriteIdentifier());
        ASSERT_NE(pIdentifier, nullptr);
        EXPECT_EQ(pIdentifier->getSpritesheetFileName(), "field.png");
    }
}

class CyclopediaMapStaticDataMaskTest : public ::testing::Test
{
protected:
    void SetUp() override { Storage.loadMap(shapedSubAreasMap()); }

    TCyclopediaMapStaticDataStorage Storage{nullptr};
};

TEST_F(CyclopediaMapStaticDataMaskTest, WindowStartAsksForEveryShapeImage)
{
    QSignalSpy Published(&Storage, &TCyclopediaMapStaticDataStorage::publishGameAction);
    Storage.onGameClientMainWindowInitialized();
    expectTheShapeImageRequests(Published);
}

// The window may stand before the map asset is read: the map then asks for its shape images as it
// is read, and its sub-areas take the answers as masks.
TEST(CyclopediaMapStaticDataMaskAfterTheWindow, AMapReadAfterTheWindowStartAsksForItsShapeImages)
{
    TCyclopediaMapStaticDataStorage Storage{nullptr};
    QSignalSpy Published(&Storage, &TCyclopediaMapStaticDataStorage::publishGameAction);
    Storage.onGameClientMainWindowInitialized();
    EXPECT_EQ(Published.count(), 0) << "no map, nothing to ask for";
    Storage.loadMap(shapedSubAreasMap());
    expectTheShapeImageRequests(Published);
    Storage.handleGameAction(resolved("field.png", shapeImage()));
    EXPECT_TRUE(Storage.isPositionInSubArea(30, TWorldMapCoordinate(11, 21, 7)));
}

TEST_F(CyclopediaMapStaticDataMaskTest, HitTestFollowsTheOpaquePixelsOfTheResolvedImage)
{
    // Without a mask nothing is inside.
    EXPECT_FALSE(Storage.isPositionInSubArea(30, TWorldMapCoordinate(11, 21, 7)));

    Storage.handleGameAction(resolved("other.png", shapeImage()));
    Storage.handleGameAction(std::make_shared<norva::input::TGameActionResolveSprite>(
        std::make_unique<norva::sprites::TAssetSpritesheetIdentifier>("field.png", 0)));
    EXPECT_TRUE(Storage.findSubArea(30)->mask.isNull());

    Storage.handleGameAction(resolved("field.png", shapeImage()));
    EXPECT_TRUE(Storage.isPositionInSubArea(30, TWorldMapCoordinate(11, 21, 7)));
    EXPECT_TRUE(Storage.isPositionInSubArea(30, TWorldMapCoordinate(13, 22, 7)));
    // The transparent pixel, another floor, outside the box, an unknown sub-area.
    EXPECT_FALSE(Storage.isPositionInSubArea(30, TWorldMapCoordinate(10, 20, 7)));
    EXPECT_FALSE(Storage.isPositionInSubArea(30, TWorldMapCoordinate(11, 21, 6)));
    EXPECT_FALSE(Storage.isPositionInSubArea(30, TWorldMapCoordinate(9, 21, 7)));
    EXPECT_FALSE(Storage.isPositionInSubArea(99, TWorldMapCoordinate(11, 21, 7)));
    // The end column passes the box test but lies past the 4-pixel image.
    EXPECT_FALSE(Storage.isPositionInSubArea(30, TWorldMapCoordinate(14, 21, 7)));

    // An image one pixel wider than the box reaches the end column.
    QImage Wider(5, 3, QImage::Format_ARGB32);
    Wider.fill(Qt::red);
    Storage.handleGameAction(resolved("field.png", Wider));
    EXPECT_TRUE(Storage.isPositionInSubArea(30, TWorldMapCoordinate(14, 21, 7)));

    // The image is shared: only the lower sub-area id takes the mask.
    EXPECT_TRUE(Storage.findSubArea(31)->mask.isNull());
    EXPECT_FALSE(Storage.isPositionInSubArea(31, TWorldMapCoordinate(11, 21, 7)));
}

} // namespace
} // namespace norva::test
