#include "shared/qnetworkreplywrapper.h"

#include "shared/replytimelimits.h"

#include <QNetworkRequest>
#include <QVariant>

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
    connect(m_pReply, &QNetworkReply::metaDataChanged, this,
            [this]
            {
                const QVariant Length = m_pReply->header(QNetworkRequest::ContentLengthHeader);
                if (Length.isValid())
                {
                    emit lengthAnnounced(Length.toLongLong());
                }
            });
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

void QNetworkReplyWrapper::abort()
{
    if (m_pReply != nullptr)
    {
        m_pReply->abort();
    }
}

} // namespace shared

#include "moc_qnetworkreplywrapper.cpp"
