#include "minimap/minimapmarkerstorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

namespace
{

using norva::minimap::TMinimapMarker;
using norva::minimap::TMinimapMarkerStorage;
using norva::protobuf::minimap::MinimapMarkerFileContent;
using norva::worldmap::TWorldMapCoordinate;

TMinimapMarker makeMarker(TWorldMapCoordinate Coordinate, uint8_t Symbol, const QString& Text,
                          qint64 MillisecondsSinceEpoch = 1700000000123)
{
    TMinimapMarker Marker;
    Marker.coordinate = Coordinate;
    Marker.symbol = Symbol;
    Marker.text = Text;
    Marker.lastModifiedTimestamp = QDateTime::fromMSecsSinceEpoch(MillisecondsSinceEpoch);
    return Marker;
}

// The storage wired as the game client wires it: its delayed callback through a 0 ms single-shot
// timer, its saves recorded as the serialised bytes the disk I/O would write.
class MinimapMarkerStorageTest : public ::testing::Test
{
protected:
    MinimapMarkerStorageTest()
    {
        m_Timer.setSingleShot(true);
        m_Timer.setInterval(0);
        QObject::connect(&m_Storage, &TMinimapMarkerStorage::requestDelayedCallback, &m_Timer,
                         qOverload<>(&QTimer::start));
        QObject::connect(&m_Timer, &QTimer::timeout, &m_Storage, &TMinimapMarkerStorage::onDelayedCallback);
        QObject::connect(&m_Storage, &TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk,
                         [this](std::shared_ptr<MinimapMarkerFileContent> pContent)
                         { m_Writes.push_back(pContent->SerializeAsString()); });
    }

    // Lets the timer fire and the storage save.
    void runEventLoopTurns()
    {
        for (int Turn = 0; Turn < 3; ++Turn)
            QCoreApplication::processEvents();
    }

    // Loads one written file into a fresh storage, as a restart would.
    std::vector<std::shared_ptr<TMinimapMarker>> reload(const std::string& Bytes)
    {
        MinimapMarkerFileContent Content;
        EXPECT_TRUE(Content.ParseFromString(Bytes));
        TMinimapMarkerStorage Restarted;
        Restarted.setMarkersFromMinimapMarkerFile(Content);
        return Restarted.getAllMarkers();
    }

    TMinimapMarkerStorage m_Storage;
    QTimer m_Timer;
    std::vector<std::string> m_Writes;
};

TEST_F(MinimapMarkerStorageTest, SettingTheSameFieldTwiceKeepsTheSecondMarker)
{
    QSignalSpy Changed(&m_Storage, &TMinimapMarkerStorage::markersChanged);
    const TWorldMapCoordinate Field(32000, 31000, 7);
    m_Storage.setMarker(makeMarker(Field, 1, "first"));
    m_Storage.setMarker(makeMarker(Field, 2, "second"));

    ASSERT_EQ(m_Storage.getAllMarkers().size(), 1u);
    EXPECT_EQ(*m_Storage.getMarker(Field), makeMarker(Field, 2, "second"));
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_EQ(m_Storage.getMarker(TWorldMapCoordinate(32000, 31000, 6)), nullptr);
}

TEST_F(MinimapMarkerStorageTest, StoredMarkerIsACopyOfTheArgument)
{
    TMinimapMarker Marker = makeMarker(TWorldMapCoordinate(1, 2, 3), 4, "kept");
    m_Storage.setMarker(Marker);
    Marker.text = "changed afterwards";
    EXPECT_EQ(m_Storage.getMarker(TWorldMapCoordinate(1, 2, 3))->text, "kept");
}

TEST_F(MinimapMarkerStorageTest, AllMarkersComeInCoordinateOrder)
{
    m_Storage.setMarker(makeMarker(TWorldMapCoordinate(20, 1, 7), 0, "c"));
    m_Storage.setMarker(makeMarker(TWorldMapCoordinate(10, 5, 7), 0, "b"));
    m_Storage.setMarker(makeMarker(TWorldMapCoordinate(10, 5, 6), 0, "a"));
    m_Storage.setMarker(makeMarker(TWorldMapCoordinate(10, 9, 0), 0, "d"));

    QStringList Texts;
    for (const auto& pMarker : m_Storage.getAllMarkers())
        Texts << pMarker->text;
    EXPECT_EQ(Texts, QStringList({"a", "b", "d", "c"}));
}

TEST_F(MinimapMarkerStorageTest, SeveralChangesInOneTurnLeadToOneWriteOfEveryMarker)
{
    m_Storage.setMarker(makeMarker(TWorldMapCoordinate(100, 100, 7), 1, "one"));
    m_Storage.setMarker(makeMarker(TWorldMapCoordinate(200, 100, 7), 2, "two"));
    m_Storage.setMarker(makeMarker(TWorldMapCoordinate(300, 100, 7), 3, "three"));
    m_Storage.removeMarker(TWorldMapCoordinate(200, 100, 7));
    EXPECT_TRUE(m_Storage.hasUnsavedChanges());
    EXPECT_TRUE(m_Writes.empty());

    runEventLoopTurns();

    ASSERT_EQ(m_Writes.size(), 1u);
    EXPECT_FALSE(m_Storage.hasUnsavedChanges());
    const auto Reloaded = reload(m_Writes.front());
    ASSERT_EQ(Reloaded.size(), 2u);
    EXPECT_EQ(*Reloaded[0], makeMarker(TWorldMapCoordinate(100, 100, 7), 1, "one"));
    EXPECT_EQ(*Reloaded[1], makeMarker(TWorldMapCoordinate(300, 100, 7), 3, "three"));
}

TEST_F(MinimapMarkerStorageTest, RemovingAnAbsentMarkerStillReportsAndSaves)
{
    QSignalSpy Requested(&m_Storage, &TMinimapMarkerStorage::requestDelayedCallback);
    QSignalSpy Changed(&m_Storage, &TMinimapMarkerStorage::markersChanged);
    m_Storage.removeMarker(TWorldMapCoordinate(5, 5, 5));
    EXPECT_EQ(Requested.count(), 1);
    EXPECT_EQ(Changed.count(), 1);

    runEventLoopTurns();
    ASSERT_EQ(m_Writes.size(), 1u);
    EXPECT_TRUE(reload(m_Writes.front()).empty());
}

TEST_F(MinimapMarkerStorageTest, DelayedCallbackWithoutChangesWritesNothing)
{
    m_Storage.onDelayedCallback();
    EXPECT_TRUE(m_Writes.empty());
}

TEST_F(MinimapMarkerStorageTest, LoadingTheFileReportsOnceAndWritesNothingBack)
{
    m_Storage.setMarker(makeMarker(TWorldMapCoordinate(1, 1, 1), 1, "replaced by the file"));
    runEventLoopTurns();
    m_Writes.clear();

    MinimapMarkerFileContent Content;
    auto* pMarker = Content.add_markers();
    pMarker->mutable_coordinate()->set_x(7);
    pMarker->mutable_coordinate()->set_y(8);
    pMarker->mutable_coordinate()->set_z(9);
    pMarker->set_symbol(3);

    QSignalSpy Changed(&m_Storage, &TMinimapMarkerStorage::markersChanged);
    QSignalSpy Requested(&m_Storage, &TMinimapMarkerStorage::requestDelayedCallback);
    m_Storage.setMarkersFromMinimapMarkerFile(Content);
    runEventLoopTurns();

    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Requested.count(), 0);
    EXPECT_TRUE(m_Writes.empty());
    EXPECT_FALSE(m_Storage.hasUnsavedChanges());
    ASSERT_EQ(m_Storage.getAllMarkers().size(), 1u);
    EXPECT_EQ(m_Storage.getMarker(TWorldMapCoordinate(1, 1, 1)), nullptr);
    EXPECT_EQ(m_Storage.getMarker(TWorldMapCoordinate(7, 8, 9))->symbol, 3);
}

TEST_F(MinimapMarkerStorageTest, FileMarkersAreReadWithTheirOddities)
{
    MinimapMarkerFileContent Content;
    // Symbol beyond eight bits keeps its low bits.
    auto* pWide = Content.add_markers();
    pWide->mutable_coordinate()->set_x(10);
    pWide->mutable_coordinate()->set_y(20);
    pWide->mutable_coordinate()->set_z(7);
    pWide->set_symbol(300);
    pWide->set_text("wide");
    // Two markers at one field: the later one stays.
    for (const char* Text : {"earlier", "later"})
    {
        auto* pTwice = Content.add_markers();
        pTwice->mutable_coordinate()->set_x(50);
        pTwice->mutable_coordinate()->set_y(60);
        pTwice->mutable_coordinate()->set_z(7);
        pTwice->set_text(Text);
    }
    // No coordinate at all: the field (0, 0, 0).
    Content.add_markers()->set_text("nowhere");

    m_Storage.setMarkersFromMinimapMarkerFile(Content);

    ASSERT_EQ(m_Storage.getAllMarkers().size(), 3u);
    EXPECT_EQ(m_Storage.getMarker(TWorldMapCoordinate(10, 20, 7))->symbol, 44);
    EXPECT_EQ(m_Storage.getMarker(TWorldMapCoordinate(50, 60, 7))->text, "later");
    EXPECT_EQ(m_Storage.getMarker(TWorldMapCoordinate(0, 0, 0))->text, "nowhere");
}

TEST_F(MinimapMarkerStorageTest, NonLatinTextAndTimeSurviveASaveAndALoad)
{
    const QString Text = QString::fromUtf8("Höhle 洞窟 пещера ✓");
    const TMinimapMarker Marker = makeMarker(TWorldMapCoordinate(65535, 0, 15), 255, Text, 1234567890123);
    m_Storage.setMarker(Marker);
    runEventLoopTurns();

    ASSERT_EQ(m_Writes.size(), 1u);
    const auto Reloaded = reload(m_Writes.front());
    ASSERT_EQ(Reloaded.size(), 1u);
    EXPECT_EQ(*Reloaded.front(), Marker);
}

TEST_F(MinimapMarkerStorageTest, WrittenBytesFollowTheFileFormat)
{
    m_Storage.setMarker(makeMarker(TWorldMapCoordinate(1, 2, 3), 4, "ab", 5));
    m_Storage.saveMarkersToDisk();

    // markers (0x0A) { coordinate (0x0A) {x 1, y 2, z 3}, symbol 4, text "ab", time 5 }
    const std::string Expected("\x0A\x10"
                               "\x0A\x06\x08\x01\x10\x02\x18\x03"
                               "\x10\x04"
                               "\x1A\x02"
                               "ab"
                               "\x20\x05",
                               18);
    ASSERT_EQ(m_Writes.size(), 1u);
    EXPECT_EQ(m_Writes.front(), Expected);
}

TEST_F(MinimapMarkerStorageTest, UnknownFieldsOfAFileSurviveTheParser)
{
    // A marker with an extra varint field 9 (0x48) and a file-level extra field 5 (0x28); unknown
    // fields are written back after the known ones.
    const std::string Bytes("\x0A\x06\x10\x07\x20\x01\x48\x2A"
                            "\x28\x63",
                            10);
    MinimapMarkerFileContent Content;
    ASSERT_TRUE(Content.ParseFromString(Bytes));
    EXPECT_EQ(Content.markers(0).symbol(), 7u);
    EXPECT_EQ(Content.SerializeAsString(), Bytes);
}

} // namespace
