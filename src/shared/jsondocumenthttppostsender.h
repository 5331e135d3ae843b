#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

namespace shared
{

// Posts one JSON document to a web service and reports the raw reply. Any number of requests may
// be in flight; each reply is reported once. A service that exchanges nothing for the transfer
// timeout fails with QNetworkReply::TimeoutError, and a reply body above the maximum size is cut
// off and fails with QNetworkReply::UnknownContentError, each with a text for the player.
class TJsonDocumentHttpPostSender : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultTransferTimeoutMilliseconds = 30000;
    static constexpr qint64 DefaultMaximumReplySize = 4 * 1024 * 1024;

    explicit TJsonDocumentHttpPostSender(QObject* pParent = nullptr);
    ~TJsonDocumentHttpPostSender() override;

    // POST of the compact document with Content-Type "application/json" and the Content-Disposition
    // form-data; name="metadata". Returns at once.
    virtual void send(const QUrl& Url, const QJsonDocument& Document);

    // For the requests sent from now on.
    void setTransferTimeoutMilliseconds(int Milliseconds) { m_TransferTimeoutMilliseconds = Milliseconds; }
    void setMaximumReplySize(qint64 Bytes) { m_MaximumReplySize = Bytes; }

signals:
    void finished(QNetworkReply::NetworkError NetworkErrorCode, QString NetworkErrorString, QByteArray ReplyFromServer);

public slots:
    void onFinished(QNetworkReply* Reply);

private:
    std::shared_ptr<QNetworkAccessManager> m_pNetworkAccessManager;
    int m_TransferTimeoutMilliseconds = DefaultTransferTimeoutMilliseconds;
    qint64 m_MaximumReplySize = DefaultMaximumReplySize;
};

} // namespace shared
