#pragma once

#include <QByteArray>
#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

#include <deque>
#include <memory>

class QAbstractNetworkCache;

namespace shared
{

class QNetworkAccessManagerWrapper;
class QNetworkReplyWrapper;
class TNetworkAccessManagerAuthenticationHandler;

// A queue of URLs fetched by GET with at most maxConcurrentDownloads requests at a time. A URL is
// queued at most once and never runs twice at once; each request reports once, with success or
// failed. Invalid or relative URLs fail at once with code 302 and "Invalid URL". Every reply is
// held to the network access's time limits and to a size: one that announces or delivers more
// than the maximum reply size is cut off and fails with QNetworkReply::UnknownContentError and the
// player's text for a reply too large.
class TDownloadPool : public QObject
{
    Q_OBJECT

public:
    TDownloadPool(int maxConcurrentDownloads, std::shared_ptr<QNetworkAccessManagerWrapper> pManagerWrapper,
                  QObject* pParent = nullptr);
    ~TDownloadPool() override;

    // Queues the URL at the back (moving it there when it waits already); a running URL is left
    // to its request.
    virtual void download(const QUrl& Url);
    // Queues the URL at the front, without the URL check.
    virtual void downloadWithPriority(const QUrl& Url);
    // A limit of 0 or less holds everything in the queue.
    virtual void setMaxConcurrentDownloads(int MaxConcurrentDownloads);
    virtual int maxConcurrentDownloads() const;
    virtual int runningDownloadCount() const;
    // Running plus queued.
    virtual int downloadCount() const;
    virtual void setCache(QAbstractNetworkCache* pCache);

    static constexpr qint64 DefaultMaximumReplySize = 16 * 1024 * 1024;
    // For the downloads started from now on.
    void setMaximumReplySize(qint64 Bytes) { m_MaximumReplySize = Bytes; }

signals:
    void success(QUrl url, QByteArray data);
    void failed(QUrl url, QNetworkReply::NetworkError code, QString errorString);
    void progress(QUrl Url, qlonglong BytesReceivedFromRequest);

private:
    void removeFromQueue(const QUrl& Url);
    void startQueuedDownloads();
    void startDownload(const QUrl& Url);
    void onDownloadError(QNetworkReplyWrapper* pReply);
    void onDownloadFinished(QNetworkReplyWrapper* pReply);
    // Reports a reply that was cut off for its size; false for any other.
    bool reportIfTooLarge(const QUrl& Url, QNetworkReplyWrapper* pReply);

    std::shared_ptr<QNetworkAccessManagerWrapper> m_pManagerWrapper;
    QMap<QUrl, QNetworkReplyWrapper*> m_RunningDownloads;
    int m_MaxConcurrentDownloads;
    std::deque<QUrl> m_Queue;
    TNetworkAccessManagerAuthenticationHandler* m_pAuthenticationHandler;
    qint64 m_MaximumReplySize = DefaultMaximumReplySize;
};

} // namespace shared
