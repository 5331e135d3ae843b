// The minimap's draw-command tree: floors, tiles, shading, zones and markers. The tiles come from
// a storage whose tiles the test gives; the zones and markers from the render info storage's own
// lists over real map data and live map state.
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/renderer/minimaprendererscenegraphdrawcommandprovider.h"
#include "minimap/renderer/minimaprenderinfostorage.h"
#include "protobuf/assets/map.pb.h"
#include "renderer/commands/camerascenegraphdrawcommand.h"
#include "renderer/commands/coloredrectanglescenegraphdrawcommand.h"
#include "renderer/commands/opacityscenegraphdrawcommand.h"
#include "renderer/commands/scenegraphdrawcommandwithchilds.h"
#include "sprites/assetspritesheetidentifier.h"
#include "sprites/effectwrapperspritesheetidentifier.h"
#include "sprites/imageresourcespriteidentifier.h"
#include "sprites/resourcespritesmanager.h"
#include "sprites/types/minimaptilespritesheetidentifier.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

using norva::minimap::TMinimapRendererScenegraphDrawCommandProvider;
using norva::minimap::TMinimapRenderInfoStorage;
using norva::renderer::IScenegraphDrawCommand;
using norva::renderer::TColoredRectangleScenegraphDrawCommand;
using norva::renderer::TOpacityScenegraphDrawCommand;
using norva::renderer::TScenegraphDrawCommandBase;
using norva::renderer::TScenegraphDrawCommandWithChilds;
using norva::renderer::TSpriteScenegraphDrawCommand;
using norva::worldmap::TGenericWorldMapAreaData;
using norva::worldmap::TWorldMapArea;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapExtent;
using norva::worldmap::TWorldMapSubfieldCoordinate;

// A storage whose tiles the test sets; it notes how many floors of tiles were asked for.
class TFixedRenderInfoStorage : public TMinimapRenderInfoStorage
{
public:
    std::vector<TGenericWorldMapAreaData> collectTileEntries(int FloorCount) override
    {
        m_FloorsAsked = FloorCount;
        return m_Tiles;
    }

    std::vector<TGenericWorldMapAreaData> m_Tiles;
    int m_FloorsAsked = -1;
};

TGenericWorldMapAreaData minimapTile(int X, int Y, int Z)
{
    norva::worldmap::TMinimapTileMapAreaData Tile;
    Tile.position = TWorldMapCoordinate(X, Y, Z);
    return TGenericWorldMapAreaData(TWorldMapArea(Tile.position, TWorldMapExtent(256, 256, 1)), Tile);
}

const TScenegraphDrawCommandWithChilds& group(const IScenegraphDrawCommand& Command)
{
    EXPECT_TRUE(Command.getType() == TScenegraphDrawCommandBase::GroupCommand ||
                Command.getType() == TScenegraphDrawCommandBase::CameraCommand ||
                Command.getType() == TScenegraphDrawCommandBase::OpacityCommand);
    return dynamic_cast<const TScenegraphDrawCommandWithChilds&>(Command);
}

const IScenegraphDrawCommand& child(const IScenegraphDrawCommand& Command, std::size_t Index)
{
    const auto& Children = group(Command).getChildren();
    if (Index >= Children.size())
    {
        throw std::out_of_range("no child " + std::to_string(Index));
    }
    return *Children[Index];
}

std::size_t childCount(const IScenegraphDrawCommand& Command)
{
    return group(Command).getChildren().size();
}

// The pieces of a built tree: root = background, camera group (floors, zones), marker group.
struct TTree
{
    explicit TTree(const IScenegraphDrawCommand& Root)
        : Background(dynamic_cast<const TColoredRectangleScenegraphDrawCommand&>(child(Root, 0)))
        , Camera(child(Root, 1))
        , Markers(child(Root, 2))
        , Floors(child(Camera, 0))
        , Zones(dynamic_cast<const TOpacityScenegraphDrawCommand&>(child(Camera, 1)))
    {
        EXPECT_EQ(childCount(Root), 3u);
        EXPECT_EQ(Camera.getType(), TScenegraphDrawCommandBase::CameraCommand);
    }

    const TColoredRectangleScenegraphDrawCommand& Background;
    const IScenegraphDrawCommand& Camera;
    const IScenegraphDrawCommand& Markers;
    const IScenegraphDrawCommand& Floors;
    const TOpacityScenegraphDrawCommand& Zones;
};

class MinimapRendererProviderTest : public testing::Test
{
protected:
    MinimapRendererProviderTest() { m_pCamera->setViewSize(200, 100); }

    void placeCamera(int Floor, int TileType)
    {
        m_pStorage->setTileType(TileType);
        m_pCamera->setPosition(TWorldMapSubfieldCoordinate(3200, 6400, Floor));
    }

    const IScenegraphDrawCommand& build()
    {
        m_Provider.updateSpriteDrawCommands();
        EXPECT_TRUE(m_Provider.getDrawCommand());
        return *m_Provider.getDrawCommand();
    }

    std::shared_ptr<TFixedRenderInfoStorage> m_pStorage = std::make_shared<TFixedRenderInfoStorage>();
    std::shared_ptr<norva::renderer::TWorldMapCamera> m_pCamera = m_pStorage->getCamera();
    TMinimapRendererScenegraphDrawCommandProvider m_Provider{m_pStorage, m_pCamera};
};

TEST_F(MinimapRendererProviderTest, FloorsFromTheCameraToTheGroundWithTilesAndShading)
{
    placeCamera(5, TMinimapRenderInfoStorage::Minimap);
    m_pStorage->m_Tiles = {minimapTile(100, 200, 6), minimapTile(0, 0, 4), minimapTile(512, 0, 7),
                           minimapTile(0, 256, 5)};
    m_Provider.setShadingValue(0.5f);
    const TTree Tree(build());

    EXPECT_EQ(m_pStorage->m_FloorsAsked, 3);
    EXPECT_EQ(Tree.Background.getColor(), QColor(51, 102, 153));
    EXPECT_EQ(Tree.Background.getRectangle(), QRectF(0, 0, 200, 100));
    ASSERT_EQ(childCount(Tree.Floors), 3u);
    const IScenegraphDrawCommand& Floor7 = child(Tree.Floors, 0);
    const IScenegraphDrawCommand& Floor6 = child(Tree.Floors, 1);
    const IScenegraphDrawCommand& Floor5 = child(Tree.Floors, 2);

    // The tile of floor 4 lies above the camera and is dropped.
    ASSERT_EQ(childCount(Floor6), 2u);
    const auto& Tile = dynamic_cast<const TSpriteScenegraphDrawCommand&>(child(Floor6, 0));
    EXPECT_EQ(Tile.getTargetRectangle(), QRect(106 * 32, 206 * 32, 256 * 32, 256 * 32));
    EXPECT_FALSE(Tile.isSmooth());
    EXPECT_EQ(Tile.getHighlightKind(), 0);
    EXPECT_TRUE(Tile.getSpriteIdentifier().equals(norva::sprites::TMinimapTileSpritesheetIdentifier(
        TWorldMapCoordinate(100, 200, 6), norva::sprites::TMinimapTileSpritesheetIdentifier::ColorImage, 0.03125f)));

    // Floors 7 and 6 each carry one half-black shade after their tiles; floor 7 lies under both.
    const auto shade = [](const IScenegraphDrawCommand& Floor) -> const TColoredRectangleScenegraphDrawCommand&
    { return dynamic_cast<const TColoredRectangleScenegraphDrawCommand&>(child(Floor, 1)); };
    ASSERT_EQ(childCount(Floor7), 2u);
    EXPECT_NEAR(shade(Floor7).getColor().alphaF(), 0.5, 0.01);
    EXPECT_EQ(shade(Floor7).getColor().rgb(), QColor(Qt::black).rgb());
    const norva::worldmap::TWorldMapCuboid Visible = m_pCamera->getVisibleArea();
    const TWorldMapCoordinate& First = Visible.getHighestTopLeftCoordinate();
    EXPECT_EQ(shade(Floor6).getRectangle(),
              QRectF((First.getX() + 5) * 32, (First.getY() + 5) * 32, (Visible.getExtent().getX() + 8) * 32,
                     (Visible.getExtent().getY() + 8) * 32));
    ASSERT_EQ(childCount(Floor5), 1u);
    EXPECT_EQ(child(Floor5, 0).getType(), TScenegraphDrawCommandBase::SpriteCommand);
    EXPECT_EQ(childCount(Tree.Zones), 0u);
}

TEST_F(MinimapRendererProviderTest, BelowGroundAndLocalMinimapShowOnlyTheCameraFloor)
{
    const struct
    {
        int Floor;
        int TileType;
        int FloorsAsked;
        QColor Background;
    } Cases[] = {
        {9, TMinimapRenderInfoStorage::Satellite, 2, QColor(39, 76, 165)},
        {9, TMinimapRenderInfoStorage::LocalMinimap, 2, QColor(0, 0, 0)},
        {6, TMinimapRenderInfoStorage::LocalMinimap, 2, QColor(0, 0, 0)},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Floor * 10 + Case.TileType);
        placeCamera(Case.Floor, Case.TileType);
        m_pStorage->m_Tiles = {minimapTile(0, 0, Case.Floor), minimapTile(0, 0, Case.Floor + 1)};
        m_Provider.setShadingValue(0.7f);
        const TTree Tree(build());
        EXPECT_EQ(m_pStorage->m_FloorsAsked, Case.Floor <= 7 ? 8 - Case.Floor : Case.FloorsAsked);
        EXPECT_EQ(Tree.Background.getColor(), Case.Background);
        ASSERT_EQ(childCount(Tree.Floors), 1u);
        // Only the camera floor's tile, and no shade.
        EXPECT_EQ(childCount(child(Tree.Floors, 0)), 1u);
    }
}

TEST_F(MinimapRendererProviderTest, TileTypeOutOfRangeThrowsAndLeavesAnEmptyRoot)
{
    placeCamera(7, TMinimapRenderInfoStorage::TileTypeAfterLast);
    m_pStorage->m_Tiles = {minimapTile(0, 0, 7)};
    try
    {
        m_Provider.updateSpriteDrawCommands();
        FAIL() << "no exception";
    }
    catch (const std::runtime_error& Error)
    {
        EXPECT_STREQ(Error.what(), "Access to  EMinimapTileType::_AfterLast in "
                                   "TMinimapRendererScenegraphDrawCommandProvider::updateSpriteDrawCommands");
    }
    ASSERT_TRUE(m_Provider.getDrawCommand());
    EXPECT_EQ(childCount(*m_Provider.getDrawCommand()), 0u);
}

TEST_F(MinimapRendererProviderTest, TheSelectedSubAreasPulseAsZones)
{
    // Sub-area 3 covers the fields (101, 201) to (105, 204) of floor 7, sub-area 4 lies beside it.
    norva::protobuf::map::Map Map;
    for (const auto& [Id, X] : {std::pair<int, int>{3, 101}, {4, 106}})
    {
        norva::protobuf::map::Area* pArea = Map.add_areas();
        pArea->set_area_id(Id);
        pArea->set_area_type(norva::protobuf::map::AREA_TYPE_SUBAREA);
        norva::protobuf::map::MapFile* pShape = Map.add_resource_files();
        pShape->set_file_type(norva::protobuf::map::MAP_FILE_TYPE_SUBAREA);
        pShape->set_file_name("zone-" + std::to_string(Id) + ".png");
        pShape->mutable_top_left_coordinate()->set_x(X);
        pShape->mutable_top_left_coordinate()->set_y(201);
        pShape->mutable_top_left_coordinate()->set_z(7);
        pShape->set_fields_width(5);
        pShape->set_fields_height(4);
        pShape->set_area_id(Id);
    }
    auto pStaticData = std::make_shared<norva::cyclopedia::TCyclopediaMapStaticDataStorage>(nullptr);
    const std::string Bytes = Map.SerializePartialAsString();
    pStaticData->loadMap(QByteArray(Bytes.data(), int(Bytes.size())));
    m_pStorage->setCyclopediaMapStaticDataStorage(pStaticData);
    placeCamera(7, TMinimapRenderInfoStorage::Minimap);
    m_pCamera->setScaleFactor(0.25f);
    m_pStorage->setSelectedAreaIds({3});
    {
        const TTree Tree(build());
        EXPECT_EQ(childCount(Tree.Zones), 0u) << "zones off";
    }
    m_Provider.setShowZones(true);
    const TTree Tree(build());
    EXPECT_TRUE(Tree.Zones.needsNextFrame());
    ASSERT_EQ(childCount(Tree.Zones), 1u);
    ASSERT_EQ(childCount(child(Tree.Zones, 0)), 1u) << "only the selected sub-area";
    const auto& Zone = dynamic_cast<const TSpriteScenegraphDrawCommand&>(child(child(Tree.Zones, 0), 0));
    EXPECT_EQ(Zone.getTargetRectangle(), QRect(108 * 32, 208 * 32, 5 * 32, 4 * 32));
    EXPECT_TRUE(Zone.isSmooth());
    const auto& Wrapper =
        dynamic_cast<const norva::sprites::TEffectWrapperSpritesheetIdentifier&>(Zone.getSpriteIdentifier());
    EXPECT_TRUE(Wrapper.getWrapped().equals(norva::sprites::TAssetSpritesheetIdentifier("zone-3.png", 0.03125f)));

    // Nothing selected: the zones group is empty and does not keep the item drawing.
    m_pStorage->setSelectedAreaIds({});
    const TTree Calm(build());
    ASSERT_EQ(childCount(Calm.Zones), 1u);
    EXPECT_EQ(childCount(child(Calm.Zones, 0)), 0u);
    EXPECT_FALSE(Calm.Zones.needsNextFrame());
}

TEST_F(MinimapRendererProviderTest, TheMapStatesMarkersKeepTheirSizeAndFadeOnOtherFloors)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const auto writeImage = [&Folder](const QString& Name, int Width, int Height)
    {
        QImage Image(Width, Height, QImage::Format_ARGB32);
        Image.fill(Qt::red);
        const QString Path = Folder.filePath(Name);
        EXPECT_TRUE(Image.save(Path));
        return Path;
    };
    auto pResources = std::make_shared<norva::sprites::TResourceSpritesManager>();
    pResources->addResourceImage(writeImage("markers.png", 11, 11), norva::minimap::UserMarkerIconStrip);
    pResources->addResourceImage(writeImage("passage.png", 5, 5), norva::minimap::PassageIcon);
    pResources->addResourceImage(writeImage("selected.png", 6, 6), norva::minimap::SelectedPassageIcon);
    pResources->addResourceImage(writeImage("viewpoint.png", 7, 7), norva::minimap::PointOfInterestIcon);
    pResources->addResourceImage(writeImage("raid.png", 9, 7), norva::minimap::RaidIcon);
    pResources->addResourceImage(writeImage("player.png", 8, 8), norva::minimap::PlayerIcon);
    m_pStorage->setResourceSpritesManager(pResources);

    // The player's marker of symbol 3 on the camera's floor, from the map's static data.
    auto pMarkers = std::make_shared<norva::minimap::TMinimapMarkerStorage>();
    norva::minimap::TMinimapMarker Marker;
    Marker.coordinate = TWorldMapCoordinate(101, 201, 6);
    Marker.symbol = 3;
    pMarkers->setMarker(Marker);
    m_pStorage->setCyclopediaMapStaticDataStorage(
        std::make_shared<norva::cyclopedia::TCyclopediaMapStaticDataStorage>(pMarkers));
    QList<bool> Symbols = m_pStorage->getMinimapMarkersFilter();
    Symbols[3] = true;
    m_pStorage->setMinimapMarkersFilter(Symbols);

    // The live state on the camera's floor: the selected passage, a found viewpoint and a raid;
    // the player one floor up.
    auto pMapState = std::make_shared<norva::cyclopedia::TCyclopediaMapStorage>();
    pMapState->addPassage(TWorldMapCoordinate(102, 201, 6), {10});
    pMapState->setViewpoints(10, 1, {{TWorldMapCoordinate(104, 201, 6), 1}});
    pMapState->addActiveRaid(TWorldMapCoordinate(103, 202, 6));
    pMapState->onPlayerPositionWasUpdated(TWorldMapCoordinate(104, 202, 5));
    m_pStorage->setCyclopediaMapStorage(pMapState);
    m_pStorage->setShowPassages(true);
    m_pStorage->setSelectedPassage(TWorldMapCoordinate(102, 201, 6));

    // The view shows the fields (100, 200) to (114, 209) of floor 6.
    m_pCamera->setViewSize(640, 480);
    placeCamera(6, TMinimapRenderInfoStorage::Minimap);
    const TTree Tree(build());
    const auto sprite = [](const IScenegraphDrawCommand& Command) -> const TSpriteScenegraphDrawCommand&
    { return dynamic_cast<const TSpriteScenegraphDrawCommand&>(Command); };
    ASSERT_EQ(childCount(Tree.Markers), 5u);

    // The user marker is cell 3 of its strip.
    const auto& Cell = dynamic_cast<const norva::sprites::TImageResourceSpriteIdentifier&>(
        sprite(child(Tree.Markers, 0)).getSpriteIdentifier());
    EXPECT_EQ(Cell.getSourceRectangle(), QRect(QPoint(33, 0), QPoint(43, 10)));
    // The selected passage's icon, the viewpoint's, then the raid's, each at the picture's own size
    // centred on the field's centre mapped into the view.
    EXPECT_EQ(sprite(child(Tree.Markers, 1)).getTargetRectangle().size(), QSize(6, 6));
    EXPECT_EQ(sprite(child(Tree.Markers, 2)).getTargetRectangle().size(), QSize(7, 7));
    const QPoint Centre = m_pCamera->getScaledViewMatrix().map(QPoint(103 * 32 + 16 + 192, 202 * 32 + 16 + 192));
    EXPECT_EQ(sprite(child(Tree.Markers, 3)).getTargetRectangle().size(), QSize(9, 7));
    EXPECT_EQ(sprite(child(Tree.Markers, 3)).getTargetRectangle().center(), Centre);

    // The player one floor above the camera's floor: its icon at 40 % opacity.
    const auto& Faded = dynamic_cast<const TOpacityScenegraphDrawCommand&>(child(Tree.Markers, 4));
    EXPECT_FLOAT_EQ(Faded.getOpacity(), 0.4f);
    ASSERT_EQ(childCount(Faded), 1u);
    EXPECT_EQ(sprite(child(Faded, 0)).getTargetRectangle().size(), QSize(8, 8));

    // Below ground the player is not drawn from above.
    pMapState->onPlayerPositionWasUpdated(TWorldMapCoordinate(104, 202, 9));
    const TTree Moved(build());
    EXPECT_EQ(childCount(Moved.Markers), 4u);
}

} // namespace
