#include "minimap/minimaptilestorage.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <vector>

namespace
{

using norva::minimap::TMinimapTile;
using norva::minimap::TMinimapTileID;
using norva::minimap::TMinimapTileStorage;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapExtent;

// Records the storage's requests to the disk, in order.
class MinimapTileStorageTest : public ::testing::Test
{
protected:
    MinimapTileStorageTest()
    {
        QObject::connect(&m_Storage, &TMinimapTileStorage::startLoadingMinimapTileFromDisk,
                         [this](TMinimapTileID TileID) { m_LoadRequests.push_back(TileID); });
        QObject::connect(&m_Storage, &TMinimapTileStorage::startSavingMinimapTileToDisk,
                         [this](std::shared_ptr<TMinimapTile> pTile) { m_Saved.push_back(pTile); });
    }

    // Answers every load request so far as "no file": the tiles become loaded.
    void answerAllLoadsWithoutFile()
    {
        for (const TMinimapTileID& TileID : m_LoadRequests)
        {
            m_Storage.loadingMinimapTileFailed(TileID);
        }
    }

    std::vector<TMinimapTileID> heldTiles() const
    {
        std::vector<TMinimapTileID> Held;
        for (const auto& Entry : m_Storage.getTiles())
        {
            Held.push_back(Entry.first);
        }
        return Held;
    }

    std::vector<TMinimapTileID> savedTiles() const
    {
        std::vector<TMinimapTileID> Saved;
        for (const auto& pTile : m_Saved)
        {
            Saved.push_back(pTile->getTileID());
        }
        return Saved;
    }

    TMinimapTileStorage m_Storage;
    std::vector<TMinimapTileID> m_LoadRequests;
    std::vector<std::shared_ptr<TMinimapTile>> m_Saved;
};

TEST_F(MinimapTileStorageTest, FieldUpdatesFillTilesCostsAndBlockedFieldsAndAreNoticedOncePerTile)
{
    QSignalSpy Changed(&m_Storage, &TMinimapTileStorage::minimapTileChanged);
    const TWorldMapCoordinate Field(32100, 31000, 7);
    m_Storage.setFieldData(Field, QColor(255, 255, 255), 90, false, true);
    m_Storage.setFieldData(TWorldMapCoordinate(32101, 31000, 7), QColor(255, 0, 0), 255, false, false);
    m_Storage.setFieldData(TWorldMapCoordinate(32102, 31000, 7), QColor(255, 0, 0), 40, true, true);
    // Another floor gets its own tile.
    m_Storage.setFieldData(TWorldMapCoordinate(32100, 31000, 6), QColor(255, 0, 0), 1, false, false);

    const TMinimapTileID Tile(32000, 30976, 7);
    EXPECT_EQ(m_LoadRequests, (std::vector<TMinimapTileID>{Tile, TMinimapTileID(32000, 30976, 6)}));
    const std::shared_ptr<TMinimapTile> pTile = m_Storage.getTiles().at(Tile);
    EXPECT_EQ(pTile->getColorImage().pixelIndex(100, 24), 215);
    EXPECT_EQ(pTile->getWaypointCost(Field), 90);
    EXPECT_EQ(m_Storage.getWaypointCostMap().getWaypointCost(Field), 90);
    EXPECT_EQ(m_Storage.getWaypointCostMap().getWaypointCost(TWorldMapCoordinate(32101, 31000, 7)), 255)
        << "the cost map takes the cost as reported";
    EXPECT_EQ(pTile->getWaypointCost(TWorldMapCoordinate(32101, 31000, 7)), 250) << "the tile caps it";
    EXPECT_EQ(m_Storage.getWaypointCostMap().getWaypointCost(TWorldMapCoordinate(32102, 31000, 7)), 255);
    EXPECT_EQ(m_Storage.getWaypointCostMap().getWaypointCost(TWorldMapCoordinate(32103, 31000, 7)), 254);
    EXPECT_EQ(m_Storage.getWaypointCostMap().getWaypointCost(TWorldMapCoordinate(100, 100, 7)), 254)
        << "no record covers it";
    EXPECT_EQ(m_Storage.getPathBlockedFields(),
              (std::set<TWorldMapCoordinate>{Field, TWorldMapCoordinate(32102, 31000, 7)}));

    EXPECT_EQ(Changed.count(), 0) << "notices wait for the next event-loop turn";
    QCoreApplication::processEvents();
    ASSERT_EQ(Changed.count(), 2);
    EXPECT_EQ(Changed.at(0).at(0).value<std::shared_ptr<TMinimapTile>>()->getTileID(), TMinimapTileID(32000, 30976, 6))
        << "in coordinate order";
    EXPECT_EQ(Changed.at(1).at(0).value<std::shared_ptr<TMinimapTile>>(), pTile);

    m_Storage.setFieldData(Field, QColor(255, 255, 255), 90, false, false);
    EXPECT_TRUE(m_Storage.getPathBlockedFields().count(Field) == 0) << "a field no longer blocked is erased";
    QCoreApplication::processEvents();
    EXPECT_EQ(Changed.count(), 3);
}

TEST_F(MinimapTileStorageTest, LoadResultsMergeOrMarkTheHeldTileAndLateResultsAreIgnored)
{
    const TMinimapTileID Tile(256, 512, 7);
    m_Storage.setFieldData(TWorldMapCoordinate(256, 512, 7), QColor(255, 255, 255), 7, false, false);
    QCoreApplication::processEvents();
    QSignalSpy Changed(&m_Storage, &TMinimapTileStorage::minimapTileChanged);

    TMinimapTile Disk(Tile);
    Disk.setColorIndex(TWorldMapCoordinate(256, 512, 7), 1);
    Disk.setColorIndex(TWorldMapCoordinate(257, 512, 7), 2);
    Disk.setWaypointCost(TWorldMapCoordinate(257, 512, 7), 60, false);
    m_Storage.loadingMinimapTileSucceeded(TMinimapTile(Tile, Disk.getColorImage(), Disk.getWaypointCostImage()));

    const std::shared_ptr<TMinimapTile> pTile = m_Storage.getTiles().at(Tile);
    EXPECT_TRUE(pTile->isLoaded());
    EXPECT_EQ(pTile->getColorImage().pixelIndex(0, 0), 215);
    EXPECT_EQ(pTile->getColorImage().pixelIndex(1, 0), 2);
    EXPECT_EQ(m_Storage.getWaypointCostMap().getWaypointCost(TWorldMapCoordinate(257, 512, 7)), 60)
        << "the merged costs reach the path finder";
    EXPECT_EQ(m_Storage.getWaypointCostMap().getWaypointCost(TWorldMapCoordinate(256, 512, 7)), 7);
    QCoreApplication::processEvents();
    EXPECT_EQ(Changed.count(), 1);

    m_Storage.ensureTile(TMinimapTileID(0, 0, 7));
    EXPECT_FALSE(m_Storage.getTiles().at(TMinimapTileID(0, 0, 7))->isLoaded());
    m_Storage.loadingMinimapTileFailed(TMinimapTileID(0, 0, 7));
    EXPECT_TRUE(m_Storage.getTiles().at(TMinimapTileID(0, 0, 7))->isLoaded());

    // Answers for tiles the storage does not hold (dropped by a reload) change nothing.
    const size_t Held = m_Storage.getTiles().size();
    EXPECT_NO_THROW(m_Storage.loadingMinimapTileSucceeded(TMinimapTile(TMinimapTileID(2560, 0, 7))));
    EXPECT_NO_THROW(m_Storage.loadingMinimapTileFailed(TMinimapTileID(2560, 0, 7)));
    EXPECT_EQ(m_Storage.getTiles().size(), Held);

    try
    {
        m_Storage.updateWaypointCostsOfTile(TMinimapTileID(2560, 0, 7));
        FAIL() << "expected std::out_of_range";
    }
    catch (const std::out_of_range& Error)
    {
        EXPECT_STREQ(Error.what(), "invalid map<K, T> key");
    }
}

TEST_F(MinimapTileStorageTest, VisibleAreaRequestsTilesRowByRowAndUnloadsOnlyBeyondTheMargin)
{
    m_Storage.setCurrentFloor(7);
    m_Storage.setVisibleArea(TWorldMapCoordinate(400, 300, 7), TWorldMapExtent(200, 300, 1));
    EXPECT_EQ(m_LoadRequests,
              (std::vector<TMinimapTileID>{{256, 256, 7}, {512, 256, 7}, {256, 512, 7}, {512, 512, 7}}));
    answerAllLoadsWithoutFile();
    for (const auto& Entry : m_Storage.getTiles())
    {
        m_Storage.setFieldData(Entry.first, QColor(255, 255, 255), 1, false, false);
    }

    m_LoadRequests.clear();
    m_Storage.setVisibleArea(TWorldMapCoordinate(401, 300, 7), TWorldMapExtent(200, 300, 1));
    EXPECT_TRUE(m_Saved.empty()) << "one field of movement unloads nothing";
    EXPECT_TRUE(m_LoadRequests.empty());

    // The left column ends at x 511; the grown area now starts at 640 - 128 = 512.
    m_Storage.setVisibleArea(TWorldMapCoordinate(640, 300, 7), TWorldMapExtent(200, 300, 1));
    EXPECT_EQ(savedTiles(), (std::vector<TMinimapTileID>{{256, 256, 7}, {256, 512, 7}}));
    EXPECT_TRUE(m_Saved.front()->isChanged());
    EXPECT_EQ(m_LoadRequests, (std::vector<TMinimapTileID>{{768, 256, 7}, {768, 512, 7}}));
    EXPECT_EQ(m_Storage.getWaypointCostMap().getWaypointCost(TWorldMapCoordinate(256, 256, 7)), 254)
        << "the costs of unloaded tiles are gone";
    EXPECT_EQ(m_Storage.getWaypointCostMap().getWaypointCost(TWorldMapCoordinate(512, 256, 7)), 1);

    // The new tiles wait for their files and stay even far outside.
    m_Saved.clear();
    m_Storage.setVisibleArea(TWorldMapCoordinate(5000, 5000, 7), TWorldMapExtent(10, 10, 1));
    EXPECT_EQ(savedTiles(), (std::vector<TMinimapTileID>{{512, 256, 7}, {512, 512, 7}}));
    EXPECT_EQ(heldTiles(), (std::vector<TMinimapTileID>{{768, 256, 7}, {768, 512, 7}, {4864, 4864, 7}}));
}

TEST_F(MinimapTileStorageTest, UnloadingKeepsOverlappingTilesOfTheAreaFloorAndTheCurrentFloorOnly)
{
    m_Storage.setCurrentFloor(7);
    for (const TMinimapTileID& Tile :
         std::vector<TMinimapTileID>{{0, 0, 5}, {0, 0, 6}, {0, 0, 7}, {256, 0, 6}, {0, 256, 7}})
    {
        m_Storage.ensureTile(Tile);
    }
    answerAllLoadsWithoutFile();
    m_Storage.unloadTilesOutside(TWorldMapCoordinate(100, 100, 6), TWorldMapExtent(156, 100, 1));
    EXPECT_EQ(heldTiles(), (std::vector<TMinimapTileID>{{0, 0, 6}, {0, 0, 7}}))
        << "floor 5 is neither; (256, 0) and (0, 256) do not overlap";
    EXPECT_EQ(savedTiles(), (std::vector<TMinimapTileID>{{0, 0, 5}, {0, 256, 7}, {256, 0, 6}}))
        << "loaded tiles are handed over changed or not; the disk I/O skips unchanged ones";
}

TEST_F(MinimapTileStorageTest, SaveAllHandsOverLoadedTilesAndKeepsThoseWaitingForFiles)
{
    m_Storage.setFieldData(TWorldMapCoordinate(10, 10, 7), QColor(255, 255, 255), 5, false, false);
    m_Storage.setFieldData(TWorldMapCoordinate(300, 10, 7), QColor(255, 255, 255), 5, false, false);
    m_Storage.loadingMinimapTileFailed(TMinimapTileID(0, 0, 7));
    m_Storage.saveAllTilesToDisk();
    EXPECT_EQ(savedTiles(), (std::vector<TMinimapTileID>{{0, 0, 7}}));
    EXPECT_EQ(heldTiles(), (std::vector<TMinimapTileID>{{256, 0, 7}}));
    EXPECT_EQ(m_Storage.getWaypointCostMap().getWaypointCost(TWorldMapCoordinate(10, 10, 7)), 254);
    EXPECT_EQ(m_Storage.getWaypointCostMap().getWaypointCost(TWorldMapCoordinate(300, 10, 7)), 5);
}

TEST_F(MinimapTileStorageTest, ReloadDropsEverythingUnsavedAndRequestsTheAreaColumnByColumn)
{
    m_Storage.setFieldData(TWorldMapCoordinate(10, 10, 7), QColor(255, 255, 255), 5, false, false);
    answerAllLoadsWithoutFile();
    QSignalSpy Changed(&m_Storage, &TMinimapTileStorage::minimapTileChanged);
    m_LoadRequests.clear();

    m_Storage.reloadArea(TWorldMapCoordinate(300, 300, 7), TWorldMapCoordinate(600, 600, 7));
    EXPECT_EQ(m_LoadRequests, (std::vector<TMinimapTileID>{{256, 256, 7},
                                                           {256, 512, 7},
                                                           {256, 768, 7},
                                                           {512, 256, 7},
                                                           {512, 512, 7},
                                                           {512, 768, 7},
                                                           {768, 256, 7},
                                                           {768, 512, 7},
                                                           {768, 768, 7}}));
    EXPECT_EQ(m_Storage.getTiles().size(), 9u);
    EXPECT_TRUE(m_Saved.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(Changed.count(), 0) << "pending notices were dropped with the tiles";
}

TEST(MinimapTileStorageLifetimeTest, DestructionSendsPendingNotices)
{
    std::vector<TMinimapTileID> Noticed;
    {
        TMinimapTileStorage Storage;
        QObject::connect(&Storage, &TMinimapTileStorage::minimapTileChanged,
                         [&](std::shared_ptr<TMinimapTile> pTile) { Noticed.push_back(pTile->getTileID()); });
        Storage.setFieldData(TWorldMapCoordinate(1, 1, 7), QColor(255, 255, 255), 5, false, false);
    }
    EXPECT_EQ(Noticed, (std::vector<TMinimapTileID>{{0, 0, 7}}));
}

} // namespace
