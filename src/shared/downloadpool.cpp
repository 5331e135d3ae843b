#include "shared/downloadpool.h"

#include "shared/networkaccessmanagerauthenticationhandler.h"
#include "shared/qnetworkaccessmanagerwrapper.h"
#include "shared/qnetworkreplywrapper.h"

#include <QAuthenticator>
#include <QNetworkRequest>
#include <QVariant>

#include <algorithm>

namespace shared
{

namespace
{

// Marks a reply cut off for its size.
const char* const DownloadTooLargeProperty = "norvaDownloadTooLarge";

} // namespace

TDownloadPool::TDownloadPool(int maxConcurrentDownloads, std::shared_ptr<QNetworkAccessManagerWrapper> pManagerWrapper,
                             QObject* pParent)
    : QObject(pParent)
    , m_pManagerWrapper(std::move(pManagerWrapper))
    , m_MaxConcurrentDownloads(maxConcurrentDownloads)
    , m_pAuthenticationHandler(new TNetworkAccessManagerAuthenticationHandler(this))
{
    if (m_pManagerWrapper)
    {
        // Redirects are followed unless they go from HTTPS to HTTP.
        m_pManagerWrapper->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        connect(m_pManagerWrapper.get(), &QNetworkAccessManagerWrapper::authenticationRequired,
                m_pAuthenticationHandler, &TNetworkAccessManagerAuthenticationHandler::onAuthenticationRequired);
    }
}

TDownloadPool::~TDownloadPool() = default;

void TDownloadPool::download(const QUrl& Url)
{
    const QUrl Checked(Url.toString(), QUrl::StrictMode);
    if (!Checked.isValid() || Checked.isRelative())
    {
        emit failed(Url, QNetworkReply::ProtocolInvalidOperationError, QStringLiteral("Invalid URL"));
        return;
    }
    removeFromQueue(Url);
    if (m_RunningDownloads.contains(Url))
    {
        return;
    }
    m_Queue.push_back(Url);
    startQueuedDownloads();
}

void TDownloadPool::downloadWithPriority(const QUrl& Url)
{
    removeFromQueue(Url);
    if (m_RunningDownloads.contains(Url))
    {
        return;
    }
    m_Queue.push_front(Url);
    startQueuedDownloads();
}

void TDownloadPool::setMaxConcurrentDownloads(int MaxConcurrentDownloads)
{
    m_MaxConcurrentDownloads = MaxConcurrentDownloads;
    if (m_MaxConcurrentDownloads > 0)
    {
        startQueuedDownloads();
    }
}

int TDownloadPool::maxConcurrentDownloads() const
{
    return m_MaxConcurrentDownloads;
}

int TDownloadPool::runningDownloadCount() const
{
    return m_RunningDownloads.size();
}

int TDownloadPool::downloadCount() const
{
    return m_RunningDownloads.size() + static_cast<int>(m_Queue.size());
}

void TDownloadPool::setCache(QAbstractNetworkCache* pCache)
{
    m_pManagerWrapper->setCache(pCache);
}

void TDownloadPool::removeFromQueue(const QUrl& Url)
{
    m_Queue.erase(std::remove(m_Queue.begin(), m_Queue.end(), Url), m_Queue.end());
}

void TDownloadPool::startQueuedDownloads()
{
    while (!m_Queue.empty() && m_RunningDownloads.size() < m_MaxConcurrentDownloads)
    {
        const QUrl Url = m_Queue.front();
        m_Queue.pop_front();
        startDownload(Url);
    }
}

void TDownloadPool::startDownload(const QUrl& Url)
{
    QNetworkReplyWrapper* pReply = m_pManagerWrapper->get(QNetworkRequest(Url));
    connect(pReply, &QNetworkReplyWrapper::finished, this, [this, pReply] { onDownloadFinished(pReply); });
    connect(pReply, &QNetworkReplyWrapper::error, this, [this, pReply] { onDownloadError(pReply); });
    const qint64 MaximumReplySize = m_MaximumReplySize;
    const auto cutOffOversizedReply = [pReply, MaximumReplySize](qint64 Size)
    {
        if (Size > MaximumReplySize && !pReply->property(DownloadTooLargeProperty).toBool())
        {
            pReply->setProperty(DownloadTooLargeProperty, true);
            pReply->abort();
        }
    };
    // The announced length refuses a large reply before it is read; the count of received bytes
    // catches one that announces none or less.
    connect(pReply, &QNetworkReplyWrapper::lengthAnnounced, this, cutOffOversizedReply);
    connect(pReply, &QNetworkReplyWrapper::progress, this,
            [this, pReply, cutOffOversizedReply](qlonglong BytesReceived)
            {
                emit progress(pReply->url(), BytesReceived);
                cutOffOversizedReply(BytesReceived);
            });
    m_RunningDownloads.insert(Url, pReply);
}

bool TDownloadPool::reportIfTooLarge(const QUrl& Url, QNetworkReplyWrapper* pReply)
{
    if (!pReply->property(DownloadTooLargeProperty).toBool())
    {
        return false;
    }
    emit failed(Url, QNetworkReply::UnknownContentError, qtTrId("web_service_reply_too_large"));
    return true;
}

void TDownloadPool::onDownloadError(QNetworkReplyWrapper* pReply)
{
    const QUrl Url = pReply->url();
    if (m_RunningDownloads.remove(Url) > 0)
    {
        if (!reportIfTooLarge(Url, pReply))
        {
            emit failed(Url, pReply->networkError(), pReply->errorString());
        }
        startQueuedDownloads();
    }
}

void TDownloadPool::onDownloadFinished(QNetworkReplyWrapper* pReply)
{
    const QUrl Url = pReply->url();
    if (m_RunningDownloads.remove(Url) > 0 && !reportIfTooLarge(Url, pReply))
    {
        if (pReply->networkError() != QNetworkReply::NoError)
        {
            emit failed(Url, pReply->networkError(), pReply->errorString());
        }
        else
        {
            emit success(Url, pReply->readAll());
        }
    }
    pReply->deleteLater();
    startQueuedDownloads();
}

} // namespace shared

#include "moc_downloadpool.cpp"
