#include "client/session/gameservernetworkpipeline.h"

#include "appearances/specialappearancesforprotocolparsing.h"
#include "config/clientoptions.h"
#include "network/dualconnectioninfo.h"
#include "network/gameserverdualconnection.h"
#include "network/gameservernetworkpacketconnection.h"
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "network/gameservernetworkpacketsequenceflowprocessor.h"
#include "network/gameservertcpconnection.h"
#include "network/networkqualityprotocolmessagehandler.h"
#include "network/unencryptedrawmessagestream.h"
#include "protocol/protobufclientmessagetranslator.h"
#include "protocol/protobufobjectpositionhelper.h"
#include "protocol/protobufservermessagetranslator.h"
#include "protocol/protocolclientmessageprocessor.h"
#include "protocol/protocolmessagequeue.h"
#include "protocol/protocolreader.h"
#include "protocol/protocolservermessageprocessor.h"
#include "protocol/protocolserverpacketprocessor.h"
#include "protocol/protocolwriter.h"
#include "shared/compressionhelper.h"
#include "shared/iodevicereader.h"
#include "shared/iodevicewriter.h"
#include "shared/rsahelper.h"

#include "protobuf/protocol/gameclientmessage.pb.h"

#include <QDebug>
#include <QTcpSocket>

#include <exception>

namespace norva::client
{

namespace
{

std::shared_ptr<norva::network::TGameserverNetworkPacketConnection> makeLink()
{
    auto socket = std::make_shared<QTcpSocket>();
    auto tcpConnection = std::make_shared<norva::network::TGameserverTCPConnection>(socket);
    return std::make_shared<norva::network::TGameserverNetworkPacketConnection>(tcpConnection);
}

} // namespace

TGameserverNetworkPipeline::TGameserverNetworkPipeline(
    std::shared_ptr<::shared::IClockService> Clock, std::shared_ptr<norva::config::TClientOptions> Options,
    std::shared_ptr<norva::protocol::TProtocolMessageQueue> MessageQueue,
    const norva::appearances::TSpecialAppearancesForProtocolParsing& SpecialAppearances,
    std::shared_ptr<::shared::TXteaHelper> XteaHelper, const QByteArray& RsaPublicKeyModulus)
    : m_pMessageQueue(std::move(MessageQueue))
{
    using namespace norva::network;
    using namespace norva::protocol;

    // The two links are separate stacks; the primary one comes first in the list.
    auto primary = makeLink();
    auto secondary = makeLink();
    auto links = std::make_shared<TDualConnectionInfo>(TDualConnectionInfo::TConnections{primary, secondary});
    m_pDualConnection = std::make_shared<TGameserverDualConnection>(links, Clock, std::move(Options));

    // Received direction.
    auto incoming = std::make_shared<TUnencryptedRawMessageStream>();
    auto compression = std::make_shared<::shared::TCompressionHelper>();
    auto reader = std::make_shared<norva::shared::TIODeviceReader>(QDataStream::LittleEndian, incoming);
    auto protocolReader = std::make_shared<TProtocolReader>(reader);
    auto serverTranslator = std::make_shared<TProtobufServerMessageTranslator>(SpecialAppearances, protocolReader);
    m_pServerMessageProcessor =
        std::make_shared<TProtocolServerMessageProcessor>(serverTranslator, m_pMessageQueue, true);
    m_pServerPacketProcessor = std::make_shared<TProtocolServerPacketProcessor>(incoming, m_pServerMessageProcessor);

    // Sent direction.
    auto outgoing = std::make_shared<TUnencryptedRawMessageStream>();
    auto writer = std::make_shared<norva::shared::TIODeviceWriter>(QDataStream::LittleEndian, outgoing);
    auto protocolWriter = std::make_shared<TProtocolWriter>(writer);
    auto rsa = std::make_shared<::shared::TRsaHelper>();
    rsa->setPublicKey(RsaPublicKeyModulus);
    auto positionHelper = std::make_shared<TProtobufObjectPositionHelper>();
    auto clientTranslator =
        std::make_shared<TProtobufClientMessageTranslator>(positionHelper, SpecialAppearances, protocolWriter, rsa);
    m_pClientMessageProcessor = std::make_shared<TProtocolClientMessageProcessor>(clientTranslator, outgoing);

    m_pSequenceFlowProcessor = std::make_shared<TGameserverNetworkPacketSequenceFlowProcessor>(Clock);
    m_pRawDataProcessor =
        std::make_shared<TGameserverNetworkPacketRawDataProcessor>(std::move(XteaHelper), compression);
}

TGameserverNetworkPipeline::~TGameserverNetworkPipeline()
{
    m_PathConnections.disconnectAll();
}

void TGameserverNetworkPipeline::connectPipeline(
    const std::shared_ptr<norva::network::TNetworkQualityProtocolMessageHandler>& NetworkQuality)
{
    using namespace norva::network;
    using norva::protocol::TProtocolMessageQueue;

    TGameserverDualConnection* dual = m_pDualConnection.get();
    TGameserverNetworkPacketSequenceFlowProcessor* flow = m_pSequenceFlowProcessor.get();

    connect(dual, &TGameserverDualConnection::packetReceived, flow,
            &TGameserverNetworkPacketSequenceFlowProcessor::processPacket);
    connect(dual, &TGameserverDualConnection::connectionsUsedChanged, flow,
            &TGameserverNetworkPacketSequenceFlowProcessor::onConnectionsUsedChanged);
    m_PathConnections.add(connect(flow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded, this,
                                  &TGameserverNetworkPipeline::processForwardedPacket));
    connect(m_pMessageQueue.get(), &TProtocolMessageQueue::receivedMessage, flow,
            &TGameserverNetworkPacketSequenceFlowProcessor::handleAnyMessage);
    m_PathConnections.add(connect(flow, &TGameserverNetworkPacketSequenceFlowProcessor::sequenceGapNotFilled, this,
                                  &TGameserverNetworkPipeline::endConnectionAfterSequenceGap));
    if (NetworkQuality)
    {
        TNetworkQualityProtocolMessageHandler* quality = NetworkQuality.get();
        connect(flow, &TGameserverNetworkPacketSequenceFlowProcessor::sendConnectionPing, quality,
                [quality](EConnectionType ConnectionType)
                {
                    try
                    {
                        quality->requestConnectionPingBack(ConnectionType);
                    }
                    catch (const std::exception& Error)
                    {
                        qWarning().noquote() << "Connection ping-back not sent:" << Error.what();
                    }
                });
    }
    m_PathConnections.add(connect(m_pMessageQueue.get(), &TProtocolMessageQueue::clientMessageReadyToProcess, this,
                                  &TGameserverNetworkPipeline::processClientMessage));
    connect(dual, &TGameserverDualConnection::error, this, &TGameserverNetworkPipeline::connectionError);
    connect(dual, &TGameserverDualConnection::connected, this, &TGameserverNetworkPipeline::connected);
    connect(dual, &TGameserverDualConnection::disconnected, this, &TGameserverNetworkPipeline::disconnected);
}

void TGameserverNetworkPipeline::processForwardedPacket(const norva::network::TGameserverNetworkPacket& Packet)
{
    if (m_ConnectionEnded)
    {
        return;
    }
    norva::network::TGameserverNetworkPacket packet = Packet;
    try
    {
        m_pRawDataProcessor->processIncomingPacket(packet);
    }
    catch (const std::exception& Error)
    {
        qCritical().noquote() << "Error while processing network packet" << Error.what();
        endConnectionAfterMalformedPacket(QString::fromUtf8(Error.what()));
        return;
    }
    try
    {
        // Logs what it cannot read with the packet before it rethrows.
        m_pServerPacketProcessor->processPacket(packet);
    }
    catch (const std::exception& Error)
    {
        endConnectionAfterMalformedPacket(QString::fromUtf8(Error.what()));
    }
}

void TGameserverNetworkPipeline::processClientMessage(
    const std::shared_ptr<norva::protobuf::protocol::GameclientMessage>& pMessage)
{
    if (!pMessage || m_pDualConnection->getConnectionsUsed() == norva::network::ConnectionsUsedNone)
    {
        return;
    }
    try
    {
        norva::network::TGameserverNetworkPacket packet = m_pClientMessageProcessor->processClientMessage(pMessage);
        m_pRawDataProcessor->processOutgoingPacket(packet);
        m_pDualConnection->prepareOutgoingPacket(packet);
        m_pDualConnection->sendPacket(packet);
    }
    catch (const std::exception& Error)
    {
        // The message is refused alone; the link stays.
        qWarning().noquote() << "Client message of type" << static_cast<int>(pMessage->message_type())
                             << "not sent:" << Error.what();
    }
}

void TGameserverNetworkPipeline::endConnectionAfterMalformedPacket(const QString& Reason)
{
    m_ConnectionEnded = true;
    m_pServerPacketProcessor->stop();
    m_pDualConnection->disconnectFromGameserver();
    emit connectionError(QStringLiteral("The game server sent data that could not be read: %1").arg(Reason));
}

void TGameserverNetworkPipeline::checkSequenceGap()
{
    m_pSequenceFlowProcessor->checkGapDeadline();
}

void TGameserverNetworkPipeline::endConnectionAfterSequenceGap(const QString& Reason)
{
    if (m_ConnectionEnded)
    {
        return;
    }
    qCritical().noquote() << "The game server's packets stopped arriving in order:" << Reason;
    m_ConnectionEnded = true;
    m_pServerPacketProcessor->stop();
    m_pDualConnection->disconnectFromGameserver();
    emit connectionError(qtTrId("connecting_gameserver_packets_missing"));
}

void TGameserverNetworkPipeline::stop()
{
    m_pDualConnection->disconnectFromGameserver();
    m_pServerPacketProcessor->stop();
    m_PathConnections.disconnectAll();
}

} // namespace norva::client

#include "moc_gameservernetworkpipeline.cpp"
