#include "support/gameserver/testgameserver.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <stdexcept>

namespace norva::test
{

TTestGameServer::TTestGameServer()
{
    if (!m_Server.listen(QHostAddress::LocalHost, 0))
    {
        throw std::runtime_error("test game server cannot listen: " + m_Server.errorString().toStdString());
    }
    m_Port = m_Server.serverPort();
    connect(&m_Server, &QTcpServer::newConnection, this, &TTestGameServer::onNewConnection);
}

TTestGameServer::~TTestGameServer() = default;

quint16 TTestGameServer::getPort() const
{
    return m_Port;
}

QUrl TTestGameServer::getUrl() const
{
    return makeUrl(m_Port);
}

void TTestGameServer::stopListening()
{
    m_Server.close();
}

bool TTestGameServer::listenAgain()
{
    return m_Server.listen(QHostAddress::LocalHost, m_Port);
}

TTestGameServerConnection* TTestGameServer::getLatestConnection() const
{
    return m_Connections.empty() ? nullptr : m_Connections.back();
}

quint16 TTestGameServer::findUnusedPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
    {
        throw std::runtime_error("no free port");
    }
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

QUrl TTestGameServer::makeUrl(quint16 Port)
{
    return QUrl(QStringLiteral("tcp://127.0.0.1:%1").arg(Port));
}

void TTestGameServer::onNewConnection()
{
    while (QTcpSocket* socket = m_Server.nextPendingConnection())
    {
        auto* connection = new TTestGameServerConnection(socket, this);
        m_Connections.push_back(connection);
        emit clientConnected(connection);
    }
}

} // namespace norva::test

#include "moc_testgameserver.cpp"
