#include "shared/jsondocumenthttppostsender.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace shared
{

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
    m_pNetworkAccessManager->post(Request, Document.toJson(QJsonDocument::Compact));
}

void TJsonDocumentHttpPostSender::onFinished(QNetworkReply* Reply)
{
    const QByteArray Body = Reply->readAll();
    const QString ErrorText = Reply->errorString();
    const QNetworkReply::NetworkError ErrorCode = Reply->error();
    Reply->deleteLater();
    emit finished(ErrorCode, ErrorText, Body);
}

} // namespace shared

#include "moc_jsondocumenthttppostsender.cpp"
