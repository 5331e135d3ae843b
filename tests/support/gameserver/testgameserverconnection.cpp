#include "support/gameserver/testgameserverconnection.h"

#include <QCoreApplication>
#include <QTcpSocket>

namespace norva::test
{

TTestGameServerConnection::TTestGameServerConnection(QTcpSocket* Socket, QObject* Parent)
    : QObject(Parent)
    , m_pSocket(Socket)
{
    m_pSocket->setParent(this);
    m_pSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(m_pSocket, &QTcpSocket::readyRead, this, &TTestGameServerConnection::onReadyRead);
    connect(m_pSocket, &QTcpSocket::disconnected, this, &TTestGameServerConnection::disconnected);
    // Bytes may have arrived before this object existed.
    if (m_pSocket->bytesAvailable() > 0)
    {
        onReadyRead();
    }
}

TTestGameServerConnection::~TTestGameServerConnection() = default;

void TTestGameServerConnection::send(const QByteArray& Bytes)
{
    m_pSocket->write(Bytes);
    m_pSocket->flush();
}

void TTestGameServerConnection::flush()
{
    m_pSocket->flush();
}

void TTestGameServerConnection::close()
{
    m_pSocket->disconnectFromHost();
}

void TTestGameServerConnection::abort()
{
    m_pSocket->abort();
}

bool TTestGameServerConnection::isConnected() const
{
    return m_pSocket->state() == QAbstractSocket::ConnectedState;
}

void TTestGameServerConnection::onReadyRead()
{
    const QByteArray bytes = m_pSocket->readAll();
    m_ReceivedBytes.append(bytes);
    m_Unparsed.append(bytes);
    if (!m_HasConnectionLine)
    {
        const int end = m_Unparsed.indexOf('\n');
        if (end < 0)
        {
            return;
        }
        m_ConnectionLine = m_Unparsed.left(end);
        m_Unparsed.remove(0, end + 1);
        m_HasConnectionLine = true;
        emit connectionLineReceived(m_ConnectionLine);
    }
    parseFrames();
}

void TTestGameServerConnection::parseFrames()
{
    while (!m_FramingError && m_Unparsed.size() >= 6)
    {
        const auto* data = reinterpret_cast<const uint8_t*>(m_Unparsed.constData());
        const int size = data[0] | (data[1] << 8);
        if (size < 4)
        {
            m_FramingError = true;
            return;
        }
        if (m_Unparsed.size() < 2 + size)
        {
            return;
        }
        TFrame frame;
        frame.sequenceWord = static_cast<uint32_t>(data[2]) | (static_cast<uint32_t>(data[3]) << 8) |
                             (static_cast<uint32_t>(data[4]) << 16) | (static_cast<uint32_t>(data[5]) << 24);
        frame.payload = m_Unparsed.mid(6, size - 4);
        m_Unparsed.remove(0, 2 + size);
        m_Frames.push_back(frame);
        emit frameReceived(frame);
    }
}

} // namespace norva::test

#include "moc_testgameserverconnection.cpp"
