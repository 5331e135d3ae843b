#include "shared/qnetworkreplywrapper.h"

#include "shared/replytimelimits.h"

#include <QNetworkRequest>

namespace shared
{

QNetworkReplyWrapper::QNetworkReplyWrapper(QNetworkReply* pReply)
    : QObject(pReply)
    , m_pReply(pReply)
{
    connect(m_pReply, &QNetworkReply::errorOccurred, this, &QNetworkReplyWrapper::error);
    connect(m_pReply, &QNetworkReply::finished, this, &QNetworkReplyWrapper::finished);
    connect(m_pReply, &QNetworkReply::downloadProgress, this,
            [this](qint64 BytesReceived, qint64) { emit progress(BytesReceived); });
}

QNetworkReplyWrapper::~QNetworkReplyWrapper()
{
    // Null when the reply is being destroyed and takes this wrapper with it.
    if (m_pReply != nullptr)
    {
        m_pReply->deleteLater();
    }
}

QNetworkReply::NetworkError QNetworkReplyWrapper::networkError() const
{
    return TReplyTimeLimits::ranOutOfTime(m_pReply) ? QNetworkReply::TimeoutError : m_pReply->error();
}

QString QNetworkReplyWrapper::errorString() const
{
    return TReplyTimeLimits::ranOutOfTime(m_pReply) ? TReplyTimeLimits::outOfTimeText(m_pReply)
                                                    : m_pReply->errorString();
}

QByteArray QNetworkReplyWrapper::readAll()
{
    return m_pReply->readAll();
}

QUrl QNetworkReplyWrapper::url() const
{
    return m_pReply->request().url();
}

} // namespace shared

#include "moc_qnetworkreplywrapper.cpp"
