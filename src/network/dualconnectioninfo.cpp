#include "network/dualconnectioninfo.h"

#include "network/gameservernetworkpacketconnection.h"

namespace norva::network
{

TDualConnectionInfo::TDualConnectionInfo(TConnections Connections)
    : m_Connections(std::move(Connections))
{
}

TDualConnectionInfo::~TDualConnectionInfo() = default;

std::shared_ptr<TGameserverNetworkPacketConnection> TDualConnectionInfo::findIdleConnection() const
{
    std::shared_ptr<TGameserverNetworkPacketConnection> result;
    for (const auto& connection : m_Connections)
    {
        const int32_t state = connection->getConnectionState();
        if (state == TGameserverNetworkPacketConnection::ConnectionStateRequested ||
            state == TGameserverNetworkPacketConnection::ConnectionStateLoginSent)
        {
            return result;
        }
        if (!result && connection->isUnconnected())
        {
            result = connection;
        }
    }
    return result;
}

int TDualConnectionInfo::getConnectedCount() const
{
    int count = 0;
    for (const auto& connection : m_Connections)
    {
        if (connection->isConnected())
        {
            ++count;
        }
    }
    return count;
}

const TDualConnectionInfo::TConnections& TDualConnectionInfo::getConnections() const
{
    return m_Connections;
}

} // namespace norva::network
