// What the minimap's render info storage collects for an item: its own tiles for the local
// minimap and the area names of the map's static data.
#include "minimap/renderer/minimaprenderinfostorage.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "input/actions/gameactionspriteresolved.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptilestorage.h"
#include "minimap/renderer/minimaprendererscenegraphdrawcommandprovider.h"
#include "protobuf/assets/map.pb.h"
#include "renderer/commands/scenegraphdrawcommandwithchilds.h"
#include "renderer/commands/spritescenegraphdrawcommand.h"
#include "sprites/assetspritesheetidentifier.h"
#include "sprites/resourcespritesmanager.h"
#include "sprites/singlesprite.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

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
        if (const auto* pArea = std::get_if<norva::worldmap::TAreaWorldMapAreaData>(&Entry.payload))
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
            Symbols.push_back(std::get<norva::worldmap::TMinimapMarkerWorldMapAreaData>(Entry.payload).icon);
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

// A small map: area 1 "Plains" over sub-area 10 "Meadow", whose shape covers the fields (100, 200)
// to (107, 205) on floor 7 except its first field; the NPC "Trader" in the meadow; satellite
// tiles of two scales; and the player's markers of the given marker storage.
class MinimapRenderInfoMapTest : public ::testing::Test
{
protected:
    static void setCoordinate(norva::protobuf::shared::Coordinate* pCoordinate, int X, int Y, int Z)
    {
        pCoordinate->set_x(X);
        pCoordinate->set_y(Y);
        pCoordinate->set_z(Z);
    }

    void SetUp() override
    {
        mapproto::Map Map;
        mapproto::Area* pPlains = Map.add_areas();
        pPlains->set_area_id(1);
        pPlains->set_area_type(mapproto::AREA_TYPE_AREA);
        pPlains->set_name("Plains");
        pPlains->add_subarea_ids(10);
        setCoordinate(pPlains->mutable_label_coordinate(), 104, 203, 7);
        mapproto::Area* pMeadow = Map.add_areas();
        pMeadow->set_area_id(10);
        pMeadow->set_area_type(mapproto::AREA_TYPE_SUBAREA);
        pMeadow->set_name("Meadow");
        setCoordinate(pMeadow->mutable_label_coordinate(), 102, 202, 7);
        mapproto::MapFile* pShape = Map.add_resource_files();
        pShape->set_file_type(mapproto::MAP_FILE_TYPE_SUBAREA);
        pShape->set_file_name("meadow.png");
        setCoordinate(pShape->mutable_top_left_coordinate(), 100, 200, 7);
        pShape->set_fields_width(8);
        pShape->set_fields_height(6);
        pShape->set_area_id(10);
        for (const auto& [Name, Scale] : {std::pair<const char*, double>{"far.png", 0.25}, {"near.png", 1.0}})
        {
            mapproto::MapFile* pTile = Map.add_resource_files();
            pTile->set_file_type(mapproto::MAP_FILE_TYPE_SATELLITE);
            pTile->set_file_name(Name);
            setCoordinate(pTile->mutable_top_left_coordinate(), 0, 0, 7);
            pTile->set_fields_width(1024);
            pTile->set_fields_height(1024);
            pTile->set_scale_factor(Scale);
        }
        mapproto::Npc* pTrader = Map.add_npcs();
        pTrader->set_name("Trader");
        setCoordinate(pTrader->mutable_tile_coordinate(), 104, 204, 7);
        pTrader->set_subarea_id(10);

        m_pStaticData = std::make_shared<norva::cyclopedia::TCyclopediaMapStaticDataStorage>(m_pMarkers);
        const std::string Bytes = Map.SerializePartialAsString();
        m_pStaticData->loadMap(QByteArray(Bytes.data(), int(Bytes.size())));
        QImage Shape(8, 6, QImage::Format_ARGB32);
        Shape.fill(QColor(0, 128, 0, 255));
        Shape.setPixelColor(0, 0, QColor(0, 0, 0, 0));
        m_pStaticData->handleGameAction(std::make_shared<norva::input::TGameActionSpriteResolved>(
            std::make_unique<norva::sprites::TAssetSpritesheetIdentifier>(QStringLiteral("meadow.png"), 0),
            std::make_shared<norva::sprites::TSingleSprite>(Shape)));

        m_pMapState = std::make_shared<norva::cyclopedia::TCyclopediaMapStorage>();
        m_pMapState->setStaticDataStorage(m_pStaticData);

        // Every icon is 10 by 10 view pixels.
        ASSERT_TRUE(m_Folder.isValid());
        QImage Icon(10, 10, QImage::Format_ARGB32);
        Icon.fill(Qt::red);
        const QString IconPath = m_Folder.filePath(QStringLiteral("icon.png"));
        ASSERT_TRUE(Icon.save(IconPath));
        m_pIcons = std::make_shared<norva::sprites::TResourceSpritesManager>();
        for (std::uint32_t Id = 2; Id <= 9; ++Id)
            m_pIcons->addResourceImage(IconPath, Id);

        m_Storage.setCyclopediaMapStaticDataStorage(m_pStaticData);
        m_Storage.setCyclopediaMapStorage(m_pMapState);
        m_Storage.setResourceSpritesManager(m_pIcons);
        QList<bool> AllSymbols;
        for (int Symbol = 0; Symbol < 20; ++Symbol)
            AllSymbols.append(true);
        m_Storage.setMinimapMarkersFilter(AllSymbols);
        // One field is 32 view pixels; the view shows the fields (95, 195) to (114, 209).
        m_Storage.getCamera()->setViewSize(640, 480);
        m_Storage.getCamera()->setPosition(TWorldMapSubfieldCoordinate(95 * 32, 195 * 32, 7));
    }

    void mark(const TWorldMapCoordinate& Field, uint8_t Symbol)
    {
        norva::minimap::TMinimapMarker Marker;
        Marker.coordinate = Field;
        Marker.symbol = Symbol;
        Marker.text = QStringLiteral("mark");
        m_pMarkers->setMarker(Marker);
    }

    static std::vector<int> kinds(const TMinimapRenderInfoStorage::TRenderInfos& Infos)
    {
        std::vector<int> Kinds;
        for (const auto& Info : Infos)
            Kinds.push_back(Info.second.getKind());
        return Kinds;
    }

    std::shared_ptr<norva::minimap::TMinimapMarkerStorage> m_pMarkers =
        std::make_shared<norva::minimap::TMinimapMarkerStorage>();
    std::shared_ptr<norva::cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticData;
    std::shared_ptr<norva::cyclopedia::TCyclopediaMapStorage> m_pMapState;
    std::shared_ptr<norva::sprites::TResourceSpritesManager> m_pIcons;
    QTemporaryDir m_Folder;
    TMinimapRenderInfoStorage m_Storage;
};

TEST(MinimapRenderInfoStorageTest, WithoutStoragesEveryListIsEmptyAndNothingIsHit)
{
    TMinimapRenderInfoStorage Storage;
    Storage.getCamera()->setViewSize(320, 240);
    Storage.getCamera()->setPosition(TWorldMapSubfieldCoordinate(100 * 32, 100 * 32, 7));
    EXPECT_TRUE(Storage.getMarkerRenderInfos().empty());
    EXPECT_TRUE(Storage.getSelectedSubAreaRenderInfos().empty());
    EXPECT_TRUE(Storage.getAreaRenderInfos().empty());
    EXPECT_TRUE(Storage.getMapTileRenderInfos().empty());
    EXPECT_TRUE(Storage.getRenderInfosAt(TWorldMapCoordinate(103, 103, 7)).empty());
    EXPECT_EQ(Storage.getMinimapMarkersFilter(), QVector<bool>(20, false).toList()) << "one entry per symbol";
}

TEST_F(MinimapRenderInfoMapTest, MarkersPassTheFilterOfTheirKind)
{
    mark(TWorldMapCoordinate(106, 204, 7), 3);
    m_pMapState->addPassage(TWorldMapCoordinate(108, 201, 7), {10});
    m_pMapState->addPassage(TWorldMapCoordinate(109, 201, 7), {10});
    m_pMapState->setViewpoints(10, 2, {{TWorldMapCoordinate(110, 202, 7), 1}, {TWorldMapCoordinate(111, 202, 7), 0}});
    m_pMapState->addActiveRaid(TWorldMapCoordinate(112, 203, 7));
    m_pMapState->onPlayerPositionWasUpdated(TWorldMapCoordinate(103, 203, 7));

    // Without the toggles: the player's marker, the found viewpoint, the raid and the player.
    using K = TGenericWorldMapAreaData;
    EXPECT_EQ(kinds(m_Storage.getMarkerRenderInfos()),
              (std::vector<int>{K::MinimapMarker, K::Viewpoint, K::ActiveRaid, K::PlayerPosition}));

    // A filter of all false hides the player's markers; raids and the player stay.
    QList<bool> NoSymbols;
    for (int Symbol = 0; Symbol < 20; ++Symbol)
        NoSymbols.append(false);
    m_Storage.setMinimapMarkersFilter(NoSymbols);
    m_Storage.setShowViewpoints(false);
    m_Storage.setShowPassages(true);
    m_Storage.setSelectedPassage(TWorldMapCoordinate(109, 201, 7));
    // NPCs show in the areas the player has begun to explore.
    m_Storage.setShowNPCMarkers(true);
    norva::cyclopedia::TAreaExplorationState Explored;
    Explored.areaId = 1;
    Explored.explorationState = 1;
    m_pMapState->setAreaAndSubAreaData({{1, Explored}}, {}, {});
    m_pMapState->setClickedArea(1);
    const auto Infos = m_Storage.getMarkerRenderInfos();
    EXPECT_EQ(kinds(Infos), (std::vector<int>{K::NPCMarker, K::Passage, K::Passage, K::ActiveRaid, K::PlayerPosition}));
    ASSERT_EQ(Infos.size(), 5u);
    EXPECT_FALSE(std::get<norva::worldmap::TPassageMapAreaData>(Infos[1].second.payload).selected);
    EXPECT_TRUE(std::get<norva::worldmap::TPassageMapAreaData>(Infos[2].second.payload).selected);

    // Below ground the area lists are empty; the markers of that floor still show.
    m_Storage.getCamera()->setPosition(TWorldMapSubfieldCoordinate(95 * 32, 195 * 32, 8));
    m_pMapState->onPlayerPositionWasUpdated(TWorldMapCoordinate(103, 203, 8));
    m_Storage.setSelectedAreaIds({10});
    EXPECT_TRUE(m_Storage.getAreaRenderInfos().empty());
    EXPECT_TRUE(m_Storage.getSelectedSubAreaRenderInfos().empty());
    EXPECT_EQ(kinds(m_Storage.getMarkerRenderInfos()), (std::vector<int>{K::PlayerPosition}));
}

TEST_F(MinimapRenderInfoMapTest, ListsAreRebuiltOnlyAfterAChange)
{
    // The player's position item is always listed, wherever it lies.
    using K = TGenericWorldMapAreaData;
    QSignalSpy Changed(&m_Storage, &TMinimapRenderInfoStorage::renderInfosChanged);
    mark(TWorldMapCoordinate(106, 204, 7), 3);
    EXPECT_EQ(kinds(m_Storage.getMarkerRenderInfos()), (std::vector<int>{K::MinimapMarker, K::PlayerPosition}));
    EXPECT_GE(Changed.count(), 1);

    // A selection change does not touch the marker list; a camera move does.
    Changed.clear();
    m_Storage.setSelectedAreaIds({10});
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(m_Storage.getSelectedSubAreaRenderInfos().size(), 1u);
    m_Storage.getCamera()->setPosition(TWorldMapSubfieldCoordinate(300 * 32, 300 * 32, 7));
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_EQ(kinds(m_Storage.getMarkerRenderInfos()), std::vector<int>{K::PlayerPosition});
    EXPECT_TRUE(m_Storage.getSelectedSubAreaRenderInfos().empty());
}

TEST_F(MinimapRenderInfoMapTest, AreasAndSubAreasTakeTheirColoursFromTheLiveState)
{
    const auto colours = [this]
    {
        std::map<QString, QString> Colours;
        for (const auto& [Area, Data] : m_Storage.getAreaRenderInfos())
        {
            if (const auto* pArea = std::get_if<norva::worldmap::TAreaWorldMapAreaData>(&Data.payload))
                Colours[pArea->name] = pArea->color.name();
            else if (const auto* pSubArea = std::get_if<norva::worldmap::TSubAreaWorldMapAreaData>(&Data.payload))
                Colours[pSubArea->name] = pSubArea->color.name();
        }
        return Colours;
    };
    using TColours = std::map<QString, QString>;
    EXPECT_EQ(colours(), (TColours{{"Plains", "#ffffff"}, {"Meadow", "#8f8f8f"}})) << "nothing explored";

    norva::cyclopedia::TAreaExplorationState Half;
    Half.areaId = 1;
    Half.explorationState = 1;
    Half.exploredFraction = 0.5f;
    m_pMapState->setAreaAndSubAreaData({{1, Half}}, {}, {10});
    EXPECT_EQ(colours(), (TColours{{"Plains", "#cc3391"}, {"Meadow", "#ffffff"}})) << "partly explored, unlockable";
    m_pMapState->setViewpoints(10, 7, {});
    EXPECT_EQ(colours().at("Meadow"), "#cc3391") << "being explored";

    norva::cyclopedia::TAreaExplorationState Full = Half;
    Full.explorationState = 3;
    m_pMapState->setAreaAndSubAreaData({{1, Full}}, {10}, {10});
    EXPECT_EQ(colours(), (TColours{{"Plains", "#66ff5e"}, {"Meadow", "#66ff5e"}})) << "fully explored";
    m_pMapState->setAreaAndSubAreaData({{1, Half}}, {10}, {});
    EXPECT_EQ(colours().at("Meadow"), "#66ff5e") << "all viewpoints found, not unlockable";

    m_pMapState->setClickedArea(1);
    EXPECT_EQ(colours().at("Plains"), "#ffd015");
    m_pMapState->setClickedArea(10);
    EXPECT_EQ(colours().at("Meadow"), "#ffd015");

    // The raid level of each and the donation flag of the area, which its sub-areas share.
    m_pMapState->updateAreaImminentRaidLevel(1, 2);
    m_pMapState->updateSubAreaImminentRaidLevel(10, 3);
    norva::cyclopedia::TAreaDonation Donation;
    Donation.areaId = 1;
    Donation.donationFlag = true;
    m_pMapState->setAreaDonations({{1, Donation}});
    for (const auto& [Area, Data] : m_Storage.getAreaRenderInfos())
    {
        if (const auto* pArea = std::get_if<norva::worldmap::TAreaWorldMapAreaData>(&Data.payload))
        {
            EXPECT_EQ(pArea->imminentRaidLevel, 2);
            EXPECT_TRUE(pArea->donationFlag);
        }
        else if (const auto* pSubArea = std::get_if<norva::worldmap::TSubAreaWorldMapAreaData>(&Data.payload))
        {
            EXPECT_EQ(pSubArea->imminentRaidLevel, 3);
            EXPECT_TRUE(pSubArea->donationFlag);
        }
    }
}

TEST_F(MinimapRenderInfoMapTest, MapTilesOfTheLargestScaleNotAboveTheCamerasScale)
{
    const auto scales = [this]
    {
        std::vector<float> Scales;
        for (const auto& [Area, Data] : m_Storage.getMapTileRenderInfos())
            Scales.push_back(std::get<norva::worldmap::TMapTileMapAreaData>(Data.payload).scaleFactor);
        return Scales;
    };
    m_Storage.setTileType(TMinimapRenderInfoStorage::Satellite);
    struct TCase
    {
        float cameraScale;
        float tileScale;
    };
    for (const TCase& Case : {TCase{1.0f, 1.0f}, TCase{2.0f, 1.0f}, TCase{0.5f, 0.25f}, TCase{0.125f, 0.25f}})
    {
        m_Storage.getCamera()->setScaleFactor(Case.cameraScale);
        EXPECT_EQ(scales(), std::vector<float>{Case.tileScale}) << Case.cameraScale;
    }
    m_Storage.setTileType(TMinimapRenderInfoStorage::Minimap);
    EXPECT_TRUE(scales().empty()) << "no minimap images in this map";
}

// The satellite view draws the map's own pictures: the draw-command tree of the renderer's
// provider holds the chosen scale's picture in the ground floor's group, seen from the ground and
// from above it.
TEST_F(MinimapRenderInfoMapTest, TheSatelliteViewDrawsTheMapsPicturesOfTheChosenScale)
{
    using norva::renderer::TScenegraphDrawCommandWithChilds;
    using norva::renderer::TSpriteScenegraphDrawCommand;
    const std::shared_ptr<TMinimapRenderInfoStorage> pStorage(std::shared_ptr<void>(), &m_Storage);
    norva::minimap::TMinimapRendererScenegraphDrawCommandProvider Provider(pStorage, m_Storage.getCamera());
    // The pictures drawn in each floor's group, by file name, with their target rectangles.
    const auto drawnPictures = [&Provider]
    {
        Provider.updateSpriteDrawCommands();
        const auto& Root = dynamic_cast<const TScenegraphDrawCommandWithChilds&>(*Provider.getDrawCommand());
        const auto& Camera = dynamic_cast<const TScenegraphDrawCommandWithChilds&>(*Root.getChildren().at(1));
        const auto& Floors = dynamic_cast<const TScenegraphDrawCommandWithChilds&>(*Camera.getChildren().at(0));
        std::vector<std::vector<std::pair<QString, QRect>>> Pictures;
        for (const auto& pFloor : Floors.getChildren())
        {
            Pictures.emplace_back();
            for (const auto& pCommand : dynamic_cast<const TScenegraphDrawCommandWithChilds&>(*pFloor).getChildren())
            {
                const auto* pSprite = dynamic_cast<const TSpriteScenegraphDrawCommand*>(pCommand.get());
                const auto* pIdentifier = pSprite ? dynamic_cast<const norva::sprites::TAssetSpritesheetIdentifier*>(
                                                        &pSprite->getSpriteIdentifier())
                                                  : nullptr;
                if (pIdentifier != nullptr)
                {
                    Pictures.back().emplace_back(pIdentifier->getSpritesheetFileName(), pSprite->getTargetRectangle());
                }
            }
        }
        return Pictures;
    };
    using TFloorPictures = std::vector<std::vector<std::pair<QString, QRect>>>;
    // The pictures cover the fields (0, 0) to (1023, 1023) of floor 7, shifted by their floor.
    const QRect Covered(7 * 32, 7 * 32, 1024 * 32, 1024 * 32);

    m_Storage.setTileType(TMinimapRenderInfoStorage::Satellite);
    m_Storage.getCamera()->setScaleFactor(1.0f);
    EXPECT_EQ(drawnPictures(), (TFloorPictures{{{QStringLiteral("near.png"), Covered}}}));
    m_Storage.getCamera()->setScaleFactor(0.5f);
    EXPECT_EQ(drawnPictures(), (TFloorPictures{{{QStringLiteral("far.png"), Covered}}}));

    // Two floors up, the ground's picture lies in the deepest of three floor groups.
    m_Storage.getCamera()->setPosition(TWorldMapSubfieldCoordinate(95 * 32, 195 * 32, 5));
    EXPECT_EQ(drawnPictures(), (TFloorPictures{{{QStringLiteral("far.png"), Covered}}, {}, {}}));

    // The client's own minimap tiles take the place of the pictures in the local minimap view.
    m_Storage.setTileType(TMinimapRenderInfoStorage::LocalMinimap);
    EXPECT_EQ(drawnPictures(), (TFloorPictures{{}}));
}

TEST_F(MinimapRenderInfoMapTest, TheHitTestListsTheTopmostFirstAndFollowsSubAreaShapes)
{
    // Two icons cover the field (106, 204): the player's marker there and the raid on the field
    // to its right, 32 pixels away but inserted after it, so the raid's 10-pixel icon does not
    // reach; the player's position on the same field does.
    mark(TWorldMapCoordinate(106, 204, 7), 3);
    m_pMapState->addActiveRaid(TWorldMapCoordinate(107, 204, 7));
    m_pMapState->onPlayerPositionWasUpdated(TWorldMapCoordinate(106, 204, 7));
    using K = TGenericWorldMapAreaData;
    EXPECT_EQ(kinds(m_Storage.getRenderInfosAt(TWorldMapCoordinate(106, 204, 7))),
              (std::vector<int>{K::PlayerPosition, K::MinimapMarker, K::SubArea}));

    // The meadow's box holds (100, 200), but its shape does not.
    EXPECT_TRUE(m_Storage.getRenderInfosAt(TWorldMapCoordinate(100, 200, 7)).empty());
    EXPECT_EQ(kinds(m_Storage.getRenderInfosAt(TWorldMapCoordinate(101, 200, 7))), std::vector<int>{K::SubArea});
    EXPECT_TRUE(m_Storage.getRenderInfosAt(TWorldMapCoordinate(90, 190, 7)).empty());

    // A marker removed from the storage is no hit after the next rebuild.
    m_pMarkers->removeMarker(TWorldMapCoordinate(106, 204, 7));
    EXPECT_EQ(kinds(m_Storage.getRenderInfosAt(TWorldMapCoordinate(106, 204, 7))),
              (std::vector<int>{K::PlayerPosition, K::SubArea}));
}

} // namespace
