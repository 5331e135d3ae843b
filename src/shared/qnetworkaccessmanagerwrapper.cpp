#include "shared/qnetworkaccessmanagerwrapper.h"

#include "shared/qnetworkreplywrapper.h"

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace shared
{

QNetworkAccessManagerWrapper::QNetworkAccessManagerWrapper(std::shared_ptr<QNetworkAccessManager> pManager)
    : m_pManager(std::move(pManager))
{
    if (m_pManager)
    {
        connect(m_pManager.get(), &QNetworkAccessManager::authenticationRequired, this,
                &QNetworkAccessManagerWrapper::authenticationRequired);
    }
}

QNetworkAccessManagerWrapper::~QNetworkAccessManagerWrapper() = default;

QNetworkReplyWrapper* QNetworkAccessManagerWrapper::get(const QNetworkRequest& Request)
{
    QNetworkRequest Limited(Request);
    m_TimeLimits.applyTo(Limited);
    QNetworkReply* pReply = m_pManager->get(Limited);
    m_TimeLimits.arm(pReply, m_pTimers);
    return new QNetworkReplyWrapper(pReply);
}

void QNetworkAccessManagerWrapper::setCache(QAbstractNetworkCache* pCache)
{
    m_pManager->setCache(pCache);
}

void QNetworkAccessManagerWrapper::setRedirectPolicy(QNetworkRequest::RedirectPolicy Policy)
{
    m_pManager->setRedirectPolicy(Policy);
}

} // namespace shared

#include "moc_qnetworkaccessmanagerwrapper.cpp"
