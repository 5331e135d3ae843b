#include "minimap/minimapprotocolmessagehandler.h"
#include "minimap/minimapmarkerstorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace
{

using norva::minimap::TMinimapMarker;
using norva::minimap::TMinimapMarkerStorage;
using norva::minimap::TMinimapProtocolMessageHandler;
using norva::protobuf::protocol::GameserverMessageCyclopediaMapData;
using norva::worldmap::TWorldMapCoordinate;

class TFixedClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return 0; }
    QDateTime currentDateTime() const override { return m_Now; }

    QDateTime m_Now = QDateTime::fromMSecsSinceEpoch(1800000000000);
};

class MinimapProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    std::shared_ptr<TMinimapMarkerStorage> m_pStorage = std::make_shared<TMinimapMarkerStorage>();
    std::shared_ptr<TFixedClock> m_pClock = std::make_shared<TFixedClock>();
    TMinimapProtocolMessageHandler m_Handler{m_pStorage, m_pClock};
};

TEST_F(MinimapProtocolMessageHandlerTest, MessageWithoutStaticMarkerLeavesMarkersAlone)
{
    TMinimapMarker UserMarker;
    UserMarker.coordinate = TWorldMapCoordinate(0, 0, 0);
    UserMarker.text = "mine";
    m_pStorage->setMarker(UserMarker);
    QSignalSpy Changed(m_pStorage.get(), &TMinimapMarkerStorage::markersChanged);

    GameserverMessageCyclopediaMapData Message;
    Message.mutable_raid()->Clear();
    m_Handler.handleCyclopediaMapDataMessage(Message);

    EXPECT_EQ(Changed.count(), 0);
    ASSERT_EQ(m_pStorage->getAllMarkers().size(), 1u);
    EXPECT_EQ(*m_pStorage->getAllMarkers().front(), UserMarker);
}

TEST_F(MinimapProtocolMessageHandlerTest, StaticMarkerReplacesTheUserMarkerOnItsField)
{
    const TWorldMapCoordinate Field(32100, 32200, 7);
    TMinimapMarker UserMarker;
    UserMarker.coordinate = Field;
    UserMarker.symbol = 1;
    UserMarker.text = "mine";
    UserMarker.lastModifiedTimestamp = QDateTime::fromMSecsSinceEpoch(1000);
    m_pStorage->setMarker(UserMarker);

    GameserverMessageCyclopediaMapData Message;
    auto* pStaticMarker = Message.mutable_static_marker();
    pStaticMarker->mutable_position()->set_x(32100);
    pStaticMarker->mutable_position()->set_y(32200);
    pStaticMarker->mutable_position()->set_z(7);
    pStaticMarker->set_marker_icon(0x10A);
    pStaticMarker->set_description(u8"Zielort ✓");
    m_Handler.handleCyclopediaMapDataMessage(Message);

    TMinimapMarker Expected;
    Expected.coordinate = Field;
    Expected.symbol = 0x0A;
    Expected.text = QString::fromUtf8(u8"Zielort ✓");
    Expected.lastModifiedTimestamp = m_pClock->m_Now;
    ASSERT_EQ(m_pStorage->getAllMarkers().size(), 1u);
    EXPECT_EQ(*m_pStorage->getMarker(Field), Expected);
    EXPECT_TRUE(m_pStorage->hasUnsavedChanges());
}

} // namespace
