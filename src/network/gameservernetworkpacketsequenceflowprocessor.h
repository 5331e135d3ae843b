#pragma once

#include "network/connectiontype.h"
#include "network/gameservernetworkpacket.h"

#include <QObject>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace shared
{
class IClockService;
}

namespace norva::protobuf::protocol
{
class GameserverMessage;
}

namespace norva::network
{

// Merges the packets of one or two connections into one stream. With two connections the
// server sends every packet on both under the same sequence number: each encrypted packet is
// forwarded once and in sequence order, later numbers wait for a missing one, and second copies
// are dropped. Plain (login-phase) packets are forwarded as they come.
//
// A missing number is waited for within bounds: when the packets held behind it exceed
// MaximumHeldPackets or MaximumHeldBytes, or it is still missing GapDeadlineMilliseconds after
// the wait began (with a clock), sequenceGapNotFilled is emitted once, the held packets are
// dropped and nothing more is forwarded.
//
// It also tells when to answer connection pings: every connection that delivered a packet must
// send one connection ping-back per server Ping message the packet held, so it counts the Pings
// of each decoded packet and asks once per copy received.
class TGameserverNetworkPacketSequenceFlowProcessor : public QObject
{
    Q_OBJECT

public:
    // A lost packet comes again on the other connection within a round trip; these are far past
    // that, and far below what a stalled stream would otherwise hold.
    static constexpr std::size_t MaximumHeldPackets = 4096;
    static constexpr std::size_t MaximumHeldBytes = 16 * 1024 * 1024;
    static constexpr int64_t GapDeadlineMilliseconds = 15000;

    TGameserverNetworkPacketSequenceFlowProcessor();
    // Without a clock a gap has no deadline, only the bounds.
    explicit TGameserverNetworkPacketSequenceFlowProcessor(std::shared_ptr<::shared::IClockService> Clock);
    ~TGameserverNetworkPacketSequenceFlowProcessor() override;

    virtual void processPacket(const TGameserverNetworkPacket& Packet);
    // Ends the wait for a missing number once its deadline has passed; the session's tick calls
    // it, so a server that falls silent behind a gap is noticed too.
    void checkGapDeadline();
    // Packets received and not yet forwarded or dropped, and their payload bytes.
    std::size_t getHeldPacketCount() const { return m_WaitingPackets.size(); }
    std::size_t getHeldBytes() const { return m_HeldBytes; }

public slots:
    void handleAnyMessage(std::shared_ptr<norva::protobuf::protocol::GameserverMessage> pGameserverMessage);
    void onConnectionsUsedChanged(norva::network::EConnectionsUsed ConnectionsUsed);

signals:
    void packetForwarded(norva::network::TGameserverNetworkPacket NetworkPacket);
    void sendConnectionPing(norva::network::EConnectionType ConnectionType);
    // A missing sequence number did not come within the bounds; Reason says which, for the log.
    void sequenceGapNotFilled(QString Reason);

private:
    struct TDeliveredCopy
    {
        EConnectionType connectionType = ConnectionTypeProtected;
        TPacketSequenceNumber sequenceNumber = 0;
        uint32_t connectionPingsAskedFor = 0;
    };

    struct TPingCount
    {
        TPacketSequenceNumber sequenceNumber = 0;
        uint32_t pingMessagesSeen = 0;
        // A message of a later packet was decoded: no more messages of this packet will come.
        bool complete = false;
    };

    void forwardReadyPackets();
    void requestPendingConnectionPings();
    // Starts the deadline when the heap waits on a number it did not wait on before, and ends
    // the flow when a bound is passed.
    void checkGap();
    void giveUpOnGap(const QString& Reason);

    TPacketSequenceNumber m_NextExpected = 0;
    // A min-heap on the sequence number.
    std::vector<TGameserverNetworkPacket> m_WaitingPackets;
    bool m_Started = false;
    std::list<TDeliveredCopy> m_DeliveredCopies;
    std::map<TPacketSequenceNumber, TPingCount> m_PingCounts;
    std::map<int, TPacketSequenceNumber> m_HighestReceived;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::size_t m_HeldBytes = 0;
    // The number waited for and when the wait began.
    std::optional<TPacketSequenceNumber> m_GapNumber;
    int64_t m_GapSince = 0;
    bool m_GaveUp = false;
};

} // namespace norva::network
