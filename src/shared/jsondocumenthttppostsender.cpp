#include "shared/jsondocumenthttppostsender.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QVariant>

namespace shared
{

namespace
{

// Marks a reply cut off for its size.
const char* const TooLargeProperty = "norvaReplyTooLarge";

} // namespace

TJsonDocumentHttpPostSender::TJsonDocumentHttpPostSender(QObject* pParent)
    : QObject(pParent)
    , m_pNetworkAccessManager(std::make_shared<QNetworkAccessManager>())
{
    connect(m_pNetworkAccessManager.get(), &QNetworkAccessManager::finished, this,
            &TJsonDocumentHttpPostSender::onFinished);
}

TJsonDocumentHttpPostSender::~TJsonDocumentHttpPostSender() = default;

void TJsonDocumentHttpPostSender::send(const QUrl& Url, const QJsonDocument& Document)
{
    sendCompactJson(Url, Document.toJson(QJsonDocument::Compact));
}

void TJsonDocumentHttpPostSender::sendCompactJson(const QUrl& Url, const QByteArray& Body)
{
    QNetworkRequest Request(Url);
    Request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    Request.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"metadata\""));
    m_TimeLimits.applyTo(Request);
    QNetworkReply* pReply = m_pNetworkAccessManager->post(Request, Body);
    m_TimeLimits.arm(pReply, m_pTimers);
    const qint64 MaximumReplySize = m_MaximumReplySize;
    const auto cutOffOversizedReply = [pReply, MaximumReplySize](qint64 Size)
    {
        if (Size > MaximumReplySize && !pReply->property(TooLargeProperty).toBool())
        {
            pReply->setProperty(TooLargeProperty, true);
            pReply->abort();
        }
    };
    // The announced length refuses a large reply before it is read; the count of received bytes
    // catches one that announces none or less.
    connect(pReply, &QNetworkReply::metaDataChanged, pReply,
            [pReply, cutOffOversizedReply]
            {
                const QVariant Length = pReply->header(QNetworkRequest::ContentLengthHeader);
                if (Length.isValid())
                {
                    cutOffOversizedReply(Length.toLongLong());
                }
            });
    connect(pReply, &QNetworkReply::downloadProgress, pReply,
            [cutOffOversizedReply](qint64 Received, qint64) { cutOffOversizedReply(Received); });
}

void TJsonDocumentHttpPostSender::onFinished(QNetworkReply* Reply)
{
    Reply->deleteLater();
    if (Reply->property(TooLargeProperty).toBool())
    {
        emit finished(QNetworkReply::UnknownContentError, qtTrId("web_service_reply_too_large"), QByteArray());
        return;
    }
    // Nothing else aborts a request of this sender, so a cancelled one ran out of time (the
    // transfer timeout cancels the request, the deadline aborts it).
    if (TReplyTimeLimits::ranOutOfTime(Reply))
    {
        emit finished(QNetworkReply::TimeoutError, TReplyTimeLimits::outOfTimeText(Reply), QByteArray());
        return;
    }
    const QNetworkReply::NetworkError ErrorCode = Reply->error();
    const QByteArray Body = Reply->readAll();
    emit finished(ErrorCode, Reply->errorString(), Body);
}

} // namespace shared

#include "moc_jsondocumenthttppostsender.cpp"
