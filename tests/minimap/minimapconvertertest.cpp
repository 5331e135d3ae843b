#include "minimap/minimapconverter.h"
#include "minimap/minimapdiskioasync.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptilestorage.h"

#include "shared/colorpalette.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/messagecapture.h"
#include "support/tempinstallation.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace
{

using norva::minimap::TMinimapConverter;
using norva::minimap::TMinimapDiskIOAsync;
using norva::minimap::TMinimapMarker;
using norva::minimap::TMinimapMarkerStorage;
using norva::minimap::TMinimapTile;
using norva::minimap::TMinimapTileID;
using norva::minimap::TMinimapTileStorage;
using norva::worldmap::TWorldMapCoordinate;

constexpr int FieldsPerTile = 256 * 256;

// The warnings logged so far, one a line.
QString warnings(const norva::test::TMessageCapture& Log)
{
    return Log.messages(QtWarningMsg).join('\n');
}

// The colour and cost of one field in an older client's tile data.
struct TFieldValue
{
    int dx;
    int dy;
    uint8_t color;
    uint8_t cost;
};

// Tile data of FieldsPerTile colour bytes and as many cost bytes; unlisted fields are unexplored
// (colour 0) with no cost seen (254). ColumnOrder puts field (dx, dy) at dx * 256 + dy, else at
// dy * 256 + dx.
std::pair<QByteArray, QByteArray> tileData(const std::vector<TFieldValue>& Fields, bool ColumnOrder)
{
    QByteArray Colors(FieldsPerTile, '\0');
    QByteArray Costs(FieldsPerTile, char(254));
    for (const TFieldValue& Field : Fields)
    {
        const int Index = ColumnOrder ? Field.dx * 256 + Field.dy : Field.dy * 256 + Field.dx;
        Colors[Index] = char(Field.color);
        Costs[Index] = char(Field.cost);
    }
    return {Colors, Costs};
}

struct TAutomapMarker
{
    quint32 x;
    quint32 y;
    quint32 symbol;
    QByteArray text;
};

QByteArray automapFile(const std::vector<TFieldValue>& Fields, const std::vector<TAutomapMarker>* pMarkers)
{
    const auto Data = tileData(Fields, true);
    QByteArray File = Data.first + Data.second;
    if (pMarkers)
    {
        QDataStream Stream(&File, QIODevice::Append);
        Stream.setByteOrder(QDataStream::LittleEndian);
        Stream << quint32(pMarkers->size());
        for (const TAutomapMarker& Marker : *pMarkers)
        {
            Stream << Marker.x << Marker.y << Marker.symbol << quint16(Marker.text.size());
            Stream.writeRawData(Marker.text.constData(), Marker.text.size());
        }
    }
    return File;
}

// A zlib stream (header, deflate data, checksum) of the bytes, Base64-encoded.
QString zlibBase64(const QByteArray& Bytes)
{
    // qCompress puts the size in front of a plain zlib stream.
    return QString::fromLatin1(qCompress(Bytes).mid(4).toBase64());
}

QByteArray exportLine(int X, int Y, int Z, const QString& ColorData, const QString& Waypoints,
                      const QJsonArray& Markers)
{
    QJsonObject Line{
        {"x", X}, {"y", Y}, {"z", Z}, {"colordata", ColorData}, {"waypoints", Waypoints}, {"mapmarkers", Markers}};
    return QJsonDocument(Line).toJson(QJsonDocument::Compact) + "\n";
}

class MinimapConverterTest : public ::testing::Test
{
protected:
    MinimapConverterTest()
        : m_pFileSystem(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
              m_Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()))
        , m_pDiskIO(std::make_shared<TMinimapDiskIOAsync>(m_pFileSystem))
        , m_pTileStorage(std::make_shared<TMinimapTileStorage>())
        , m_pMarkerStorage(std::make_shared<TMinimapMarkerStorage>())
        , m_Converter(m_pTileStorage, m_pMarkerStorage, m_pDiskIO)
    {
    }

    // The tile as a later start reads it from disk; null when its files are missing.
    std::shared_ptr<TMinimapTile> tileOnDisk(const TMinimapTileID& TileID)
    {
        m_pDiskIO->waitForPendingOperations();
        return m_pDiskIO->loadTile(TileID);
    }

    QString automapFolder() const { return m_Installation.path("old/automap"); }

    void writeAutomapFile(const QString& Name, const QByteArray& Content) const
    {
        m_Installation.writeFile("old/automap/" + Name, Content);
    }

    norva::test::TTempInstallation m_Installation;
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pFileSystem;
    std::shared_ptr<TMinimapDiskIOAsync> m_pDiskIO;
    std::shared_ptr<TMinimapTileStorage> m_pTileStorage;
    std::shared_ptr<TMinimapMarkerStorage> m_pMarkerStorage;
    TMinimapConverter m_Converter;
};

TEST(MinimapConverterNames, AutomapBaseNameGivesTheTileOrigin)
{
    struct TCase
    {
        const char* name;
        TMinimapTileID origin;
    } Cases[] = {
        {"12512007.map", TMinimapTileID(32000, 30720, 7)}, {"12512007", TMinimapTileID(32000, 30720, 7)},
        {"00000000.map.bak", TMinimapTileID(0, 0, 0)},     {"12512107.map", TMinimapTileID(32000, 30976, 7)},
        {"1251200.map", TMinimapTileID(0, 0, 0)},          {"125120077.map", TMinimapTileID(0, 0, 0)},
        {"12x12007.map", TMinimapTileID(0, 0, 0)},         {".12512007", TMinimapTileID(0, 0, 0)},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(TMinimapConverter::tileIDFromAutomapFileName(QFileInfo(Case.name)), Case.origin) << Case.name;
}

TEST(MinimapConverterInflate, OnlyACompleteStreamOfOneTileIsAccepted)
{
    QByteArray Tile(FieldsPerTile, '\0');
    for (int Index = 0; Index < FieldsPerTile; ++Index)
        Tile[Index] = char(Index * 7);
    const QByteArray Stream = qCompress(Tile).mid(4);
    EXPECT_EQ(TMinimapConverter::inflateMinimapData(Stream), Tile);

    QByteArray WrongChecksum = Stream;
    WrongChecksum[WrongChecksum.size() - 1] = char(WrongChecksum.back() ^ 0x01);
    struct TCase
    {
        const char* name;
        QByteArray data;
    } Unusable[] = {
        {"one byte short", qCompress(Tile.left(FieldsPerTile - 1)).mid(4)},
        {"one byte long", qCompress(Tile + 'x').mid(4)},
        {"far too long", qCompress(QByteArray(1 << 20, 'a')).mid(4)},
        {"empty", QByteArray()},
        {"not zlib", QByteArray("plain text, not a stream")},
        {"raw deflate without header", Stream.mid(2)},
        {"cut short", Stream.left(Stream.size() / 2)},
        {"wrong checksum", WrongChecksum},
    };
    for (const TCase& Case : Unusable)
        EXPECT_TRUE(TMinimapConverter::inflateMinimapData(Case.data).isEmpty()) << Case.name;
}

TEST_F(MinimapConverterTest, AutomapFolderImportsTilesInColumnOrderAndTheirMarkers)
{
    const std::vector<TAutomapMarker> Markers = {
        {32010, 30730, 0x105, QByteArray("Höhle")},
        {32020, 30740, 3, QByteArray()},
    };
    writeAutomapFile("12512007.map", automapFile({{1, 2, 180, 90}, {255, 0, 12, 255}}, &Markers));
    // Exactly the two tile sections: a tile and no markers.
    writeAutomapFile("12612007.map", automapFile({{0, 0, 5, 1}}, nullptr));

    m_Converter.convertStandaloneClientAutomapFolder(automapFolder());

    const auto pFirst = tileOnDisk(TMinimapTileID(32000, 30720, 7));
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->getColor(TWorldMapCoordinate(32001, 30722, 7)), ::shared::colorFromEightBitIndex(180));
    EXPECT_EQ(pFirst->getWaypointCost(TWorldMapCoordinate(32001, 30722, 7)), 90);
    EXPECT_EQ(pFirst->getColor(TWorldMapCoordinate(32002, 30721, 7)), ::shared::colorFromEightBitIndex(0));
    EXPECT_EQ(pFirst->getColor(TWorldMapCoordinate(32255, 30720, 7)), ::shared::colorFromEightBitIndex(12));
    EXPECT_EQ(pFirst->getWaypointCost(TWorldMapCoordinate(32255, 30720, 7)), 255);
    const auto pSecond = tileOnDisk(TMinimapTileID(32256, 30720, 7));
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pSecond->getColor(TWorldMapCoordinate(32256, 30720, 7)), ::shared::colorFromEightBitIndex(5));

    TMinimapMarker Expected;
    Expected.coordinate = TWorldMapCoordinate(32010, 30730, 7);
    Expected.symbol = 0x05;
    Expected.text = QString::fromUtf8("Höhle");
    Expected.lastModifiedTimestamp = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    ASSERT_EQ(m_pMarkerStorage->getAllMarkers().size(), 2u);
    EXPECT_EQ(*m_pMarkerStorage->getMarker(Expected.coordinate), Expected);
    EXPECT_EQ(m_pMarkerStorage->getMarker(TWorldMapCoordinate(32020, 30740, 7))->text, "");
}

TEST_F(MinimapConverterTest, DamagedAutomapFilesAreSkippedWithTheirWarnings)
{
    const std::vector<TAutomapMarker> Markers = {
        {100, 100, 1, "kept"},
        {200, 200, 2, "cut off inside its text"},
    };
    const QByteArray Complete = automapFile({{3, 3, 40, 1}}, &Markers);
    // The last marker: 4 + 4 + 4 + 2 header bytes and 23 text bytes.
    const int LastMarkerSize = 14 + 23;
    struct TCase
    {
        const char* name;
        QByteArray content;
        const char* warning;
        bool tileWritten;
        size_t markers;
    } Cases[] = {
        {"colours cut", Complete.left(FieldsPerTile - 1), "Failed to read all color data from ", false, 0},
        {"costs cut", Complete.left(2 * FieldsPerTile - 1), "Failed to read all waypointcost data from ", false, 0},
        {"text cut", Complete.left(Complete.size() - 5), "Failed to read all marker data from ", true, 1},
        // Cut inside the numbers in front of the text: the marker is not made up from zeros.
        {"numbers cut", Complete.left(Complete.size() - LastMarkerSize + 6), "Failed to read all marker data from ",
         true, 1},
        {"count cut", Complete.left(2 * FieldsPerTile + 2), nullptr, true, 0},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        norva::test::TTempInstallation Installation;
        auto pFileSystem = std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
        auto pDiskIO = std::make_shared<TMinimapDiskIOAsync>(pFileSystem);
        auto pMarkers = std::make_shared<TMinimapMarkerStorage>();
        TMinimapConverter Converter(m_pTileStorage, pMarkers, pDiskIO);
        Installation.writeFile("automap/00000007.map", Case.content);

        norva::test::TMessageCapture Log;
        Converter.convertStandaloneClientAutomapFolder(Installation.path("automap"));

        if (Case.warning)
        {
            EXPECT_TRUE(warnings(Log).contains(Case.warning)) << warnings(Log).toStdString();
            EXPECT_TRUE(warnings(Log).contains("00000007.map, skipping")) << warnings(Log).toStdString();
        }
        else
        {
            EXPECT_TRUE(warnings(Log).isEmpty()) << warnings(Log).toStdString();
        }
        pDiskIO->waitForPendingOperations();
        EXPECT_EQ(pDiskIO->loadTile(TMinimapTileID(0, 0, 7)) != nullptr, Case.tileWritten);
        ASSERT_EQ(pMarkers->getAllMarkers().size(), Case.markers);
        if (Case.markers == 1)
        {
            EXPECT_EQ(pMarkers->getAllMarkers().front()->text, "kept");
        }
    }
}

TEST_F(MinimapConverterTest, AutomapEntriesOutsideTheFolderOrTheMapAreRefused)
{
    // A link that leads out of the folder is not followed.
    m_Installation.writeFile("elsewhere/12512007.map", automapFile({{1, 1, 9, 9}}, nullptr));
    writeAutomapFile("12612007.map", automapFile({{1, 1, 9, 9}}, nullptr));
    ASSERT_TRUE(QFile::link(m_Installation.path("elsewhere/12512007.map"), automapFolder() + "/12512007.map"));
    // A name whose origin lies beyond the map's last column.
    writeAutomapFile("99900007.map", automapFile({{1, 1, 9, 9}}, nullptr));

    norva::test::TMessageCapture Log;
    m_Converter.convertStandaloneClientAutomapFolder(automapFolder());

    EXPECT_EQ(tileOnDisk(TMinimapTileID(32000, 30720, 7)), nullptr);
    EXPECT_EQ(tileOnDisk(TMinimapTileID(999 * 256, 0, 7)), nullptr);
    EXPECT_NE(tileOnDisk(TMinimapTileID(32256, 30720, 7)), nullptr);
    EXPECT_TRUE(warnings(Log).contains("outside of its folder")) << warnings(Log).toStdString();
    EXPECT_TRUE(warnings(Log).contains("not a minimap tile origin")) << warnings(Log).toStdString();
    EXPECT_EQ(QDir(m_Installation.path("minimap")).entryList(QDir::Files).size(), 2);
}

TEST_F(MinimapConverterTest, ImportFillsTheLiveTileWithoutLosingWhatItExplored)
{
    const TMinimapTileID TileID(256, 512, 7);
    m_pTileStorage->ensureTile(TileID);
    m_pTileStorage->loadingMinimapTileFailed(TileID);
    const TWorldMapCoordinate Explored(300, 600, 7);
    m_pTileStorage->setFieldData(Explored, ::shared::colorFromEightBitIndex(100), 50, false, false);

    writeAutomapFile("00100207.map", automapFile({{44, 88, 20, 30}, {10, 10, 21, 31}}, nullptr));
    m_Converter.convertStandaloneClientAutomapFolder(automapFolder());

    const auto& pLive = m_pTileStorage->getTiles().at(TileID);
    EXPECT_EQ(pLive->getColor(Explored), ::shared::colorFromEightBitIndex(100));
    EXPECT_EQ(pLive->getWaypointCost(Explored), 50);
    EXPECT_EQ(pLive->getColor(TWorldMapCoordinate(266, 522, 7)), ::shared::colorFromEightBitIndex(21));
    EXPECT_EQ(pLive->getWaypointCost(TWorldMapCoordinate(266, 522, 7)), 31);
}

TEST_F(MinimapConverterTest, ImportKeepsWhatTheTileFileOnDiskAlreadyHolds)
{
    const TMinimapTileID TileID(0, 256, 6);
    auto pExisting = std::make_shared<TMinimapTile>(TileID);
    pExisting->setColorIndex(TWorldMapCoordinate(5, 261, 6), 77);
    pExisting->setWaypointCost(TWorldMapCoordinate(5, 261, 6), 40, false);
    m_pDiskIO->startSavingTile(pExisting);

    // The import has another value at the explored field and a field the file does not know.
    writeAutomapFile("00000106.map", automapFile({{5, 5, 1, 1}, {6, 5, 2, 2}}, nullptr));
    m_Converter.convertStandaloneClientAutomapFolder(automapFolder());

    const auto pOnDisk = tileOnDisk(TileID);
    ASSERT_NE(pOnDisk, nullptr);
    EXPECT_EQ(pOnDisk->getColor(TWorldMapCoordinate(5, 261, 6)), ::shared::colorFromEightBitIndex(77));
    EXPECT_EQ(pOnDisk->getWaypointCost(TWorldMapCoordinate(5, 261, 6)), 40);
    EXPECT_EQ(pOnDisk->getColor(TWorldMapCoordinate(6, 261, 6)), ::shared::colorFromEightBitIndex(2));
}

TEST_F(MinimapConverterTest, ExportLinesImportTilesInRowOrderAndMarkersEvenOfUnusableTiles)
{
    const auto Data = tileData({{1, 2, 150, 60}, {200, 0, 10, 255}}, false);
    const QJsonArray Markers{
        QJsonObject{{"x", 32100}, {"y", 32200}, {"z", 7}, {"type", 258}, {"description", "Tempel"}},
        QJsonObject{{"x", 1}, {"y", 2}, {"z", 3}, {"type", 1}},
        QJsonObject{{"x", "1"}, {"y", 2}, {"z", 3}, {"type", 1}, {"description", "x is text"}},
    };
    const QJsonArray ShortTileMarkers{
        QJsonObject{{"x", 500}, {"y", 600}, {"z", 8}, {"type", 4}, {"description", "from a short tile"}},
    };
    QByteArray Export;
    Export += exportLine(32000, 31744, 7, zlibBase64(Data.first), zlibBase64(Data.second), Markers);
    Export += "not json at all\n";
    Export += "[1, 2, 3]\n";
    Export += exportLine(256, 256, 8, zlibBase64(Data.first.left(FieldsPerTile - 1)), zlibBase64(Data.second),
                         ShortTileMarkers);
    // An origin that is no tile origin would only leave a file nothing ever reads.
    Export += exportLine(100, 0, 7, zlibBase64(Data.first), zlibBase64(Data.second), QJsonArray());
    m_Installation.writeFile("old/minimap.json", Export);

    norva::test::TMessageCapture Log;
    m_Converter.convertFlashClientMinimapExportFile(m_Installation.path("old/minimap.json"));

    const auto pTile = tileOnDisk(TMinimapTileID(32000, 31744, 7));
    ASSERT_NE(pTile, nullptr);
    EXPECT_EQ(pTile->getColor(TWorldMapCoordinate(32001, 31746, 7)), ::shared::colorFromEightBitIndex(150));
    EXPECT_EQ(pTile->getWaypointCost(TWorldMapCoordinate(32001, 31746, 7)), 60);
    EXPECT_EQ(pTile->getWaypointCost(TWorldMapCoordinate(32200, 31744, 7)), 255);
    EXPECT_EQ(tileOnDisk(TMinimapTileID(256, 256, 8)), nullptr);
    EXPECT_EQ(tileOnDisk(TMinimapTileID(100, 0, 7)), nullptr);
    EXPECT_TRUE(warnings(Log).contains("Minimap data did not decompress into expected size: 65535"))
        << warnings(Log).toStdString();

    ASSERT_EQ(m_pMarkerStorage->getAllMarkers().size(), 2u);
    const auto pTemple = m_pMarkerStorage->getMarker(TWorldMapCoordinate(32100, 32200, 7));
    ASSERT_NE(pTemple, nullptr);
    EXPECT_EQ(pTemple->symbol, 2);
    EXPECT_EQ(pTemple->text, "Tempel");
    EXPECT_EQ(pTemple->lastModifiedTimestamp, QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
    EXPECT_NE(m_pMarkerStorage->getMarker(TWorldMapCoordinate(500, 600, 8)), nullptr);
}

TEST_F(MinimapConverterTest, MissingSourcesImportNothing)
{
    norva::test::TMessageCapture Log;
    m_Converter.convertFlashClientMinimapExportFile(m_Installation.path("old/none.json"));
    m_Converter.convertStandaloneClientAutomapFolder(m_Installation.path("old/none"));
    EXPECT_TRUE(warnings(Log).contains("Failed to open ")) << warnings(Log).toStdString();
    EXPECT_TRUE(m_pMarkerStorage->getAllMarkers().empty());
    EXPECT_TRUE(QDir(m_Installation.path("minimap")).entryList(QDir::Files).isEmpty());
}

} // namespace
