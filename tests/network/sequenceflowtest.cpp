// Merging the packets of two connections and asking for connection ping-backs.
#include "manualclock.h"
#include "network/gameservernetworkpacketsequenceflowprocessor.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"

#include <gtest/gtest.h>

using namespace norva::network;
namespace pb = norva::protobuf::protocol;

namespace
{

TGameserverNetworkPacket packet(TPacketSequenceNumber Sequence, int EncryptionState = 2,
                                int ConnectionType = ConnectionTypeProtected, const QByteArray& Messages = "T")
{
    TGameserverNetworkPacket result(TGameserverNetworkPacket::DirectionReceived, Messages);
    result.sequenceNumber = Sequence;
    result.encryptionState = EncryptionState;
    result.connectionType = ConnectionType;
    return result;
}

// The sequence flow with what the session hangs behind it: every forwarded packet is decoded
// into envelopes (one per payload letter: P a server Ping, T anything else) that reach
// handleAnyMessage, as the message queue's receivedMessage does.
struct TFlow
{
    explicit TFlow(std::shared_ptr<::shared::IClockService> Clock = nullptr)
        : flow(std::move(Clock))
    {
        QObject::connect(&flow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
                         [this](const TGameserverNetworkPacket& Packet)
                         {
                             forwarded.push_back(Packet.sequenceNumber);
                             for (const char letter : Packet.payload)
                             {
                                 auto envelope = std::make_shared<pb::GameserverMessage>();
                                 envelope->mutable_meta_data()->set_packet_sequence_number(Packet.sequenceNumber);
                                 if (letter == 'P')
                                 {
                                     envelope->MutableExtension(pb::GameserverMessagePing::extension);
                                 }
                                 else
                                 {
                                     envelope->MutableExtension(pb::GameserverMessageTalk::extension);
                                 }
                                 flow.handleAnyMessage(envelope);
                             }
                         });
        QObject::connect(&flow, &TGameserverNetworkPacketSequenceFlowProcessor::sendConnectionPing,
                         [this](EConnectionType Type) { pings.push_back(Type); });
        QObject::connect(&flow, &TGameserverNetworkPacketSequenceFlowProcessor::sequenceGapNotFilled,
                         [this](const QString& Reason) { gaveUp.push_back(Reason); });
    }

    TGameserverNetworkPacketSequenceFlowProcessor flow;
    std::vector<TPacketSequenceNumber> forwarded;
    std::vector<EConnectionType> pings;
    QStringList gaveUp;
};

using TFlowLimits = TGameserverNetworkPacketSequenceFlowProcessor;

} // namespace

TEST(PacketSequenceFlow, ForwardsEachNumberOnceAndInOrder)
{
    struct TCase
    {
        const char* name;
        std::vector<TGameserverNetworkPacket> arrivals;
        // What has been forwarded after each arrival.
        std::vector<std::vector<TPacketSequenceNumber>> forwardedAfter;
    };
    const TCase cases[] = {
        {"in order", {packet(5), packet(6), packet(7)}, {{5}, {5, 6}, {5, 6, 7}}},
        {"out of order is held", {packet(5), packet(7), packet(6)}, {{5}, {5}, {5, 6, 7}}},
        {"copies on both connections",
         {packet(8), packet(8, 2, ConnectionTypeUnprotected), packet(9, 2, ConnectionTypeUnprotected), packet(9)},
         {{8}, {8}, {8, 9}, {8, 9}}},
        {"older than the start", {packet(10), packet(9), packet(11)}, {{10}, {10}, {10, 11}}},
        {"plain before encrypted",
         {packet(0, 0), packet(1, 1), packet(4), packet(3)},
         {{0}, {0, 1}, {0, 1, 4}, {0, 1, 4}}},
        {"plain passes a gap", {packet(5), packet(7), packet(0, 0)}, {{5}, {5}, {5, 0}}},
        {"a lost packet on one connection comes on the other",
         {packet(1), packet(1, 2, ConnectionTypeUnprotected), packet(3), packet(2, 2, ConnectionTypeUnprotected),
          packet(3, 2, ConnectionTypeUnprotected)},
         {{1}, {1}, {1}, {1, 2, 3}, {1, 2, 3}}},
    };
    for (const TCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        TFlow flow;
        for (size_t i = 0; i < testCase.arrivals.size(); ++i)
        {
            flow.flow.processPacket(testCase.arrivals[i]);
            EXPECT_EQ(flow.forwarded, testCase.forwardedAfter[i]) << "after arrival " << i;
        }
    }
}

TEST(PacketSequenceFlow, AsksForOneConnectionPingPerPingAndCopy)
{
    // One Ping delivered on both connections: one ping-back for each.
    {
        TFlow flow;
        flow.flow.onConnectionsUsedChanged(ConnectionsUsedBoth);
        flow.flow.processPacket(packet(1, 2, ConnectionTypeProtected, "TP"));
        EXPECT_EQ(flow.pings, (std::vector<EConnectionType>{ConnectionTypeProtected}));
        flow.flow.processPacket(packet(1, 2, ConnectionTypeUnprotected, "TP"));
        EXPECT_EQ(flow.pings, (std::vector<EConnectionType>{ConnectionTypeProtected, ConnectionTypeUnprotected}));
        // Later traffic asks for nothing more.
        flow.flow.processPacket(packet(2, 2, ConnectionTypeUnprotected, "T"));
        flow.flow.processPacket(packet(2, 2, ConnectionTypeProtected, "T"));
        EXPECT_EQ(flow.pings.size(), 2u);
    }
    // Two Pings in one packet on one connection: two ping-backs there.
    {
        TFlow flow;
        flow.flow.onConnectionsUsedChanged(ConnectionsUsedProtected);
        flow.flow.processPacket(packet(4, 2, ConnectionTypeProtected, "PTP"));
        EXPECT_EQ(flow.pings, (std::vector<EConnectionType>{ConnectionTypeProtected, ConnectionTypeProtected}));
    }
    // A copy arriving before its number is due is counted when the gap closes.
    {
        TFlow flow;
        flow.flow.onConnectionsUsedChanged(ConnectionsUsedBoth);
        flow.flow.processPacket(packet(1));
        flow.flow.processPacket(packet(3, 2, ConnectionTypeUnprotected, "P"));
        EXPECT_TRUE(flow.pings.empty());
        flow.flow.processPacket(packet(2, 2, ConnectionTypeUnprotected));
        EXPECT_EQ(flow.pings, (std::vector<EConnectionType>{ConnectionTypeUnprotected}));
        flow.flow.processPacket(packet(3, 2, ConnectionTypeProtected, "P"));
        EXPECT_EQ(flow.pings, (std::vector<EConnectionType>{ConnectionTypeUnprotected, ConnectionTypeProtected}));
    }
}

TEST(PacketSequenceFlow, OnlyConnectionsInUseHoldPingRecords)
{
    // Only the protected connection counts: once it is past packet 5, a late copy of 5 on the
    // other connection asks for nothing.
    TFlow onlyProtected;
    onlyProtected.flow.onConnectionsUsedChanged(ConnectionsUsedBoth);
    onlyProtected.flow.onConnectionsUsedChanged(ConnectionsUsedProtected);
    onlyProtected.flow.processPacket(packet(5, 2, ConnectionTypeProtected, "P"));
    onlyProtected.flow.processPacket(packet(6, 2, ConnectionTypeProtected, "T"));
    onlyProtected.flow.processPacket(packet(5, 2, ConnectionTypeUnprotected, "P"));
    EXPECT_EQ(onlyProtected.pings, (std::vector<EConnectionType>{ConnectionTypeProtected}));

    // With both in use the record waits for the slower connection, whose copy is answered.
    TFlow both;
    both.flow.onConnectionsUsedChanged(ConnectionsUsedBoth);
    both.flow.processPacket(packet(5, 2, ConnectionTypeProtected, "P"));
    both.flow.processPacket(packet(6, 2, ConnectionTypeProtected, "T"));
    both.flow.processPacket(packet(5, 2, ConnectionTypeUnprotected, "P"));
    EXPECT_EQ(both.pings, (std::vector<EConnectionType>{ConnectionTypeProtected, ConnectionTypeUnprotected}));
}

TEST(PacketSequenceFlow, AGapIsHeldUntilFilledAndEachGapHasItsOwnDeadline)
{
    auto clock = std::make_shared<norva::test::TManualClock>();
    TFlow flow(clock);
    flow.flow.processPacket(packet(1));
    for (TPacketSequenceNumber number = 3; number < 1003; ++number)
    {
        flow.flow.processPacket(packet(number));
    }
    EXPECT_EQ(flow.flow.getHeldPacketCount(), 1000u);
    EXPECT_EQ(flow.flow.getHeldBytes(), 1000u);
    clock->advance(TFlowLimits::GapDeadlineMilliseconds - 1);
    flow.flow.checkGapDeadline();
    flow.flow.processPacket(packet(2));
    EXPECT_EQ(flow.forwarded.size(), 1002u);
    EXPECT_EQ(flow.forwarded.back(), 1002u);
    EXPECT_EQ(flow.flow.getHeldPacketCount(), 0u);
    EXPECT_EQ(flow.flow.getHeldBytes(), 0u);

    // The next gap waits its own full deadline, however long the one before took.
    flow.flow.processPacket(packet(1004));
    clock->advance(TFlowLimits::GapDeadlineMilliseconds - 1);
    flow.flow.checkGapDeadline();
    flow.flow.processPacket(packet(1003));
    EXPECT_EQ(flow.forwarded.back(), 1004u);
    EXPECT_TRUE(flow.gaveUp.isEmpty());
}

TEST(PacketSequenceFlow, AGapPastItsBoundsOrDeadlineEndsTheFlowOnce)
{
    struct TCase
    {
        const char* name;
        // Packets 3, 4, ... of this many bytes each arrive while 2 is missing.
        int packetBytes;
        std::size_t packets;
        int64_t waitMilliseconds;
    };
    const TCase cases[] = {
        {"more packets than the bound", 1, TFlowLimits::MaximumHeldPackets + 1, 0},
        {"more bytes than the bound", 1024 * 1024, TFlowLimits::MaximumHeldBytes / (1024 * 1024) + 1, 0},
        {"past the deadline", 1, 3, TFlowLimits::GapDeadlineMilliseconds},
    };
    for (const TCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        auto clock = std::make_shared<norva::test::TManualClock>();
        TFlow flow(clock);
        flow.flow.processPacket(packet(1));
        const QByteArray payload(testCase.packetBytes, 'T');
        for (std::size_t index = 0; index < testCase.packets; ++index)
        {
            EXPECT_TRUE(flow.gaveUp.isEmpty()) << "after " << index << " packets";
            flow.flow.processPacket(packet(TPacketSequenceNumber(3 + index), 2, ConnectionTypeProtected, payload));
        }
        clock->advance(testCase.waitMilliseconds);
        flow.flow.checkGapDeadline();
        ASSERT_EQ(flow.gaveUp.size(), 1);
        EXPECT_TRUE(flow.gaveUp.front().contains(QStringLiteral("sequence number 2")))
            << flow.gaveUp.front().toStdString();
        EXPECT_EQ(flow.flow.getHeldPacketCount(), 0u);
        EXPECT_EQ(flow.flow.getHeldBytes(), 0u);

        // The missing packet, late, forwards nothing, and the end is not told twice.
        flow.flow.processPacket(packet(2));
        flow.flow.processPacket(packet(0, 0));
        clock->advance(TFlowLimits::GapDeadlineMilliseconds);
        flow.flow.checkGapDeadline();
        EXPECT_EQ(flow.forwarded, std::vector<TPacketSequenceNumber>{1});
        EXPECT_EQ(flow.gaveUp.size(), 1);
    }
}
