// What the minimap's render info storage collects for an item: its own tiles for the local
// minimap and the area names of the map's static data.
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptilestorage.h"
#include "minimap/renderer/minimaprenderinfostorage.h"
#include "protobuf/assets/map.pb.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace
{

using norva::minimap::TMinimapRenderInfoStorage;
using norva::worldmap::TGenericWorldMapAreaData;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapSubfieldCoordinate;
namespace mapproto = norva::protobuf::map;

std::vector<QString> captionNames(TMinimapRenderInfoStorage& Storage)
{
    std::vector<QString> Names;
    for (const TGenericWorldMapAreaData& Entry : Storage.collectAreaCaptionEntries())
    {
        if (const auto* pArea = boost::get<norva::worldmap::TAreaWorldMapAreaData>(&Entry.payload))
        {
            Names.push_back(pArea->name);
        }
    }
    return Names;
}

TEST(MinimapRenderInfoStorageTest, CaptionsComeFromTheStaticDataAboveGroundOnly)
{
    mapproto::Map Map;
    mapproto::Area* pArea = Map.add_areas();
    pArea->set_area_id(2);
    pArea->set_area_type(mapproto::AREA_TYPE_AREA);
    pArea->set_name("Harbour");
    pArea->mutable_label_coordinate()->set_x(500);
    pArea->mutable_label_coordinate()->set_y(500);
    pArea->mutable_label_coordinate()->set_z(7);
    const std::string Bytes = Map.SerializePartialAsString();
    auto pStaticData = std::make_shared<norva::cyclopedia::TCyclopediaMapStaticDataStorage>(nullptr);
    pStaticData->loadMap(QByteArray(Bytes.data(), int(Bytes.size())));

    TMinimapRenderInfoStorage Storage;
    Storage.getCamera()->setViewSize(320, 240);
    Storage.getCamera()->setPosition(TWorldMapSubfieldCoordinate(495 * 32, 495 * 32, 7));
    EXPECT_TRUE(captionNames(Storage).empty()) << "no static data";

    Storage.setCyclopediaMapStaticDataStorage(pStaticData);
    EXPECT_EQ(captionNames(Storage), std::vector<QString>{QStringLiteral("Harbour")});

    Storage.getCamera()->setPosition(TWorldMapSubfieldCoordinate(2000 * 32, 2000 * 32, 7));
    EXPECT_TRUE(captionNames(Storage).empty()) << "out of view";
    Storage.getCamera()->setPosition(TWorldMapSubfieldCoordinate(495 * 32, 495 * 32, 8));
    EXPECT_TRUE(Storage.collectAreaCaptionEntries().empty()) << "below ground";
}

TEST(MinimapRenderInfoStorageTest, LocalMinimapTilesOfTheAskedFloorsInView)
{
    auto pTiles = std::make_shared<norva::minimap::TMinimapTileStorage>();
    for (const TWorldMapCoordinate& Field : {TWorldMapCoordinate(1000, 1000, 7), TWorldMapCoordinate(1000, 1000, 8),
                                             TWorldMapCoordinate(1000, 1000, 6), TWorldMapCoordinate(5000, 5000, 7)})
    {
        pTiles->setCurrentFloor(Field.getZ());
        pTiles->setFieldData(Field, QColor(0, 204, 0), 100, false, false);
    }
    TMinimapRenderInfoStorage Storage;
    Storage.setMinimapTileStorage(pTiles);
    Storage.getCamera()->setViewSize(320, 240);
    Storage.getCamera()->setPosition(TWorldMapSubfieldCoordinate(990 * 32, 990 * 32, 7));
    EXPECT_TRUE(Storage.collectTileEntries(2).empty()) << "the satellite view has no local tiles";

    Storage.setTileType(TMinimapRenderInfoStorage::LocalMinimap);
    std::vector<TWorldMapCoordinate> Origins;
    for (const TGenericWorldMapAreaData& Entry : Storage.collectTileEntries(2))
    {
        ASSERT_EQ(Entry.getKind(), TGenericWorldMapAreaData::MinimapTile);
        Origins.push_back(Entry.area.getHighestTopLeftCoordinate());
        EXPECT_EQ(Entry.area.getExtent(), norva::worldmap::TWorldMapExtent(256, 256, 1));
    }
    EXPECT_EQ(Origins, (std::vector<TWorldMapCoordinate>{{768, 768, 7}, {768, 768, 8}}));
}

TEST(MinimapRenderInfoStorageTest, MarkedFieldsShowThePlayersMarkersOfEnabledSymbolsOnly)
{
    auto pMarkers = std::make_shared<norva::minimap::TMinimapMarkerStorage>();
    const auto mark = [&](const TWorldMapCoordinate& Field, uint8_t Symbol)
    {
        norva::minimap::TMinimapMarker Marker;
        Marker.coordinate = Field;
        Marker.symbol = Symbol;
        Marker.text = QStringLiteral("symbol %1").arg(Symbol);
        pMarkers->setMarker(Marker);
    };
    mark(TWorldMapCoordinate(1000, 1000, 7), 3);
    mark(TWorldMapCoordinate(1002, 1001, 7), 5);
    mark(TWorldMapCoordinate(4000, 4000, 7), 3); // out of view
    auto pStaticData = std::make_shared<norva::cyclopedia::TCyclopediaMapStaticDataStorage>(pMarkers);

    TMinimapRenderInfoStorage Storage;
    Storage.getCamera()->setViewSize(320, 240);
    Storage.getCamera()->setPosition(TWorldMapSubfieldCoordinate(995 * 32, 995 * 32, 7));
    Storage.setMinimapMarkersFilter(QList<bool>{true, true, true, true, true, true});
    EXPECT_TRUE(Storage.collectMarkerEntries().empty()) << "no static data";

    Storage.setCyclopediaMapStaticDataStorage(pStaticData);
    const auto shownSymbols = [&]
    {
        std::vector<int> Symbols;
        for (const TGenericWorldMapAreaData& Entry : Storage.collectMarkerEntries())
        {
            EXPECT_EQ(Entry.getKind(), TGenericWorldMapAreaData::MinimapMarker);
            Symbols.push_back(boost::get<norva::worldmap::TMinimapMarkerWorldMapAreaData>(Entry.payload).icon);
        }
        return Symbols;
    };
    EXPECT_EQ(shownSymbols(), (std::vector<int>{3, 5}));

    QList<bool> NoneShown;
    for (int Symbol = 0; Symbol < 20; ++Symbol)
        NoneShown.append(false);
    Storage.setMinimapMarkersFilter(NoneShown);
    EXPECT_TRUE(shownSymbols().empty()) << "every symbol switched off";
    QList<bool> OnlyFive = NoneShown;
    OnlyFive[5] = true;
    Storage.setMinimapMarkersFilter(OnlyFive);
    EXPECT_EQ(shownSymbols(), (std::vector<int>{5}));

    // A marker the player adds reaches the storage's users at once.
    QSignalSpy Changed(&Storage, &TMinimapRenderInfoStorage::renderInfosChanged);
    mark(TWorldMapCoordinate(1004, 1001, 7), 5);
    EXPECT_GE(Changed.size(), 1);
    EXPECT_TRUE(Storage.areRenderInfosDirty());
    EXPECT_EQ(shownSymbols(), (std::vector<int>{5, 5}));
}

} // namespace
