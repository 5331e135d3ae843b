#pragma once

#include "network/gameservernetworkpacket.h"
#include "network/gameservernetworkpacketconnection.h"
#include "network/gameservertcpconnection.h"
#include "support/clientprocess.h"
#include "support/gameserver/testgameserver.h"

#include <QStringList>
#include <QTcpSocket>

#include <memory>
#include <vector>

namespace norva::test
{

// One client-side packet connection over a real socket, recording what it reports.
struct TLoopbackClient
{
    TLoopbackClient()
        : socket(std::make_shared<QTcpSocket>())
        , tcpConnection(std::make_shared<norva::network::TGameserverTCPConnection>(socket))
        , connection(std::make_shared<norva::network::TGameserverNetworkPacketConnection>(tcpConnection))
    {
        QObject::connect(connection.get(), &norva::network::TGameserverNetworkPacketConnection::packetReceived,
                         [this](const norva::network::TGameserverNetworkPacket& Packet) { packets.push_back(Packet); });
        QObject::connect(connection.get(), &norva::network::TGameserverNetworkPacketConnection::connected,
                         [this] { ++connectedCount; });
        QObject::connect(connection.get(), &norva::network::TGameserverNetworkPacketConnection::disconnected,
                         [this] { ++disconnectedCount; });
        QObject::connect(connection.get(), &norva::network::TGameserverNetworkPacketConnection::error,
                         [this](const QString& Text) { errors.append(Text); });
    }

    // Connects to the server and waits until the server has the connection line.
    TTestGameServerConnection* connectTo(TTestGameServer& Server, const QString& Line = QStringLiteral("Testworld"))
    {
        const size_t before = Server.getConnections().size();
        connection->connectToGameserver(Server.getUrl(), Line);
        if (!norva::test::waitWithEvents(
                [&]
                {
                    return Server.getConnections().size() > before &&
                           Server.getLatestConnection()->hasConnectionLine() && connection->isConnected();
                }))
        {
            return nullptr;
        }
        return Server.getLatestConnection();
    }

    std::shared_ptr<QTcpSocket> socket;
    std::shared_ptr<norva::network::TGameserverTCPConnection> tcpConnection;
    std::shared_ptr<norva::network::TGameserverNetworkPacketConnection> connection;
    std::vector<norva::network::TGameserverNetworkPacket> packets;
    int connectedCount = 0;
    int disconnectedCount = 0;
    QStringList errors;
};

} // namespace norva::test
