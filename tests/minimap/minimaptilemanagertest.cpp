#include "minimap/minimaptilemanager.h"

#include "input/actions/gameactionremovespriteidentifierfromcache.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "minimap/minimapdiskio.h"
#include "minimap/minimaptilestorage.h"
#include "sprites/types/minimaptilespritesheetidentifier.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <vector>

namespace
{

using norva::input::IGameAction;
using norva::input::TGameActionRemoveSpriteIdentifierFromCache;
using norva::minimap::TMinimapDiskIO;
using norva::minimap::TMinimapTile;
using norva::minimap::TMinimapTileID;
using norva::minimap::TMinimapTileManager;
using norva::minimap::TMinimapTileStorage;
using norva::sprites::TMinimapTileSpritesheetIdentifier;
using norva::worldmap::TWorldMapCoordinate;

// Records load requests; the test answers them through the disk I/O's signals.
class TRecordingDiskIO : public TMinimapDiskIO
{
public:
    TRecordingDiskIO()
        : TMinimapDiskIO(nullptr)
    {
    }
    void startLoadingTile(TMinimapTileID TileID) override { loads.push_back(TileID); }
    void startSavingTile(std::shared_ptr<TMinimapTile>) override {}
    void startLoadingMarkers() override {}
    void startSavingMarkers(std::shared_ptr<norva::protobuf::minimap::MinimapMarkerFileContent>) override {}
    void waitForPendingOperations() override {}

    std::vector<TMinimapTileID> loads;
};

class TOtherIdentifier : public norva::sprites::ISpriteIdentifier
{
public:
    int getIdentifierKind() const override { return AssetSpritesheet; }
    std::unique_ptr<ISpriteIdentifier> clone() const override { return std::make_unique<TOtherIdentifier>(); }
    bool equals(const ISpriteIdentifier&) const override { return true; }
    std::uint32_t hash() const override { return 0; }
};

class MinimapTileManagerTest : public ::testing::Test
{
protected:
    MinimapTileManagerTest()
        : m_pDiskIO(std::make_shared<TRecordingDiskIO>())
        , m_pStorage(std::make_shared<TMinimapTileStorage>())
        , m_Manager(m_pDiskIO, m_pStorage)
    {
        // As the router does: every published action reaches every handler, the publisher too.
        QObject::connect(&m_Manager, &TMinimapTileManager::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction)
                         {
                             m_Published.push_back(pAction);
                             if (m_Routed)
                             {
                                 m_Manager.handleGameAction(pAction);
                             }
                         });
    }

    // The published removals as (origin, kind, scale).
    std::vector<std::tuple<TMinimapTileID, int, float>> removals() const
    {
        std::vector<std::tuple<TMinimapTileID, int, float>> Result;
        for (const auto& pAction : m_Published)
        {
            EXPECT_EQ(pAction->getType(), norva::input::GameActionType::RemoveSpriteIdentifierFromCache);
            const auto& Identifier = dynamic_cast<const TMinimapTileSpritesheetIdentifier&>(
                *static_cast<const TGameActionRemoveSpriteIdentifierFromCache&>(*pAction).getSpriteIdentifier());
            Result.emplace_back(Identifier.getTileOrigin(), Identifier.getImageKind(), Identifier.getScale());
        }
        return Result;
    }

    static TMinimapTile tileWithColor(const TMinimapTileID& Tile, uint8_t Index)
    {
        TMinimapTile Result(Tile);
        Result.setColorIndex(Tile, Index);
        return Result;
    }

    std::shared_ptr<TRecordingDiskIO> m_pDiskIO;
    std::shared_ptr<TMinimapTileStorage> m_pStorage;
    TMinimapTileManager m_Manager;
    std::vector<std::shared_ptr<IGameAction>> m_Published;
    bool m_Routed = true;
};

TEST_F(MinimapTileManagerTest, TilesNotHeldAnywhereAreAskedFromDiskOnceAndCachedWhenTheyArrive)
{
    const TMinimapTileID Tile(5120, 2560, 7);
    EXPECT_EQ(m_Manager.getTile(Tile), nullptr);
    EXPECT_EQ(m_Manager.getTile(Tile), nullptr);
    EXPECT_EQ(m_pDiskIO->loads, std::vector<TMinimapTileID>{Tile});

    emit m_pDiskIO->loadingMinimapTileSucceeded(tileWithColor(Tile, 77));
    EXPECT_EQ(removals(),
              (std::vector<std::tuple<TMinimapTileID, int, float>>{{Tile, 1, 0.03125f}, {Tile, 0, 0.03125f}}));
    const auto pCached = m_Manager.getTile(Tile);
    ASSERT_NE(pCached, nullptr) << "the invalidation it published itself did not remove the new copy";
    EXPECT_EQ(pCached->getColorImage().pixelIndex(0, 0), 77);
    EXPECT_EQ(m_Manager.getTile(Tile), pCached);
    EXPECT_EQ(m_pDiskIO->loads.size(), 1u);
}

TEST_F(MinimapTileManagerTest, AFailedLoadCachesNothingAndTheNextRequestAsksAgain)
{
    const TMinimapTileID Tile(0, 0, 7);
    EXPECT_EQ(m_Manager.getTile(Tile), nullptr);
    emit m_pDiskIO->loadingMinimapTileFailed(Tile);
    EXPECT_EQ(m_Manager.getTile(Tile), nullptr);
    EXPECT_EQ(m_pDiskIO->loads, (std::vector<TMinimapTileID>{Tile, Tile}));
    EXPECT_TRUE(m_Published.empty());
}

TEST_F(MinimapTileManagerTest, TilesOfTheStorageAreCopiedAndAChangeThereInvalidatesTheCopy)
{
    const TWorldMapCoordinate Field(300, 10, 7);
    const TMinimapTileID Tile(256, 0, 7);
    m_pStorage->setFieldData(Field, QColor(255, 255, 255), 5, false, false);

    const auto pFirst = m_Manager.getTile(Tile);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_NE(pFirst, m_pStorage->getTiles().at(Tile)) << "a copy of its own";
    EXPECT_EQ(pFirst->getColorImage().pixelIndex(44, 10), 215);
    EXPECT_TRUE(m_pDiskIO->loads.empty());
    m_Published.clear();

    // The storage's notice of the first update arrives; it invalidates the copy through the router.
    m_pStorage->setFieldData(Field, QColor(255, 0, 0), 5, false, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(removals(),
              (std::vector<std::tuple<TMinimapTileID, int, float>>{{Tile, 1, 0.03125f}, {Tile, 0, 0.03125f}}));
    EXPECT_EQ(pFirst->getColorImage().pixelIndex(44, 10), 215) << "a copy handed out never changes";
    const auto pSecond = m_Manager.getTile(Tile);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_NE(pSecond, pFirst);
    EXPECT_EQ(pSecond->getColorImage().pixelIndex(44, 10), 180);
}

TEST_F(MinimapTileManagerTest, UnchangedStorageTilesPublishNothing)
{
    const auto pTile = std::make_shared<TMinimapTile>(TMinimapTileID(0, 0, 7));
    emit m_pStorage->minimapTileChanged(pTile);
    EXPECT_TRUE(m_Published.empty());
}

TEST_F(MinimapTileManagerTest, OnlyRemovalsOfMinimapTileIdentifiersTouchTheCache)
{
    const TMinimapTileID Tile(512, 512, 7);
    m_Routed = false;
    m_Manager.getTile(Tile);
    emit m_pDiskIO->loadingMinimapTileSucceeded(tileWithColor(Tile, 9));
    const auto pCached = m_Manager.getTile(Tile);
    ASSERT_NE(pCached, nullptr);

    m_Manager.handleGameAction(
        std::make_shared<TGameActionRemoveSpriteIdentifierFromCache>(std::make_unique<TOtherIdentifier>()));
    m_Manager.handleGameAction(std::make_shared<TGameActionRemoveSpriteIdentifierFromCache>(nullptr));
    m_Manager.handleGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::SmartClick));
    m_Manager.handleGameAction(nullptr);
    m_Manager.handleGameAction(std::make_shared<TGameActionRemoveSpriteIdentifierFromCache>(
        std::make_unique<TMinimapTileSpritesheetIdentifier>(TMinimapTileID(0, 512, 7), 0, 0.03125f)));
    EXPECT_EQ(m_Manager.getTile(Tile), pCached);

    // Any kind and scale of the tile's identifier removes it.
    m_Manager.handleGameAction(std::make_shared<TGameActionRemoveSpriteIdentifierFromCache>(
        std::make_unique<TMinimapTileSpritesheetIdentifier>(Tile, 1, 1.0f)));
    EXPECT_EQ(m_Manager.getTile(Tile), nullptr);
    EXPECT_EQ(m_pDiskIO->loads, (std::vector<TMinimapTileID>{Tile, Tile}));
}

} // namespace
