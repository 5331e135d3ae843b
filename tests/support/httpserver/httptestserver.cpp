#include "support/httpserver/httptestserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <memory>

namespace norva::test
{

namespace
{

QByteArray reasonPhrase(int Status)
{
    switch (Status)
    {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// Decodes a chunked body that starts at Offset; -1 while incomplete, else the offset after it.
int decodeChunked(const QByteArray& Buffer, int Offset, QByteArray& Body)
{
    Body.clear();
    int Position = Offset;
    for (;;)
    {
        const int LineEnd = Buffer.indexOf("\r\n", Position);
        if (LineEnd < 0)
        {
            return -1;
        }
        QByteArray SizeText = Buffer.mid(Position, LineEnd - Position);
        const int Extension = SizeText.indexOf(';');
        if (Extension >= 0)
        {
            SizeText.truncate(Extension);
        }
        bool Ok = false;
        const int Size = SizeText.trimmed().toInt(&Ok, 16);
        if (!Ok || Size < 0)
        {
            return -1;
        }
        Position = LineEnd + 2;
        if (Size == 0)
        {
            // Trailers end with an empty line.
            const int End = Buffer.indexOf("\r\n", Position);
            return End < 0 ? -1 : End + 2;
        }
        if (Buffer.size() < Position + Size + 2)
        {
            return -1;
        }
        Body.append(Buffer.mid(Position, Size));
        Position += Size + 2;
    }
}

} // namespace

THttpTestServer::THttpTestServer(QObject* pParent, quint16 Port)
    : QObject(pParent)
    , m_pServer(new QTcpServer(this))
{
    connect(m_pServer, &QTcpServer::newConnection, this, &THttpTestServer::onNewConnection);
    m_pServer->listen(QHostAddress::LocalHost, Port);
}

THttpTestServer::~THttpTestServer()
{
    for (auto It = m_Buffers.begin(); It != m_Buffers.end(); ++It)
    {
        It.key()->disconnect(this);
    }
}

bool THttpTestServer::isListening() const
{
    return m_pServer->isListening();
}

quint16 THttpTestServer::port() const
{
    return m_pServer->serverPort();
}

QUrl THttpTestServer::url(const QString& Path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(Path));
}

void THttpTestServer::setRoute(const QString& Path, const THttpResponse& Response)
{
    m_Routes.insert(Path, Response);
}

void THttpTestServer::setRoute(const QString& Path, int Status, const QByteArray& Body)
{
    THttpResponse Response;
    Response.status = Status;
    Response.body = Body;
    setRoute(Path, Response);
}

void THttpTestServer::removeRoute(const QString& Path)
{
    m_Routes.remove(Path);
}

QList<QString> THttpTestServer::requestedPaths() const
{
    QList<QString> Paths;
    for (const THttpRequest& Request : m_Requests)
    {
        Paths.append(Request.path);
    }
    return Paths;
}

int THttpTestServer::requestCount(const QString& Path) const
{
    return static_cast<int>(requestedPaths().count(Path));
}

QList<QString> THttpTestServer::heldPaths() const
{
    QList<QString> Paths;
    for (const THeld& Held : m_Held)
    {
        Paths.append(Held.path);
    }
    return Paths;
}

bool THttpTestServer::releaseHeld(const QString& Path)
{
    for (int Index = 0; Index < m_Held.size(); ++Index)
    {
        if (m_Held[Index].path == Path)
        {
            const THeld Held = m_Held.takeAt(Index);
            if (Held.socket != nullptr)
            {
                THttpResponse Response = responseFor(Path);
                Response.hold = false;
                answer(Held.socket, Response);
            }
            return true;
        }
    }
    return false;
}

void THttpTestServer::releaseAllHeld()
{
    while (!m_Held.isEmpty())
    {
        const QString Path = m_Held.first().path;
        releaseHeld(Path);
    }
}

bool THttpTestServer::waitForRequests(int Count, int TimeoutMilliseconds)
{
    QElapsedTimer Timer;
    Timer.start();
    while (static_cast<int>(m_Requests.size()) < Count && Timer.elapsed() < TimeoutMilliseconds)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return static_cast<int>(m_Requests.size()) >= Count;
}

bool THttpTestServer::waitForHeld(int Count, int TimeoutMilliseconds)
{
    QElapsedTimer Timer;
    Timer.start();
    while (m_Held.size() < Count && Timer.elapsed() < TimeoutMilliseconds)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return m_Held.size() >= Count;
}

void THttpTestServer::onNewConnection()
{
    while (QTcpSocket* pSocket = m_pServer->nextPendingConnection())
    {
        m_Buffers.insert(pSocket, QByteArray());
        connect(pSocket, &QTcpSocket::readyRead, this, [this, pSocket] { onReadyRead(pSocket); });
        connect(pSocket, &QTcpSocket::disconnected, this,
                [this, pSocket]
                {
                    m_Buffers.remove(pSocket);
                    pSocket->deleteLater();
                });
    }
}

void THttpTestServer::onReadyRead(QTcpSocket* pSocket)
{
    auto It = m_Buffers.find(pSocket);
    if (It == m_Buffers.end())
    {
        return;
    }
    It.value().append(pSocket->readAll());
    THttpRequest Request;
    while (takeRequest(It.value(), Request))
    {
        m_Requests.push_back(Request);
        emit requestReceived(Request);
        const THttpResponse Response = responseFor(Request.path);
        if (Response.hold)
        {
            m_Held.append(THeld{Request.path, pSocket});
        }
        else
        {
            answer(pSocket, Response);
        }
        It = m_Buffers.find(pSocket);
        if (It == m_Buffers.end())
        {
            return;
        }
    }
}

bool THttpTestServer::takeRequest(QByteArray& Buffer, THttpRequest& Request)
{
    const int HeaderEnd = Buffer.indexOf("\r\n\r\n");
    if (HeaderEnd < 0)
    {
        return false;
    }
    const QList<QByteArray> Lines = Buffer.left(HeaderEnd).split('\n');
    const QList<QByteArray> RequestLine = Lines.value(0).trimmed().split(' ');
    THttpRequest Parsed;
    Parsed.method = RequestLine.value(0);
    const QByteArray Target = RequestLine.value(1);
    const int QueryStart = Target.indexOf('?');
    Parsed.path = QString::fromUtf8(QueryStart < 0 ? Target : Target.left(QueryStart));
    Parsed.query = QueryStart < 0 ? QString() : QString::fromUtf8(Target.mid(QueryStart + 1));
    for (int Index = 1; Index < Lines.size(); ++Index)
    {
        const QByteArray Line = Lines[Index].trimmed();
        const int Colon = Line.indexOf(':');
        if (Colon > 0)
        {
            Parsed.headers.insert(Line.left(Colon).trimmed().toLower(), Line.mid(Colon + 1).trimmed());
        }
    }
    const int BodyStart = HeaderEnd + 4;
    int RequestEnd = BodyStart;
    if (Parsed.header("transfer-encoding").toLower().contains("chunked"))
    {
        RequestEnd = decodeChunked(Buffer, BodyStart, Parsed.body);
        if (RequestEnd < 0)
        {
            return false;
        }
    }
    else
    {
        const int Length = Parsed.header("content-length").toInt();
        if (Buffer.size() < BodyStart + Length)
        {
            return false;
        }
        Parsed.body = Buffer.mid(BodyStart, Length);
        RequestEnd = BodyStart + Length;
    }
    Buffer.remove(0, RequestEnd);
    Request = Parsed;
    return true;
}

void THttpTestServer::answer(QTcpSocket* pSocket, const THttpResponse& Response)
{
    if (Response.dropConnection)
    {
        pSocket->abort();
        return;
    }
    using EFraming = THttpResponse::EFraming;
    QByteArray Reply = "HTTP/1.1 " + QByteArray::number(Response.status) + ' ' + reasonPhrase(Response.status) + "\r\n";
    Reply += "Content-Type: " + Response.contentType + "\r\n";
    switch (Response.framing)
    {
    case EFraming::ContentLength:
        Reply += "Content-Length: " + QByteArray::number(Response.body.size()) + "\r\n";
        Reply += "Connection: keep-alive\r\n";
        break;
    case EFraming::Chunked:
        Reply += "Transfer-Encoding: chunked\r\n";
        Reply += "Connection: keep-alive\r\n";
        break;
    case EFraming::ConnectionClose:
        Reply += "Connection: close\r\n";
        break;
    }
    for (auto It = Response.extraHeaders.begin(); It != Response.extraHeaders.end(); ++It)
    {
        Reply += It.key() + ": " + It.value() + "\r\n";
    }
    Reply += "\r\n";
    pSocket->write(Reply);
    // What goes out at all: the whole body, or the part before a stall.
    const QByteArray Body =
        Response.stallAfterBytes >= 0 ? Response.body.left(Response.stallAfterBytes) : Response.body;
    const bool Ends = Response.stallAfterBytes < 0;
    if (Response.throttleBytes <= 0)
    {
        writeBody(pSocket, Response, Body, Ends);
        return;
    }
    pSocket->flush();
    // The rest of the body trickles out on a timer that goes with the socket.
    auto* pTimer = new QTimer(pSocket);
    auto sent = std::make_shared<int>(0);
    const QPointer<QTcpSocket> socket(pSocket);
    QObject::connect(pTimer, &QTimer::timeout, pSocket,
                     [this, pTimer, sent, socket, Response, Body, Ends]()
                     {
                         if (!socket || socket->state() != QAbstractSocket::ConnectedState)
                         {
                             pTimer->stop();
                             return;
                         }
                         const QByteArray piece = Body.mid(*sent, Response.throttleBytes);
                         *sent += piece.size();
                         const bool last = *sent >= Body.size();
                         writeBody(socket, Response, piece, last && Ends);
                         if (last)
                         {
                             pTimer->stop();
                             pTimer->deleteLater();
                         }
                     });
    pTimer->start(Response.throttleIntervalMilliseconds);
}

void THttpTestServer::writeBody(QTcpSocket* pSocket, const THttpResponse& Response, const QByteArray& Piece, bool Last)
{
    m_BodyBytesSent += Piece.size();
    if (Response.framing == THttpResponse::EFraming::Chunked)
    {
        if (!Piece.isEmpty())
        {
            pSocket->write(QByteArray::number(Piece.size(), 16) + "\r\n" + Piece + "\r\n");
        }
        if (Last)
        {
            pSocket->write("0\r\n\r\n");
        }
    }
    else
    {
        pSocket->write(Piece);
    }
    pSocket->flush();
    if (Last && Response.framing == THttpResponse::EFraming::ConnectionClose)
    {
        pSocket->disconnectFromHost();
    }
}

THttpResponse THttpTestServer::responseFor(const QString& Path) const
{
    const auto It = m_Routes.find(Path);
    if (It != m_Routes.end())
    {
        return It.value();
    }
    THttpResponse NotFound;
    NotFound.status = 404;
    NotFound.body = "not found";
    NotFound.contentType = "text/plain";
    return NotFound;
}

} // namespace norva::test

#include "moc_httptestserver.cpp"
