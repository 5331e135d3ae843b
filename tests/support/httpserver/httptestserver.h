#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <vector>

class QTcpServer;
class QTcpSocket;

namespace norva::test
{

// One request as it arrived.
struct THttpRequest
{
    QByteArray method;
    // The path without the query, e.g. "/upload".
    QString path;
    QString query;
    // Header names in lower case; a repeated header keeps its last value.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;

    QByteArray header(const QByteArray& Name) const { return headers.value(Name.toLower()); }
};

// How a route answers.
struct THttpResponse
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    QMap<QByteArray, QByteArray> extraHeaders;
    // Held requests get no answer until the test releases them (to see what runs in parallel).
    bool hold = false;
    // Closes the connection without an answer (a broken peer).
    bool dropConnection = false;
    // A slow peer: above 0, the body goes out this many bytes at a time, one piece per interval.
    int throttleBytes = 0;
    int throttleIntervalMilliseconds = 10;
    // A stalled peer: at 0 or above, only this many bytes of the body go out, and then nothing
    // while the connection stays open.
    int stallAfterBytes = -1;
    // How the end of the body is told: its announced length, chunks, or the server closing the
    // connection (the last two announce no length).
    enum class EFraming
    {
        ContentLength,
        Chunked,
        ConnectionClose,
    };
    EFraming framing = EFraming::ContentLength;
};

// An HTTP/1.1 server on 127.0.0.1 and a free port. Routes are matched by path; an unknown path
// answers 404. Keep-alive connections, Content-Length and chunked bodies are understood.
// bodyBytesSent() counts the body bytes written for all answers, so a test can wait on a slow
// answer's progress.
class THttpTestServer : public QObject
{
    Q_OBJECT

public:
    // Port 0 takes a free port.
    explicit THttpTestServer(QObject* pParent = nullptr, quint16 Port = 0);
    ~THttpTestServer() override;

    bool isListening() const;
    quint16 port() const;
    // http://127.0.0.1:<port><Path>
    QUrl url(const QString& Path) const;

    void setRoute(const QString& Path, const THttpResponse& Response);
    void setRoute(const QString& Path, int Status, const QByteArray& Body);
    void removeRoute(const QString& Path);

    const std::vector<THttpRequest>& requests() const { return m_Requests; }
    QList<QString> requestedPaths() const;
    int requestCount(const QString& Path) const;
    void clearRequests() { m_Requests.clear(); }
    qint64 bodyBytesSent() const { return m_BodyBytesSent; }

    // Requests waiting on held routes, in arrival order.
    QList<QString> heldPaths() const;
    // Answers the oldest held request of the path with the route's answer (hold ignored);
    // false when none waits.
    bool releaseHeld(const QString& Path);
    void releaseAllHeld();

    // Runs the event loop until Count requests in all have arrived or the time is up.
    bool waitForRequests(int Count, int TimeoutMilliseconds = 10000);
    // Runs the event loop until Count requests are held or the time is up.
    bool waitForHeld(int Count, int TimeoutMilliseconds = 10000);

signals:
    void requestReceived(const norva::test::THttpRequest& Request);

private:
    struct TConnection
    {
        QPointer<QTcpSocket> socket;
        QByteArray buffer;
    };
    struct THeld
    {
        QString path;
        QPointer<QTcpSocket> socket;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket* pSocket);
    // Takes one complete request off the front of the buffer; false while it is incomplete.
    bool takeRequest(QByteArray& Buffer, THttpRequest& Request);
    void answer(QTcpSocket* pSocket, const THttpResponse& Response);
    // Writes one piece of a body in the response's framing; Last ends the body.
    void writeBody(QTcpSocket* pSocket, const THttpResponse& Response, const QByteArray& Piece, bool Last);
    THttpResponse responseFor(const QString& Path) const;

    QTcpServer* m_pServer = nullptr;
    QMap<QString, THttpResponse> m_Routes;
    QMap<QTcpSocket*, QByteArray> m_Buffers;
    std::vector<THttpRequest> m_Requests;
    QList<THeld> m_Held;
    qint64 m_BodyBytesSent = 0;
};

} // namespace norva::test
