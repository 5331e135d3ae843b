#pragma once

#include "network/gameservernetworkpacket.h"
#include "shared/qtconnectionmanager.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

namespace shared
{
class IClockService;
class TXteaHelper;
} // namespace shared

namespace norva::config
{
class TClientOptions;
}

namespace norva::appearances
{
class TSpecialAppearancesForProtocolParsing;
}

namespace norva::protobuf::protocol
{
class GameclientMessage;
}

namespace norva::protocol
{
class TProtocolMessageQueue;
class TProtocolServerMessageProcessor;
class TProtocolServerPacketProcessor;
class TProtocolClientMessageProcessor;
} // namespace norva::protocol

namespace norva::network
{
class TGameserverDualConnection;
class TGameserverNetworkPacketSequenceFlowProcessor;
class TGameserverNetworkPacketRawDataProcessor;
class TNetworkQualityProtocolMessageHandler;
} // namespace norva::network

namespace norva::client
{

// The chain that carries a live session's game-server traffic both ways: two TCP links merged
// into one dual connection, the packets of both put back into sequence order, the payload stage
// (XTEA, inner length, inflate), the translation between wire messages and protocol messages,
// and the session's message queue at both ends. Received packets become queued server messages;
// client messages that the queue hands on become packets on the link.
//
// The XTEA helper is the authentication info's: the login generates the key in it, and the
// payload stage encrypts and decrypts with that same object. A received packet that cannot be
// decoded or read, or a missing packet that does not come within the sequence flow's bounds,
// ends the connection: the packet path stops, the dual connection disconnects
// and connectionError reports the reason; nothing of it reaches the caller of the socket signal.
class TGameserverNetworkPipeline : public QObject
{
    Q_OBJECT

public:
    // Makes every object of the chain; nothing is connected and no link is opened.
    TGameserverNetworkPipeline(std::shared_ptr<::shared::IClockService> Clock,
                               std::shared_ptr<norva::config::TClientOptions> Options,
                               std::shared_ptr<norva::protocol::TProtocolMessageQueue> MessageQueue,
                               const norva::appearances::TSpecialAppearancesForProtocolParsing& SpecialAppearances,
                               std::shared_ptr<::shared::TXteaHelper> XteaHelper,
                               const QByteArray& RsaPublicKeyModulus);
    ~TGameserverNetworkPipeline() override;

    // Wires the chain: the links to the sequence flow, the sequence flow to the packet path and
    // to the connection pings of NetworkQuality, the queue's client messages to the client path,
    // and the dual connection's state to this object's signals.
    void connectPipeline(const std::shared_ptr<norva::network::TNetworkQualityProtocolMessageHandler>& NetworkQuality);

    // One packet in sequence order: decoded, read into messages and queued.
    void processForwardedPacket(const norva::network::TGameserverNetworkPacket& Packet);
    // One client message: dropped while no link is in use, else translated, encoded and sent.
    void processClientMessage(const std::shared_ptr<norva::protobuf::protocol::GameclientMessage>& pMessage);

    // Ends the connection when a missing packet has not come within its deadline (the session's
    // tick calls it); a gap past the sequence flow's bounds ends it at once.
    void checkSequenceGap();

    // Disconnects, stops the packet path and cuts the packet and client paths, so that no later
    // packet or client message reaches the chain.
    void stop();

    std::shared_ptr<norva::network::TGameserverDualConnection> getDualConnection() const { return m_pDualConnection; }
    std::shared_ptr<norva::network::TGameserverNetworkPacketSequenceFlowProcessor> getSequenceFlowProcessor() const
    {
        return m_pSequenceFlowProcessor;
    }
    std::shared_ptr<norva::protocol::TProtocolServerMessageProcessor> getServerMessageProcessor() const
    {
        return m_pServerMessageProcessor;
    }
    std::shared_ptr<norva::protocol::TProtocolServerPacketProcessor> getServerPacketProcessor() const
    {
        return m_pServerPacketProcessor;
    }
    std::shared_ptr<norva::protocol::TProtocolClientMessageProcessor> getClientMessageProcessor() const
    {
        return m_pClientMessageProcessor;
    }
    std::shared_ptr<norva::network::TGameserverNetworkPacketRawDataProcessor> getRawDataProcessor() const
    {
        return m_pRawDataProcessor;
    }

signals:
    void connected();
    void disconnected();
    void connectionError(QString ErrorDescription);

private:
    void endConnectionAfterMalformedPacket(const QString& Reason);
    // As a malformed packet does, with the text the player sees for a stream that stopped.
    void endConnectionAfterSequenceGap(const QString& Reason);

    std::shared_ptr<norva::protocol::TProtocolMessageQueue> m_pMessageQueue;
    std::shared_ptr<norva::network::TGameserverDualConnection> m_pDualConnection;
    std::shared_ptr<norva::protocol::TProtocolServerMessageProcessor> m_pServerMessageProcessor;
    std::shared_ptr<norva::protocol::TProtocolServerPacketProcessor> m_pServerPacketProcessor;
    std::shared_ptr<norva::protocol::TProtocolClientMessageProcessor> m_pClientMessageProcessor;
    std::shared_ptr<norva::network::TGameserverNetworkPacketSequenceFlowProcessor> m_pSequenceFlowProcessor;
    std::shared_ptr<norva::network::TGameserverNetworkPacketRawDataProcessor> m_pRawDataProcessor;
    // The packet path and the client path, cut at stop.
    ::shared::TQtConnectionManager m_PathConnections;
    bool m_ConnectionEnded = false;
};

} // namespace norva::client
