#include "network/gameservernetworkpacketconnection.h"

#include "network/gameservernetworkpacketprocessor.h"
#include "network/gameservernetworkpacketreader.h"
#include "network/gameservernetworkpacketwriter.h"
#include "network/gameservertcpconnection.h"
#include "shared/iodevicereader.h"
#include "shared/iodevicewriter.h"

#include <QTcpSocket>

#include <exception>

namespace norva::network
{

TGameserverNetworkPacketConnection::TGameserverNetworkPacketConnection(
    std::shared_ptr<TGameserverTCPConnection> TCPConnection)
    : QObject(nullptr)
    , m_pTCPConnection(std::move(TCPConnection))
{
    if (!m_pTCPConnection)
    {
        return;
    }
    connect(m_pTCPConnection.get(), &TGameserverTCPConnection::connected, this,
            &TGameserverNetworkPacketConnection::onConnected);
    connect(m_pTCPConnection.get(), &TGameserverTCPConnection::disconnected, this,
            &TGameserverNetworkPacketConnection::onDisconnected);
    connect(m_pTCPConnection.get(), &TGameserverTCPConnection::error, this,
            &TGameserverNetworkPacketConnection::onError);

    const std::shared_ptr<QTcpSocket> socket = m_pTCPConnection->getSocket();
    auto streamReader = std::make_shared<norva::shared::TIODeviceReader>(QDataStream::LittleEndian, socket);
    auto frameReader = std::make_shared<TGameserverNetworkPacketReader>(streamReader);
    auto streamWriter = std::make_shared<norva::shared::TIODeviceWriter>(QDataStream::LittleEndian, socket);
    auto frameWriter = std::make_shared<TGameserverNetworkPacketWriter>(streamWriter);
    m_pProcessor = std::make_shared<TGameserverNetworkPacketProcessor>(frameReader, frameWriter);

    connect(m_pTCPConnection.get(), &TGameserverTCPConnection::readyRead, this,
            &TGameserverNetworkPacketConnection::onReadyRead);
    connect(m_pProcessor.get(), &TGameserverNetworkPacketProcessor::packetReceived, this,
            &TGameserverNetworkPacketConnection::onPacketReceived);
}

TGameserverNetworkPacketConnection::~TGameserverNetworkPacketConnection() = default;

void TGameserverNetworkPacketConnection::connectToGameserver(const QUrl& Url, const QString& ConnectionLine)
{
    m_ConnectionState = ConnectionStateRequested;
    if (!m_pTCPConnection)
    {
        return;
    }
    m_pTCPConnection->setConnectionLine(ConnectionLine);
    m_pTCPConnection->setConnectionUrl(Url);
    // A frame cut off by the previous connection must not swallow the first bytes of this one.
    m_pProcessor->resetReader();
    m_pTCPConnection->getSocket()->connectToHost(Url.host(QUrl::FullyDecoded), static_cast<quint16>(Url.port(-1)),
                                                 QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void TGameserverNetworkPacketConnection::disconnectFromGameserver()
{
    if (m_pTCPConnection)
    {
        m_pTCPConnection->getSocket()->disconnectFromHost();
    }
}

void TGameserverNetworkPacketConnection::processPendingData()
{
    readPendingPackets();
}

int32_t TGameserverNetworkPacketConnection::getConnectionState() const
{
    return m_ConnectionState;
}

bool TGameserverNetworkPacketConnection::isConnected() const
{
    return m_pTCPConnection && m_pTCPConnection->getSocket()->state() == QAbstractSocket::ConnectedState;
}

bool TGameserverNetworkPacketConnection::isUnconnected() const
{
    return m_pTCPConnection && m_pTCPConnection->getSocket()->state() == QAbstractSocket::UnconnectedState;
}

QUrl TGameserverNetworkPacketConnection::getUrl() const
{
    return m_pTCPConnection ? m_pTCPConnection->getConnectionUrl() : QUrl();
}

void TGameserverNetworkPacketConnection::sendPacket(const TGameserverNetworkPacket& Packet)
{
    if (!m_pProcessor)
    {
        return;
    }
    m_pProcessor->writePacket(Packet);
    if (Packet.encryptionState == TGameserverNetworkPacket::EncryptionLogin)
    {
        m_ConnectionState = ConnectionStateLoginSent;
    }
}

void TGameserverNetworkPacketConnection::onConnected()
{
    emit connected();
}

void TGameserverNetworkPacketConnection::onDisconnected()
{
    m_ConnectionState = ConnectionStateIdle;
    emit disconnected();
}

void TGameserverNetworkPacketConnection::onError(QString ErrorDescription)
{
    m_ConnectionState = ConnectionStateIdle;
    emit error(ErrorDescription);
}

void TGameserverNetworkPacketConnection::onPacketReceived(TGameserverNetworkPacket NetworkPacket)
{
    if (m_ConnectionState == ConnectionStateLoginSent)
    {
        m_ConnectionState = ConnectionStateEncrypted;
    }
    if (m_ConnectionState == ConnectionStateEncrypted)
    {
        NetworkPacket.encryptionState = TGameserverNetworkPacket::EncryptionEncrypted;
    }
    emit packetReceived(NetworkPacket);
}

void TGameserverNetworkPacketConnection::onReadyRead()
{
    readPendingPackets();
}

void TGameserverNetworkPacketConnection::readPendingPackets()
{
    if (!m_pProcessor)
    {
        return;
    }
    const std::shared_ptr<QTcpSocket> socket = m_pTCPConnection->getSocket();
    // What is left in the buffer of an ended connection belongs to no frame this side waits for.
    if (socket->state() != QAbstractSocket::ConnectedState)
    {
        return;
    }
    try
    {
        m_pProcessor->onNewPacketDataAvailable();
    }
    catch (const std::exception& Error)
    {
        const QString description = QStringLiteral("Gameserver stream error: %1").arg(QString::fromUtf8(Error.what()));
        qCritical().noquote() << "Ending the connection to gameserver" << getUrl().url()
                              << "after an error:" << QString::fromUtf8(Error.what());
        m_pProcessor->resetReader();
        onError(description);
        // Reports disconnected() through the socket when it stood.
        socket->abort();
    }
}

} // namespace norva::network

#include "moc_gameservernetworkpacketconnection.cpp"
