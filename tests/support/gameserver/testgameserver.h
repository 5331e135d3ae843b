#pragma once

#include "support/gameserver/testgameserverconnection.h"

#include <QObject>
#include <QTcpServer>
#include <QUrl>

#include <vector>

namespace norva::test
{

// A game server on 127.0.0.1 for tests: it accepts connections on a free port and hands each to
// the test as a TTestGameServerConnection, which scripts what the server sends.
class TTestGameServer : public QObject
{
    Q_OBJECT

public:
    TTestGameServer();
    ~TTestGameServer() override;

    quint16 getPort() const;
    // "tcp://127.0.0.1:<port>", the form of a world address.
    QUrl getUrl() const;
    // Stops accepting; later attempts are refused. Standing connections stay.
    void stopListening();
    // Accepts again on the same port.
    bool listenAgain();

    const std::vector<TTestGameServerConnection*>& getConnections() const { return m_Connections; }
    TTestGameServerConnection* getLatestConnection() const;

    // A port on 127.0.0.1 that nothing listens on, so connecting to it is refused.
    static quint16 findUnusedPort();
    static QUrl makeUrl(quint16 Port);

signals:
    void clientConnected(norva::test::TTestGameServerConnection* Connection);

private slots:
    void onNewConnection();

private:
    QTcpServer m_Server;
    quint16 m_Port = 0;
    std::vector<TTestGameServerConnection*> m_Connections;
};

} // namespace norva::test
