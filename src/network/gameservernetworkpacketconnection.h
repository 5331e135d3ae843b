#pragma once

#include "network/gameservernetworkpacket.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <memory>

namespace norva::network
{

class TGameserverTCPConnection;
class TGameserverNetworkPacketProcessor;

// One game-server connection as the transport sees it: the TCP connection with its frame reader,
// writer and packet processor, and the state that tells when its traffic turns encrypted.
class TGameserverNetworkPacketConnection : public QObject
{
    Q_OBJECT

public:
    enum EConnectionState : int32_t
    {
        // No attempt, or the last attempt ended.
        ConnectionStateIdle = 0,
        // An attempt is under way, or the connection stands and carries plain traffic.
        ConnectionStateRequested = 1,
        // A login packet has been written; the server's next packet is the first encrypted one.
        ConnectionStateLoginSent = 2,
        // Every packet received from here on is encrypted.
        ConnectionStateEncrypted = 3,
    };

    explicit TGameserverNetworkPacketConnection(std::shared_ptr<TGameserverTCPConnection> TCPConnection);
    ~TGameserverNetworkPacketConnection() override;

    virtual void connectToGameserver(const QUrl& Url, const QString& ConnectionLine);
    virtual void disconnectFromGameserver();
    // Reads frames that arrived while the packet processor was busy.
    virtual void processPendingData();
    virtual int32_t getConnectionState() const;
    virtual bool isConnected() const;
    virtual bool isUnconnected() const;
    virtual QUrl getUrl() const;
    // Writes one frame; the caller has chosen this connection.
    virtual void sendPacket(const TGameserverNetworkPacket& Packet);

signals:
    void connected();
    void disconnected();
    void error(QString ErrorDescription);
    void packetReceived(norva::network::TGameserverNetworkPacket NetworkPacket);

private slots:
    void onConnected();
    void onDisconnected();
    void onError(QString ErrorDescription);
    void onPacketReceived(norva::network::TGameserverNetworkPacket NetworkPacket);
    void onReadyRead();

private:
    // The end of every call chain that starts at the socket: an error while reading frames or
    // while the consumers process a packet (a broken frame, an inflate error, a message that
    // does not parse) leaves the stream at an unknown place, so the connection is ended with
    // the error logged and reported, and nothing is thrown into Qt's event loop.
    void readPendingPackets();

    std::shared_ptr<TGameserverTCPConnection> m_pTCPConnection;
    std::shared_ptr<TGameserverNetworkPacketProcessor> m_pProcessor;
    int32_t m_ConnectionState = ConnectionStateIdle;
};

} // namespace norva::network
