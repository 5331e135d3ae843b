// The minimap's draw-command tree: floors, tiles, shading, zones and markers, over a render info
// storage whose entries the test gives.
#include "minimap/renderer/minimaprendererscenegraphdrawcommandprovider.h"
#include "minimap/renderer/minimaprenderinfostorage.h"
#include "renderer/commands/camerascenegraphdrawcommand.h"
#include "renderer/commands/coloredrectanglescenegraphdrawcommand.h"
#include "renderer/commands/opacityscenegraphdrawcommand.h"
#include "renderer/commands/scenegraphdrawcommandwithchilds.h"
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

// A storage whose entries the test sets; it notes how many floors of tiles were asked for.
class TFixedRenderInfoStorage : public TMinimapRenderInfoStorage
{
public:
    std::vector<TGenericWorldMapAreaData> collectTileEntries(int FloorCount) override
    {
        m_FloorsAsked = FloorCount;
        return m_Tiles;
    }
    std::vector<TGenericWorldMapAreaData> collectZoneEntries() override { return m_Zones; }
    std::vector<TGenericWorldMapAreaData> collectMarkerEntries() override { return m_Markers; }

    std::vector<TGenericWorldMapAreaData> m_Tiles;
    std::vector<TGenericWorldMapAreaData> m_Zones;
    std::vector<TGenericWorldMapAreaData> m_Markers;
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
    MinimapRendererProviderTest()
    {
        m_pCamera->setViewSize(200, 100);
    }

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

TEST_F(MinimapRendererProviderTest, ZonesPulseOnlyWhileThereAreZones)
{
    placeCamera(7, TMinimapRenderInfoStorage::Minimap);
    {
        const TTree Tree(build());
        EXPECT_EQ(childCount(Tree.Zones), 0u) << "zones off";
    }
    m_Provider.setShowZones(true);
    {
        const TTree Tree(build());
        ASSERT_EQ(childCount(Tree.Zones), 1u);
        EXPECT_EQ(childCount(child(Tree.Zones, 0)), 0u);
        EXPECT_FALSE(Tree.Zones.needsNextFrame());
    }
    norva::worldmap::TSubAreaWorldMapAreaData SubArea;
    SubArea.imageFileName = "zone-shape.png";
    SubArea.area = TWorldMapArea(TWorldMapCoordinate(10, 20, 7), TWorldMapExtent(5, 4, 1));
    m_pStorage->m_Zones = {TGenericWorldMapAreaData(SubArea.area, SubArea)};
    const TTree Tree(build());
    EXPECT_TRUE(Tree.Zones.needsNextFrame());
    const auto& Zone = dynamic_cast<const TSpriteScenegraphDrawCommand&>(child(child(Tree.Zones, 0), 0));
    EXPECT_EQ(Zone.getTargetRectangle(), QRect(17 * 32, 27 * 32, 5 * 32, 4 * 32));
    EXPECT_TRUE(Zone.isSmooth());
    const auto& Wrapper = dynamic_cast<const norva::sprites::TEffectWrapperSpritesheetIdentifier&>(Zone.getSpriteIdentifier());
    EXPECT_EQ(Wrapper.getWrapped().getIdentifierKind(), norva::sprites::ISpriteIdentifier::AssetSpritesheet);
}

TEST_F(MinimapRendererProviderTest, MarkersKeepTheirSizeAndFadeOnOtherFloors)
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
    pResources->addResourceImage(writeImage("npc.png", 9, 7), norva::minimap::NPCMarkerIcon);
    pResources->addResourceImage(writeImage("markers.png", 11, 11), norva::minimap::UserMarkerIconStrip);
    m_pStorage->setResourceSpritesManager(pResources);

    placeCamera(6, TMinimapRenderInfoStorage::Minimap);
    m_pCamera->setScaleFactor(2.0f);
    const auto entry = [](int X, int Y, int Z, norva::worldmap::TWorldMapAreaPayload Payload)
    { return TGenericWorldMapAreaData(TWorldMapArea(TWorldMapCoordinate(X, Y, Z)), std::move(Payload)); };
    norva::worldmap::TMinimapMarkerWorldMapAreaData UserMarker;
    UserMarker.icon = 3;
    m_pStorage->m_Markers = {
        entry(110, 210, 6, norva::worldmap::TNPCMarkerWorldMapAreaData()),
        entry(111, 211, 5, norva::worldmap::TNPCMarkerWorldMapAreaData()),
        entry(112, 212, 9, norva::worldmap::TNPCMarkerWorldMapAreaData()),
        entry(113, 213, 6, UserMarker),
        entry(114, 214, 6, norva::worldmap::TAreaWorldMapAreaData()),
    };
    const TTree Tree(build());
    ASSERT_EQ(childCount(Tree.Markers), 3u);

    // Centred on the field's centre mapped into the view, at the picture's own size.
    const QPoint Centre = m_pCamera->getScaledViewMatrix().map(QPoint(110 * 32 + 16 + 192, 210 * 32 + 16 + 192));
    const auto& Npc = dynamic_cast<const TSpriteScenegraphDrawCommand&>(child(Tree.Markers, 0));
    EXPECT_EQ(Npc.getTargetRectangle().size(), QSize(9, 7));
    EXPECT_EQ(Npc.getTargetRectangle().center(), Centre);

    // One floor above the camera's floor: the same icon at 40 % opacity.
    const auto& Faded = dynamic_cast<const TOpacityScenegraphDrawCommand&>(child(Tree.Markers, 1));
    EXPECT_FLOAT_EQ(Faded.getOpacity(), 0.4f);
    ASSERT_EQ(childCount(Faded), 1u);
    EXPECT_EQ(child(Faded, 0).getType(), TScenegraphDrawCommandBase::SpriteCommand);

    // The user marker is cell 3 of its strip.
    const auto& User = dynamic_cast<const TSpriteScenegraphDrawCommand&>(child(Tree.Markers, 2));
    const auto& Cell = dynamic_cast<const norva::sprites::TImageResourceSpriteIdentifier&>(User.getSpriteIdentifier());
    EXPECT_EQ(Cell.getSourceRectangle(), QRect(QPoint(33, 0), QPoint(43, 10)));
}

} // namespace
