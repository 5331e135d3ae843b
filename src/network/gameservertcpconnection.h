#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QTcpSocket;

namespace norva::network
{

// One TCP socket to a game server. Once connected it turns off Nagle's delay and TCP keep-alive
// and writes the connection line (the world's name and a line feed); the packet connection does
// everything else with the byte stream.
class TGameserverTCPConnection : public QObject
{
    Q_OBJECT

public:
    explicit TGameserverTCPConnection(std::shared_ptr<QTcpSocket> Socket);
    ~TGameserverTCPConnection() override;

    std::shared_ptr<QTcpSocket> getSocket() const { return m_pSocket; }
    QString getConnectionLine() const { return m_ConnectionLine; }
    void setConnectionLine(const QString& Line) { m_ConnectionLine = Line; }
    QUrl getConnectionUrl() const { return m_ConnectionUrl; }
    void setConnectionUrl(const QUrl& Url) { m_ConnectionUrl = Url; }

signals:
    void connected();
    void disconnected();
    void error(QString ErrorDescription);
    void readyRead();

private slots:
    void onConnected();
    void onError(QAbstractSocket::SocketError SocketError);
    void onReadyRead();

private:
    std::shared_ptr<QTcpSocket> m_pSocket;
    QString m_ConnectionLine;
    QUrl m_ConnectionUrl;
};

} // namespace norva::network
