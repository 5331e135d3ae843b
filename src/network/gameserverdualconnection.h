#pragma once

#include "network/connectiontype.h"
#include "network/gameservernetworkpacket.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <map>
#include <memory>

namespace shared
{
class IClockService;
}

namespace norva::config
{
class TClientOptions;
}

namespace norva::network
{

class TDualConnectionInfo;
class TDualConnectionUrlInfo;
class TGameserverNetworkPacketConnection;

// The live session's link to one game world. It connects to the protected address first and
// falls back to the unprotected one; with the connection-stability option on and the server
// ready for it, it keeps a second, simultaneous connection to the other address. Received
// packets are passed on marked with their connection; outgoing packets go to the connections
// their target names. Disconnects are collected and judged by processDisconnectEvents.
class TGameserverDualConnection : public QObject
{
    Q_OBJECT

public:
    TGameserverDualConnection(std::shared_ptr<TDualConnectionInfo> Connections,
                              std::shared_ptr<::shared::IClockService> Clock,
                              std::shared_ptr<norva::config::TClientOptions> Options);
    ~TGameserverDualConnection() override;

    virtual void connectToGameserver(std::shared_ptr<TDualConnectionUrlInfo> Urls, const QString& WorldName);
    virtual void disconnectFromGameserver();
    virtual void processPendingData();
    // Writes the packet on every standing connection that its target names; an encrypted packet
    // only on connections that have finished their login.
    virtual void sendPacket(const TGameserverNetworkPacket& Packet);
    // Chooses the connection of a login-phase packet and numbers packets meant for both.
    virtual void prepareOutgoingPacket(TGameserverNetworkPacket& Packet);
    virtual void onReadyForSecondaryConnection();
    virtual EConnectionsUsed getConnectionsUsed() const;
    // Starts an attempt when one is due and a connection is free; the session's housekeeping
    // calls it too.
    virtual void requestConnectionIfNeeded();

    bool isStopped() const { return m_Stopped; }

signals:
    void connected(QUrl Url);
    void secondaryConnected(QUrl Url);
    void disconnected();
    void connectionsUsedChanged(norva::network::EConnectionsUsed ConnectionsUsed);
    void error(QString ErrorDescription);
    void packetReceived(norva::network::TGameserverNetworkPacket NetworkPacket);

public slots:
    void checkForStateChange();
    void processDisconnectEvents();

private slots:
    void onGameserverNetworkPacketConnectionConnected(
        std::shared_ptr<norva::network::TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection);
    void onGameserverNetworkPacketConnectionDisconnected(
        std::shared_ptr<norva::network::TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection);
    void onGameserverNetworkPacketConnectionError(
        std::shared_ptr<norva::network::TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection,
        QString ErrorDescription);
    void onGameserverNetworkPacketReceived(
        std::shared_ptr<norva::network::TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection,
        norva::network::TGameserverNetworkPacket NetworkPacket);
    void onOptimizeConnectionStabilityOptionChanged();

private:
    int64_t now() const;

    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<norva::config::TClientOptions> m_pOptions;
    QString m_WorldName;
    bool m_StabilityOptimization = false;
    ::shared::TQtConnectionManager m_QtConnections;
    bool m_Stopped = false;
    std::shared_ptr<TDualConnectionUrlInfo> m_pUrls;
    std::shared_ptr<TDualConnectionInfo> m_pConnections;
    bool m_ReadyForSecondary = false;
    TPacketSequenceNumber m_NextSequenceNumber = 1;
    bool m_EverConnected = false;
    std::map<std::shared_ptr<TGameserverNetworkPacketConnection>, QString> m_PendingDisconnects;
};

} // namespace norva::network
