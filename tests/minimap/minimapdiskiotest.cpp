#include "minimap/minimapdiskioasync.h"

#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/messagecapture.h"
#include "support/tempinstallation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>

namespace
{

using norva::minimap::TMinimapDiskIOAsync;
using norva::minimap::TMinimapTile;
using norva::minimap::TMinimapTileID;
using norva::worldmap::TWorldMapCoordinate;

class MinimapDiskIOTest : public ::testing::Test
{
protected:
    MinimapDiskIOTest()
        : m_pFileSystem(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
              m_Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()))
        , m_DiskIO(m_pFileSystem)
    {
    }

    QString colorPath(const TMinimapTileID& Tile) const
    {
        return m_Installation.path(
            QStringLiteral("minimap/Minimap_Color_%1_%2_%3.png").arg(Tile.getX()).arg(Tile.getY()).arg(Tile.getZ()));
    }
    QString costPath(const TMinimapTileID& Tile) const
    {
        return m_Installation.path(QStringLiteral("minimap/Minimap_WaypointCost_%1_%2_%3.png")
                                       .arg(Tile.getX())
                                       .arg(Tile.getY())
                                       .arg(Tile.getZ()));
    }

    static std::shared_ptr<TMinimapTile> changedTile(const TMinimapTileID& Tile, uint8_t Seed)
    {
        auto pTile = std::make_shared<TMinimapTile>(Tile);
        for (int X = 0; X < 256; X += 17)
        {
            const TWorldMapCoordinate Field(Tile.getX() + X, Tile.getY() + X / 2, Tile.getZ());
            pTile->setColorIndex(Field, uint8_t(Seed + X % 200));
            pTile->setWaypointCost(Field, uint8_t(X), X % 3 == 0);
        }
        return pTile;
    }

    // Loads through the signals, as the GUI thread sees them.
    std::pair<std::shared_ptr<TMinimapTile>, bool> load(const TMinimapTileID& Tile)
    {
        QSignalSpy Succeeded(&m_DiskIO, &TMinimapDiskIOAsync::loadingMinimapTileSucceeded);
        QSignalSpy Failed(&m_DiskIO, &TMinimapDiskIOAsync::loadingMinimapTileFailed);
        m_DiskIO.startLoadingTile(Tile);
        const QDeadlineTimer Deadline(10000);
        while (Succeeded.count() + Failed.count() == 0 && !Deadline.hasExpired())
        {
            Succeeded.wait(20);
        }
        if (Succeeded.count() == 1)
        {
            return {std::make_shared<TMinimapTile>(Succeeded.at(0).at(0).value<TMinimapTile>()), false};
        }
        EXPECT_EQ(Failed.count(), 1);
        if (Failed.count() == 1)
        {
            EXPECT_EQ(Failed.at(0).at(0).value<TMinimapTileID>(), Tile);
        }
        return {nullptr, Failed.count() == 1};
    }

    norva::test::TTempInstallation m_Installation;
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pFileSystem;
    TMinimapDiskIOAsync m_DiskIO;
};

TEST_F(MinimapDiskIOTest, SavedTilesLoadBackAsPalettePngsNamedByTheirOrigin)
{
    qRegisterMetaType<TMinimapTile>("TMinimapTile");
    const TMinimapTileID Tile(32000, 30720, 7);
    const auto pSaved = changedTile(Tile, 3);
    m_DiskIO.startSavingTile(pSaved);
    m_DiskIO.waitForPendingOperations();
    EXPECT_EQ(norva::minimap::minimapColorFileName(Tile), QStringLiteral("Minimap_Color_32000_30720_7.png"));
    ASSERT_TRUE(QFileInfo::exists(colorPath(Tile)));
    ASSERT_TRUE(QFileInfo::exists(costPath(Tile)));
    EXPECT_EQ(QImage(colorPath(Tile)).colorTable(), TMinimapTile::colorPalette()) << "viewable as a palette image";
    EXPECT_EQ(QImage(costPath(Tile)).colorTable(), TMinimapTile::waypointPalette());

    const auto [pLoaded, Failed] = load(Tile);
    ASSERT_NE(pLoaded, nullptr);
    EXPECT_FALSE(Failed);
    EXPECT_EQ(pLoaded->getTileID(), Tile);
    EXPECT_TRUE(pLoaded->isLoaded());
    EXPECT_FALSE(pLoaded->isChanged());
    EXPECT_EQ(pLoaded->getColorImage(), pSaved->getColorImage());
    EXPECT_EQ(pLoaded->getWaypointCostImage(), pSaved->getWaypointCostImage());
    EXPECT_EQ(pLoaded->getWaypointCost(TWorldMapCoordinate(32017, 30728, 7)), 17);
}

TEST_F(MinimapDiskIOTest, TilesWithoutBothUsableFilesFailToLoad)
{
    const TMinimapTileID Missing(0, 0, 7);
    EXPECT_TRUE(load(Missing).second);

    const TMinimapTileID OnlyColor(256, 0, 7);
    m_DiskIO.saveTile(changedTile(OnlyColor, 1));
    QFile::remove(costPath(OnlyColor));
    EXPECT_TRUE(load(OnlyColor).second);

    const TMinimapTileID Garbage(512, 0, 7);
    m_DiskIO.saveTile(changedTile(Garbage, 1));
    m_Installation.writeFile(QStringLiteral("minimap/Minimap_WaypointCost_512_0_7.png"), "not a picture");
    EXPECT_TRUE(load(Garbage).second);

    // A picture of another size would let later writes run past its end, and one that declares a
    // huge size would cost its memory: refused undecoded, and logged.
    const TMinimapTileID WrongSize(768, 0, 7);
    m_DiskIO.saveTile(changedTile(WrongSize, 1));
    QImage Small(16, 16, QImage::Format_RGB32);
    Small.fill(Qt::red);
    ASSERT_TRUE(Small.save(colorPath(WrongSize), "PNG"));
    {
        norva::test::TMessageCapture Log;
        EXPECT_TRUE(load(WrongSize).second);
        ASSERT_EQ(Log.messages(QtWarningMsg).size(), 1);
        EXPECT_TRUE(Log.messages(QtWarningMsg).front().contains("declares 16 x 16 pixels"))
            << Log.messages(QtWarningMsg).front().toStdString();
    }

    // One of the tile's size but not of a palette is refused once decoded.
    const TMinimapTileID WrongShape(1024, 0, 7);
    m_DiskIO.saveTile(changedTile(WrongShape, 1));
    QImage Colours(256, 256, QImage::Format_RGB32);
    Colours.fill(Qt::red);
    ASSERT_TRUE(Colours.save(colorPath(WrongShape), "PNG"));
    norva::test::TMessageCapture Log;
    EXPECT_TRUE(load(WrongShape).second);
    ASSERT_EQ(Log.messages(QtWarningMsg).size(), 1);
    EXPECT_TRUE(
        Log.messages(QtWarningMsg).front().startsWith("Failed to load minimap tile at coordinate 1024 , 0 , 7 due to:"))
        << Log.messages(QtWarningMsg).front().toStdString();
}

TEST_F(MinimapDiskIOTest, ALoadStillRunningWhenTheDiskIOGoesReportsNothing)
{
    const TMinimapTileID Tile(0, 0, 7);
    m_DiskIO.saveTile(changedTile(Tile, 3));
    int Reports = 0;
    {
        TMinimapDiskIOAsync Leaving(m_pFileSystem);
        QObject::connect(&Leaving, &TMinimapDiskIOAsync::loadingMinimapTileSucceeded, [&Reports] { ++Reports; });
        QObject::connect(&Leaving, &TMinimapDiskIOAsync::loadingMinimapTileFailed, [&Reports] { ++Reports; });
        Leaving.startLoadingTile(Tile);
        Leaving.startLoadingTile(TMinimapTileID(256, 0, 7));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(Reports, 0);
    // The same load on a disk IO that stays reports once.
    EXPECT_NE(load(Tile).first, nullptr);
}

TEST_F(MinimapDiskIOTest, OnlyChangedTilesAreWritten)
{
    const TMinimapTileID Tile(0, 256, 6);
    m_DiskIO.startSavingTile(std::make_shared<TMinimapTile>(Tile));
    m_DiskIO.startSavingTile(std::make_shared<TMinimapTile>(Tile, TMinimapTile(Tile).getColorImage(),
                                                            TMinimapTile(Tile).getWaypointCostImage()));
    m_DiskIO.waitForPendingOperations();
    EXPECT_FALSE(QFileInfo::exists(colorPath(Tile)));
    EXPECT_FALSE(QFileInfo::exists(costPath(Tile)));
}

TEST_F(MinimapDiskIOTest, AFailedColourWriteIsLoggedAndLeavesTheCostFile)
{
    const TMinimapTileID Tile(1024, 1024, 8);
    m_DiskIO.saveTile(changedTile(Tile, 1));
    const QByteArray CostBefore =
        m_Installation.readFile(QStringLiteral("minimap/Minimap_WaypointCost_1024_1024_8.png"));
    ASSERT_FALSE(CostBefore.isEmpty());
    // A folder in the colour file's place cannot be replaced by a file.
    QFile::remove(colorPath(Tile));
    ASSERT_TRUE(QDir().mkpath(colorPath(Tile)));

    norva::test::TMessageCapture Log;
    m_DiskIO.startSavingTile(changedTile(Tile, 90));
    m_DiskIO.waitForPendingOperations();
    ASSERT_EQ(Log.messages(QtWarningMsg).size(), 1);
    EXPECT_TRUE(
        Log.messages(QtWarningMsg).front().startsWith("Failed to write minimap tile at coordinate 1024 , 1024 , 8"))
        << Log.messages(QtWarningMsg).front().toStdString();
    EXPECT_TRUE(Log.messages(QtWarningMsg).front().contains("to disk due to:"));
    EXPECT_EQ(m_Installation.readFile(QStringLiteral("minimap/Minimap_WaypointCost_1024_1024_8.png")), CostBefore);
}

TEST_F(MinimapDiskIOTest, WaitingFinishesEverySaveSubmittedBeforeAndLoadsSeeEarlierSaves)
{
    std::vector<std::shared_ptr<TMinimapTile>> Tiles;
    for (int Index = 0; Index < 12; ++Index)
    {
        Tiles.push_back(changedTile(TMinimapTileID(Index * 256, 0, 7), uint8_t(Index)));
        m_DiskIO.startSavingTile(Tiles.back());
    }
    // Queued behind the saves on the single worker.
    const auto [pLoaded, Failed] = load(TMinimapTileID(11 * 256, 0, 7));
    ASSERT_NE(pLoaded, nullptr);
    EXPECT_EQ(pLoaded->getColorImage(), Tiles.back()->getColorImage());

    m_DiskIO.waitForPendingOperations();
    for (const auto& pTile : Tiles)
    {
        EXPECT_TRUE(QFileInfo::exists(colorPath(pTile->getTileID())));
        EXPECT_TRUE(QFileInfo::exists(costPath(pTile->getTileID())));
    }
}

TEST_F(MinimapDiskIOTest, MarkersFileRoundTripsAndAMissingFileGivesAnEmptyContent)
{
    using norva::protobuf::minimap::MinimapMarkerFileContent;
    QSignalSpy Loaded(&m_DiskIO, &TMinimapDiskIOAsync::loadingMinimapMarkersSucceeded);
    m_DiskIO.startLoadingMarkers();
    ASSERT_TRUE(Loaded.wait(10000));
    EXPECT_EQ(Loaded.at(0).at(0).value<MinimapMarkerFileContent>().markers_size(), 0);

    auto pContent = std::make_shared<MinimapMarkerFileContent>();
    auto* pMarker = pContent->add_markers();
    pMarker->mutable_coordinate()->set_x(32000);
    pMarker->mutable_coordinate()->set_y(31000);
    pMarker->mutable_coordinate()->set_z(7);
    pMarker->set_symbol(3);
    pMarker->set_text(QStringLiteral("Höhle \u6d1e\u7a9f").toStdString());
    pMarker->set_last_modified_timestamp(1700000000123);
    m_DiskIO.startSavingMarkers(pContent);
    m_DiskIO.waitForPendingOperations();
    const QByteArray Written = m_Installation.readFile(QStringLiteral("minimap/minimapmarkers.bin"));
    EXPECT_EQ(Written, QByteArray::fromStdString(pContent->SerializeAsString())) << "the bytes and nothing else";

    m_DiskIO.startLoadingMarkers();
    ASSERT_TRUE(Loaded.wait(10000));
    const auto Read = Loaded.at(1).at(0).value<MinimapMarkerFileContent>();
    ASSERT_EQ(Read.markers_size(), 1);
    EXPECT_EQ(Read.markers(0).coordinate().x(), 32000u);
    EXPECT_EQ(QString::fromStdString(Read.markers(0).text()), QStringLiteral("Höhle \u6d1e\u7a9f"));
    EXPECT_EQ(Read.markers(0).last_modified_timestamp(), 1700000000123);
}

TEST_F(MinimapDiskIOTest, DamagedMarkersFilesGiveWhatParsedAndFailedWritesAreLogged)
{
    using norva::protobuf::minimap::MinimapMarkerFileContent;
    MinimapMarkerFileContent Content;
    Content.add_markers()->set_symbol(1);
    Content.add_markers()->set_symbol(2);
    QByteArray Bytes = QByteArray::fromStdString(Content.SerializeAsString());
    // A third marker that claims more bytes than the file has.
    Bytes.append("\x0a\x7f\x10", 3);
    m_Installation.writeFile(QStringLiteral("minimap/minimapmarkers.bin"), Bytes);
    const auto pRead = m_DiskIO.loadMarkers();
    ASSERT_NE(pRead, nullptr);
    ASSERT_GE(pRead->markers_size(), 2);
    EXPECT_EQ(pRead->markers(0).symbol(), 1u);
    EXPECT_EQ(pRead->markers(1).symbol(), 2u);

    QFile::remove(m_Installation.path(QStringLiteral("minimap/minimapmarkers.bin")));
    ASSERT_TRUE(QDir().mkpath(m_Installation.path(QStringLiteral("minimap/minimapmarkers.bin"))));
    norva::test::TMessageCapture Log;
    m_DiskIO.startSavingMarkers(std::make_shared<MinimapMarkerFileContent>(Content));
    m_DiskIO.waitForPendingOperations();
    ASSERT_EQ(Log.messages(QtWarningMsg).size(), 1);
    EXPECT_TRUE(Log.messages(QtWarningMsg).front().startsWith("Failed to write minimap markers to disk due to:"))
        << Log.messages(QtWarningMsg).front().toStdString();
}

} // namespace
