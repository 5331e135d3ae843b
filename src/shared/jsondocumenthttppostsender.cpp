#include "shared/jsondocumenthttppostsender.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QVariant>

namespace shared
{

namespace
{

// Marks on a reply: cut off for its size, and the transfer timeout it was sent with.
const char* const TooLargeProperty = "norvaReplyTooLarge";
const char* const TransferTimeoutProperty = "norvaTransferTimeout";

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
    QNetworkRequest Request(Url);
    Request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    Request.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"metadata\""));
    Request.setTransferTimeout(m_TransferTimeoutMilliseconds);
    QNetworkReply* pReply = m_pNetworkAccessManager->post(Request, Document.toJson(QJsonDocument::Compact));
    pReply->setProperty(TransferTimeoutProperty, m_TransferTimeoutMilliseconds);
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
    const QNetworkReply::NetworkError ErrorCode = Reply->error();
    // Nothing else aborts a request of this sender, so a cancelled one ran out of time (the
    // transfer timeout cancels the request).
    if (ErrorCode == QNetworkReply::OperationCanceledError || ErrorCode == QNetworkReply::TimeoutError)
    {
        const int TimeoutMilliseconds = Reply->property(TransferTimeoutProperty).toInt();
        emit finished(QNetworkReply::TimeoutError,
                      qtTrId("web_service_no_answer").arg(QString::number(TimeoutMilliseconds / 1000.0)), QByteArray());
        return;
    }
    const QByteArray Body = Reply->readAll();
    emit finished(ErrorCode, Reply->errorString(), Body);
}

} // namespace shared

#include "moc_jsondocumenthttppostsender.cpp"
