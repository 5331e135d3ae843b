#include "network/gameservertcpconnection.h"

#include <QTcpSocket>

namespace norva::network
{

TGameserverTCPConnection::TGameserverTCPConnection(std::shared_ptr<QTcpSocket> Socket)
    : QObject(nullptr)
    , m_pSocket(std::move(Socket))
{
    connect(m_pSocket.get(), &QTcpSocket::connected, this, &TGameserverTCPConnection::onConnected);
    connect(m_pSocket.get(), &QTcpSocket::disconnected, this, &TGameserverTCPConnection::disconnected);
    connect(m_pSocket.get(), &QAbstractSocket::errorOccurred, this, &TGameserverTCPConnection::onError);
    connect(m_pSocket.get(), &QTcpSocket::readyRead, this, &TGameserverTCPConnection::onReadyRead);
}

TGameserverTCPConnection::~TGameserverTCPConnection() = default;

void TGameserverTCPConnection::onConnected()
{
    m_pSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_pSocket->setSocketOption(QAbstractSocket::KeepAliveOption, 0);
    emit connected();
    // Slots of connected() may have ended the connection already.
    if (m_pSocket->state() != QAbstractSocket::ConnectedState)
    {
        return;
    }
    QByteArray line = m_ConnectionLine.toLocal8Bit();
    line.append('\n');
    m_pSocket->write(line);
}

void TGameserverTCPConnection::onError(QAbstractSocket::SocketError)
{
    emit error(m_pSocket->errorString());
}

void TGameserverTCPConnection::onReadyRead()
{
    emit readyRead();
}

} // namespace norva::network

#include "moc_gameservertcpconnection.cpp"
