#pragma once

#include "network/connectiontype.h"
#include "network/gameservernetworkpacket.h"

#include <QObject>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <vector>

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
// It also tells when to answer connection pings: every connection that delivered a packet must
// send one connection ping-back per server Ping message the packet held, so it counts the Pings
// of each decoded packet and asks once per copy received.
class TGameserverNetworkPacketSequenceFlowProcessor : public QObject
{
    Q_OBJECT

public:
    TGameserverNetworkPacketSequenceFlowProcessor();
    ~TGameserverNetworkPacketSequenceFlowProcessor() override;

    virtual void processPacket(const TGameserverNetworkPacket& Packet);

public slots:
    void handleAnyMessage(std::shared_ptr<norva::protobuf::protocol::GameserverMessage> pGameserverMessage);
    void onConnectionsUsedChanged(norva::network::EConnectionsUsed ConnectionsUsed);

signals:
    void packetForwarded(norva::network::TGameserverNetworkPacket NetworkPacket);
    void sendConnectionPing(norva::network::EConnectionType ConnectionType);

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

    TPacketSequenceNumber m_NextExpected = 0;
    // A min-heap on the sequence number.
    std::vector<TGameserverNetworkPacket> m_WaitingPackets;
    bool m_Started = false;
    std::list<TDeliveredCopy> m_DeliveredCopies;
    std::map<TPacketSequenceNumber, TPingCount> m_PingCounts;
    std::map<int, TPacketSequenceNumber> m_HighestReceived;
};

} // namespace norva::network
