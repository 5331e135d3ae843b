#pragma once

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <vector>

class QTcpSocket;

namespace norva::test
{

// The server's side of one client connection: it takes the connection line the client writes
// first, then cuts the client's frames; a test sends whatever bytes it scripts.
class TTestGameServerConnection : public QObject
{
    Q_OBJECT

public:
    struct TFrame
    {
        uint32_t sequenceWord = 0;
        QByteArray payload;
    };

    explicit TTestGameServerConnection(QTcpSocket* Socket, QObject* Parent = nullptr);
    ~TTestGameServerConnection() override;

    bool hasConnectionLine() const { return m_HasConnectionLine; }
    // The line without its line feed.
    QByteArray getConnectionLine() const { return m_ConnectionLine; }
    // Every byte the client sent, the connection line included.
    QByteArray getReceivedBytes() const { return m_ReceivedBytes; }
    const std::vector<TFrame>& getFrames() const { return m_Frames; }
    // True when bytes arrived that do not form a frame (a size below 4).
    bool hasFramingError() const { return m_FramingError; }

    void send(const QByteArray& Bytes);
    void flush();
    // Closes after the written bytes have gone out.
    void close();
    // Resets the connection at once.
    void abort();
    bool isConnected() const;

signals:
    void connectionLineReceived(QByteArray Line);
    void frameReceived(norva::test::TTestGameServerConnection::TFrame Frame);
    void disconnected();

private slots:
    void onReadyRead();

private:
    void parseFrames();

    QTcpSocket* m_pSocket;
    QByteArray m_ReceivedBytes;
    QByteArray m_Unparsed;
    bool m_HasConnectionLine = false;
    QByteArray m_ConnectionLine;
    std::vector<TFrame> m_Frames;
    bool m_FramingError = false;
};

} // namespace norva::test
