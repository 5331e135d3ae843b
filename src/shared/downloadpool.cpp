#include "shared/downloadpool.h"

#include "shared/networkaccessmanagerauthenticationhandler.h"
#include "shared/qnetworkaccessmanagerwrapper.h"
#include "shared/qnetworkreplywrapper.h"

#include <QAuthenticator>
#include <QNetworkRequest>

#include <algorithm>

namespace shared
{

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
    connect(pReply, &QNetworkReplyWrapper::progress, this,
            [this, pReply](qlonglong BytesReceived) { emit progress(pReply->url(), BytesReceived); });
    m_RunningDownloads.insert(Url, pReply);
}

void TDownloadPool::onDownloadError(QNetworkReplyWrapper* pReply)
{
    const QUrl Url = pReply->url();
    if (m_RunningDownloads.remove(Url) > 0)
    {
        emit failed(Url, pReply->networkError(), pReply->errorString());
        startQueuedDownloads();
    }
}

void TDownloadPool::onDownloadFinished(QNetworkReplyWrapper* pReply)
{
    const QUrl Url = pReply->url();
    if (m_RunningDownloads.remove(Url) > 0)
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
