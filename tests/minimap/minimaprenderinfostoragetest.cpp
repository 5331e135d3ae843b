// What the minimap's render info storage collects for an item: its own tiles for the local
// minimap and the area names of the map's static data.
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "minimap/minimaptilestorage.h"
#include "minimap/renderer/minimaprenderinfostorage.h"
#include "protobuf/assets/map.pb.h"

#include <gtest/gtest.h>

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

} // namespace
