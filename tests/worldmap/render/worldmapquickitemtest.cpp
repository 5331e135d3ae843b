#include "generatedworld.h"

#include "renderer/commands/appearanceinstancespritescenegraphdrawcommand.h"
#include "renderer/commands/camerascenegraphdrawcommand.h"
#include "renderer/commands/scenegraphdrawcommandwithchilds.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmapcameraviewport.h"
#include "worldmap/quickitem/worldmapquickitem.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace
{

using namespace norva;
using renderer::IScenegraphDrawCommand;
using renderer::TScenegraphDrawCommandBase;
using renderer::TScenegraphDrawCommandWithChilds;
using renderer::TSpriteScenegraphDrawCommand;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapSubfieldCoordinate;

// A viewport whose top-left corner the test chooses.
class TFixedViewport : public worldmap::TWorldMapViewport
{
public:
    TWorldMapSubfieldCoordinate getTopLeftSubfield() const override { return topLeft; }
    TWorldMapSubfieldCoordinate topLeft{1000, 2000, 7};
};

// Serves the entries the test lists instead of building them from the map.
class TListedEntriesProvider : public worldmap::TWorldMapRenderProvider
{
public:
    using TWorldMapRenderProvider::TWorldMapRenderProvider;
    const std::shared_ptr<TRenderEntries>& getRenderEntries() const override { return pListed; }
    std::shared_ptr<TRenderEntries> pListed = std::make_shared<TRenderEntries>();
};

class WorldMapQuickItemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A real sprite of the generated appearances: a ground tile of 32 x 32.
        World.put(test::TGeneratedWorld::Ground, TWorldMapCoordinate(100, 100, 7));
        World.frame(TWorldMapCoordinate(100, 100, 7));
        ASSERT_FALSE(World.entries().empty());
        pSprite = World.entries().front().spriteInfo;
        pProvider =
            std::make_shared<TListedEntriesProvider>(World.pVolume, World.pStorage, World.pCreatures, World.pAmbient,
                                                     World.pEffects, World.pOptions, World.pTracker);
    }

    void addEntry(std::int32_t X, std::int32_t Y, std::int32_t Highlight = 0)
    {
        pProvider->pListed->emplace_back(pSprite, 0, X, Y, 7, false, Highlight);
    }

    void useSessionSources() { Item.setRenderSources(pProvider, pViewport, pSessionCamera); }

    static const TScenegraphDrawCommandWithChilds& group(const std::unique_ptr<IScenegraphDrawCommand>& pRoot)
    {
        return dynamic_cast<const TScenegraphDrawCommandWithChilds&>(*pRoot);
    }

    static const TSpriteScenegraphDrawCommand& sprite(const std::unique_ptr<IScenegraphDrawCommand>& pRoot,
                                                      size_t Index)
    {
        return dynamic_cast<const TSpriteScenegraphDrawCommand&>(*group(pRoot).getChildren().at(Index));
    }

    test::TGeneratedWorld World;
    std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> pSprite;
    std::shared_ptr<TListedEntriesProvider> pProvider;
    std::shared_ptr<TFixedViewport> pViewport = std::make_shared<TFixedViewport>();
    std::shared_ptr<renderer::TWorldMapCamera> pSessionCamera = std::make_shared<renderer::TWorldMapCamera>();
    worldmap::TWorldMapQuickItem Item;
};

TEST_F(WorldMapQuickItemTest, WithoutACompleteSetOfSourcesEveryFrameIsAnEmptyGroup)
{
    addEntry(1224, 2224);
    for (int Frame = 0; Frame < 2; ++Frame)
    {
        const auto& pRoot = Item.getDrawCommand();
        ASSERT_TRUE(pRoot);
        EXPECT_EQ(pRoot->getType(), TScenegraphDrawCommandBase::GroupCommand);
        EXPECT_FALSE(pRoot->hasChildren());
    }
    // A missing camera leaves the item not ready.
    Item.setRenderSources(pProvider, pViewport, nullptr);
    EXPECT_FALSE(Item.isReady());
    EXPECT_FALSE(Item.getDrawCommand()->hasChildren());
    Item.setRenderSources(pProvider, std::shared_ptr<renderer::TWorldMapCameraViewport>());
    EXPECT_FALSE(Item.isReady());
    EXPECT_FALSE(Item.getDrawCommand()->hasChildren());

    useSessionSources();
    EXPECT_TRUE(Item.getDrawCommand()->hasChildren());
    Item.clearRenderSources();
    EXPECT_FALSE(Item.getDrawCommand()->hasChildren());
}

TEST_F(WorldMapQuickItemTest, AtScaleOneEntriesAreShiftedByTheViewportCornerUnderAPlainGroup)
{
    // The corner (1000, 2000, 7) lies at map pixel (1224, 2224): an entry there is drawn at view
    // pixel (0, 0).
    addEntry(1224, 2224);
    addEntry(1256, 2230, 2);
    useSessionSources();
    const auto& pRoot = Item.getDrawCommand();
    ASSERT_EQ(pRoot->getType(), TScenegraphDrawCommandBase::GroupCommand);
    ASSERT_EQ(group(pRoot).getChildren().size(), 2u);
    const QRect Box = pSprite->getBoundingBox();
    EXPECT_EQ(sprite(pRoot, 0).getTargetRectangle(), QRect(0, 0, Box.width(), Box.height()));
    EXPECT_EQ(sprite(pRoot, 0).getHighlightKind(), 0);
    EXPECT_EQ(sprite(pRoot, 1).getTargetRectangle().topLeft(), QPoint(32, 6));
    EXPECT_EQ(sprite(pRoot, 1).getHighlightKind(), 2);
    EXPECT_FALSE(sprite(pRoot, 1).isSmooth());
    EXPECT_TRUE(sprite(pRoot, 0).getSpriteIdentifier().equals(*pSprite));
    // Both cameras follow the viewport.
    EXPECT_EQ(pSessionCamera->getPosition(), TWorldMapSubfieldCoordinate(1000, 2000, 7));
    EXPECT_EQ(Item.getOwnCamera()->getPosition(), TWorldMapSubfieldCoordinate(1000, 2000, 7));

    // The next frame reads the moved corner and the new entries.
    pViewport->topLeft = TWorldMapSubfieldCoordinate(1010, 2000, 7);
    const auto& pNext = Item.getDrawCommand();
    EXPECT_EQ(sprite(pNext, 0).getTargetRectangle().topLeft(), QPoint(-10, 0));
    EXPECT_EQ(pSessionCamera->getPosition(), TWorldMapSubfieldCoordinate(1010, 2000, 7));
}

TEST_F(WorldMapQuickItemTest, AtScaleTwoACameraCommandOnlyScalesAndTheShiftIsInUnscaledPixels)
{
    addEntry(1224, 2224);
    addEntry(1240, 2230);
    useSessionSources();
    Item.setRenderScaleFactor(2.0f);
    const auto& pRoot = Item.getDrawCommand();
    ASSERT_EQ(pRoot->getType(), TScenegraphDrawCommandBase::CameraCommand);
    QMatrix4x4 PureScale;
    PureScale.scale(2.0f);
    EXPECT_TRUE(qFuzzyCompare(dynamic_cast<const renderer::TCameraScenegraphDrawCommand&>(*pRoot).getTransformation(),
                              PureScale));
    EXPECT_EQ(sprite(pRoot, 0).getTargetRectangle().topLeft(), QPoint(0, 0));
    EXPECT_EQ(sprite(pRoot, 1).getTargetRectangle().topLeft(), QPoint(16, 6));

    // Back at 1.0 the root is a plain group again.
    Item.setRenderScaleFactor(1.0f);
    EXPECT_EQ(Item.getDrawCommand()->getType(), TScenegraphDrawCommandBase::GroupCommand);
}

TEST_F(WorldMapQuickItemTest, ACameraViewportPlacesAndScalesTheEntries)
{
    addEntry(1224, 2224);
    auto pCameraViewport = std::make_shared<renderer::TWorldMapCameraViewport>();
    pCameraViewport->setSize(320, 320);
    pCameraViewport->setCenter(TWorldMapSubfieldCoordinate(1000, 2000, 7));
    pCameraViewport->updateMatrix();
    Item.setRenderSources(pProvider, pCameraViewport);
    ASSERT_TRUE(Item.isReady());
    const QPoint Offset = pCameraViewport->getViewMatrix().map(QPoint(0, 0));
    const auto& pRoot = Item.getDrawCommand();
    ASSERT_EQ(pRoot->getType(), TScenegraphDrawCommandBase::GroupCommand);
    EXPECT_EQ(sprite(pRoot, 0).getTargetRectangle().topLeft(), QPoint(1224, 2224) + Offset);
    EXPECT_EQ(sprite(pRoot, 0).getTargetRectangle().topLeft(), QPoint(160, 160)) << "the centre's pixel mid-view";
    // The session camera stays where it was: this view does not move it.
    EXPECT_EQ(pSessionCamera->getPosition(), TWorldMapSubfieldCoordinate(0, 0, 0));
}

TEST_F(WorldMapQuickItemTest, OnlyARealScaleChangeSignalsAndTheFilteringNeverDoes)
{
    addEntry(1224, 2224);
    useSessionSources();
    QSignalSpy Scale(&Item, &worldmap::TWorldMapQuickItem::scaleFactorChanged);
    QSignalSpy Smooth(&Item, &worldmap::TWorldMapQuickItem::smoothTextureFilteringChanged);

    Item.setRenderScaleFactor(1.0f);
    EXPECT_EQ(Scale.count(), 0);
    Item.setProperty("renderScaleFactor", 1.5f);
    EXPECT_EQ(Scale.count(), 1);
    EXPECT_FLOAT_EQ(Item.getOwnCamera()->getScaleFactor(), 1.5f);
    Item.setRenderScaleFactor(1.5f);
    EXPECT_EQ(Scale.count(), 1);

    Item.setProperty("smoothTextureFiltering", true);
    EXPECT_TRUE(Item.isSmoothTextureFiltering());
    EXPECT_EQ(Smooth.count(), 0);
    EXPECT_EQ(Scale.count(), 1);
    EXPECT_TRUE(sprite(Item.getDrawCommand(), 0).isSmooth());
}

} // namespace
