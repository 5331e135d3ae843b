#include "network/gameserverdualconnection.h"

#include "config/clientoptions.h"
#include "network/dualconnectioninfo.h"
#include "network/dualconnectionurlinfo.h"
#include "network/gameservernetworkpacketconnection.h"
#include "shared/clockservice.h"

namespace norva::network
{

TGameserverDualConnection::TGameserverDualConnection(std::shared_ptr<TDualConnectionInfo> Connections,
                                                     std::shared_ptr<::shared::IClockService> Clock,
                                                     std::shared_ptr<norva::config::TClientOptions> Options)
    : QObject(nullptr)
    , m_pClock(std::move(Clock))
    , m_pOptions(std::move(Options))
    , m_pConnections(std::move(Connections))
{
    if (m_pOptions)
    {
        m_StabilityOptimization =
            m_pOptions->getBoolOption(norva::config::EClientOption::connectionStabilityOptimizationEnabled);
        m_QtConnections.add(connect(m_pOptions.get(), &norva::config::TClientOptions::optionChanged, this,
                                    [this](norva::config::EClientOption Option)
                                    {
                                        if (Option ==
                                            norva::config::EClientOption::connectionStabilityOptimizationEnabled)
                                        {
                                            onOptimizeConnectionStabilityOptionChanged();
                                        }
                                    }));
    }
    if (!m_pConnections)
    {
        return;
    }
    for (const std::shared_ptr<TGameserverNetworkPacketConnection>& connection : m_pConnections->getConnections())
    {
        TGameserverNetworkPacketConnection* source = connection.get();
        m_QtConnections.add(connect(source, &TGameserverNetworkPacketConnection::connected, this,
                                    [this, connection]()
                                    { onGameserverNetworkPacketConnectionConnected(connection); }));
        m_QtConnections.add(connect(source, &TGameserverNetworkPacketConnection::disconnected, this,
                                    [this, connection]()
                                    { onGameserverNetworkPacketConnectionDisconnected(connection); }));
        m_QtConnections.add(connect(source, &TGameserverNetworkPacketConnection::error, this,
                                    [this, connection](const QString& ErrorDescription)
                                    { onGameserverNetworkPacketConnectionError(connection, ErrorDescription); }));
        m_QtConnections.add(connect(source, &TGameserverNetworkPacketConnection::packetReceived, this,
                                    [this, connection](const TGameserverNetworkPacket& Packet)
                                    { onGameserverNetworkPacketReceived(connection, Packet); }));
    }
}

// The lambdas above hold the connections; ending the Qt connections first lets them go.
TGameserverDualConnection::~TGameserverDualConnection()
{
    m_QtConnections.disconnectAll();
}

int64_t TGameserverDualConnection::now() const
{
    return m_pClock->elapsedMilliseconds();
}

void TGameserverDualConnection::connectToGameserver(std::shared_ptr<TDualConnectionUrlInfo> Urls,
                                                    const QString& WorldName)
{
    m_pUrls = std::move(Urls);
    m_WorldName = WorldName;
    if (m_pUrls)
    {
        m_pUrls->scheduleAll(now());
    }
    requestConnectionIfNeeded();
}

void TGameserverDualConnection::disconnectFromGameserver()
{
    m_Stopped = true;
    if (!m_pConnections)
    {
        return;
    }
    for (const auto& connection : m_pConnections->getConnections())
    {
        connection->disconnectFromGameserver();
    }
}

void TGameserverDualConnection::processPendingData()
{
    if (!m_pConnections)
    {
        return;
    }
    for (const auto& connection : m_pConnections->getConnections())
    {
        connection->processPendingData();
    }
}

void TGameserverDualConnection::sendPacket(const TGameserverNetworkPacket& Packet)
{
    if (!m_pConnections)
    {
        return;
    }
    for (const auto& connection : m_pConnections->getConnections())
    {
        const bool isProtected = m_pUrls && m_pUrls->isProtectedUrl(connection->getUrl());
        bool eligible = false;
        switch (Packet.encryptionState)
        {
        case TGameserverNetworkPacket::EncryptionPlain:
        case TGameserverNetworkPacket::EncryptionLogin:
            eligible = true;
            break;
        case TGameserverNetworkPacket::EncryptionEncrypted:
            eligible = connection->getConnectionState() == TGameserverNetworkPacketConnection::ConnectionStateEncrypted;
            break;
        default:
            break;
        }
        if (!connection->isConnected() || !eligible)
        {
            continue;
        }
        const bool targeted = Packet.targetConnections == ConnectionsUsedBoth ||
                              (Packet.targetConnections == ConnectionsUsedProtected && isProtected) ||
                              (Packet.targetConnections == ConnectionsUsedUnprotected && !isProtected);
        if (targeted)
        {
            connection->sendPacket(Packet);
        }
    }
}

void TGameserverDualConnection::prepareOutgoingPacket(TGameserverNetworkPacket& Packet)
{
    if ((Packet.encryptionState == TGameserverNetworkPacket::EncryptionPlain ||
         Packet.encryptionState == TGameserverNetworkPacket::EncryptionLogin) &&
        m_pConnections)
    {
        for (const auto& connection : m_pConnections->getConnections())
        {
            if (connection->isConnected() &&
                connection->getConnectionState() == TGameserverNetworkPacketConnection::ConnectionStateRequested)
            {
                const bool isProtected = m_pUrls && m_pUrls->isProtectedUrl(connection->getUrl());
                Packet.targetConnections = isProtected ? ConnectionsUsedProtected : ConnectionsUsedUnprotected;
                break;
            }
        }
    }
    if (Packet.targetConnections == ConnectionsUsedBoth)
    {
        Packet.sequenceNumber = m_NextSequenceNumber++;
    }
    else
    {
        Packet.sequenceNumber = 0;
    }
}

void TGameserverDualConnection::onReadyForSecondaryConnection()
{
    m_ReadyForSecondary = true;
    requestConnectionIfNeeded();
}

EConnectionsUsed TGameserverDualConnection::getConnectionsUsed() const
{
    return m_pUrls ? m_pUrls->getConnectionsUsed() : ConnectionsUsedNone;
}

void TGameserverDualConnection::requestConnectionIfNeeded()
{
    if (m_Stopped || !m_pUrls || !m_pConnections)
    {
        return;
    }
    if (!(m_StabilityOptimization && m_ReadyForSecondary) && getConnectionsUsed() != ConnectionsUsedNone)
    {
        return;
    }
    const int connectedCount = m_pConnections->getConnectedCount();
    if (!m_StabilityOptimization && connectedCount == 1)
    {
        return;
    }
    const QUrl url = m_pUrls->getNextDueUrl(now());
    if (url.isEmpty())
    {
        return;
    }
    const std::shared_ptr<TGameserverNetworkPacketConnection> connection = m_pConnections->findIdleConnection();
    if (!connection)
    {
        return;
    }
    qInfo().noquote() << "Request connection to gameserver " << url.url() << m_WorldName;
    connection->connectToGameserver(url, m_WorldName);
}

void TGameserverDualConnection::checkForStateChange()
{
    processDisconnectEvents();
    if (!m_Stopped)
    {
        requestConnectionIfNeeded();
    }
}

void TGameserverDualConnection::onGameserverNetworkPacketConnectionConnected(
    std::shared_ptr<TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection)
{
    m_EverConnected = true;
    const QUrl url = pGameserverNetworkPacketConnection->getUrl();
    if (m_pUrls)
    {
        m_pUrls->markConnected(url);
    }
    const int connectedCount = m_pConnections->getConnectedCount();
    if (connectedCount == 1)
    {
        emit connected(url);
    }
    else if (connectedCount == static_cast<int>(m_pConnections->getConnections().size()))
    {
        emit secondaryConnected(url);
    }
    emit connectionsUsedChanged(getConnectionsUsed());
}

void TGameserverDualConnection::onGameserverNetworkPacketConnectionDisconnected(
    std::shared_ptr<TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection)
{
    m_PendingDisconnects.emplace(std::move(pGameserverNetworkPacketConnection), QString());
}

void TGameserverDualConnection::onGameserverNetworkPacketConnectionError(
    std::shared_ptr<TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection, QString ErrorDescription)
{
    m_PendingDisconnects[std::move(pGameserverNetworkPacketConnection)] = ErrorDescription;
}

void TGameserverDualConnection::processDisconnectEvents()
{
    if (m_PendingDisconnects.empty())
    {
        return;
    }
    const int64_t time = now();
    QString lastError;
    for (const auto& [connection, errorText] : m_PendingDisconnects)
    {
        const QUrl url = connection->getUrl();
        if (!errorText.isEmpty())
        {
            lastError = errorText;
        }
        qInfo().noquote() << "Connection to gameserver " << url.url() << m_WorldName << " was disconnected ("
                          << lastError << ")";
        if (m_pUrls)
        {
            m_pUrls->markDisconnected(url, time, true);
        }
    }
    const int failureCount = m_pUrls ? m_pUrls->getFailureCount() : 0;
    if (m_pConnections->getConnectedCount() == 0 && (failureCount > 1 || m_EverConnected))
    {
        m_Stopped = true;
        if (!lastError.isEmpty())
        {
            emit error(lastError);
        }
        emit disconnected();
    }
    m_PendingDisconnects.clear();
    emit connectionsUsedChanged(getConnectionsUsed());
}

void TGameserverDualConnection::onGameserverNetworkPacketReceived(
    std::shared_ptr<TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection,
    TGameserverNetworkPacket NetworkPacket)
{
    const QUrl url = pGameserverNetworkPacketConnection->getUrl();
    const bool isProtected = m_pUrls && m_pUrls->isProtectedUrl(url);
    if (NetworkPacket.encryptionState == TGameserverNetworkPacket::EncryptionEncrypted && m_pUrls)
    {
        m_pUrls->resetRetryDelay(url, now());
    }
    NetworkPacket.connectionType = isProtected ? ConnectionTypeProtected : ConnectionTypeUnprotected;
    emit packetReceived(NetworkPacket);
}

void TGameserverDualConnection::onOptimizeConnectionStabilityOptionChanged()
{
    if (!m_pOptions)
    {
        return;
    }
    m_StabilityOptimization =
        m_pOptions->getBoolOption(norva::config::EClientOption::connectionStabilityOptimizationEnabled);
    if (m_StabilityOptimization || getConnectionsUsed() != ConnectionsUsedBoth || !m_pConnections)
    {
        return;
    }
    const auto& connections = m_pConnections->getConnections();
    if (connections.empty())
    {
        return;
    }
    std::shared_ptr<TGameserverNetworkPacketConnection> unprotected = connections.front();
    for (const auto& connection : connections)
    {
        if (!m_pUrls->isProtectedUrl(connection->getUrl()))
        {
            unprotected = connection;
            break;
        }
    }
    if (unprotected->isConnected())
    {
        unprotected->disconnectFromGameserver();
    }
}

} // namespace norva::network

#include "moc_gameserverdualconnection.cpp"
