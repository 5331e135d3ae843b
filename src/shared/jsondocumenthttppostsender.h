#pragma once

#include "shared/replytimelimits.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

namespace norva::shared
{
class ITimerService;
} // namespace norva::shared

namespace shared
{

// Posts one JSON document to a web service and reports the raw reply. Any number of requests may
// be in flight; each reply is reported once. A service that exchanges nothing for the transfer
// timeout, or whose reply is not complete by the overall deadline, fails with
// QNetworkReply::TimeoutError, and a reply body above the maximum size is cut off and fails with
// QNetworkReply::UnknownContentError, each with a text for the player.
class TJsonDocumentHttpPostSender : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultTransferTimeoutMilliseconds = TReplyTimeLimits::DefaultSilenceMilliseconds;
    static constexpr qint64 DefaultMaximumReplySize = 4 * 1024 * 1024;

    explicit TJsonDocumentHttpPostSender(QObject* pParent = nullptr);
    ~TJsonDocumentHttpPostSender() override;

    // POST of the compact document with Content-Type "application/json" and the Content-Disposition
    // form-data; name="metadata". Returns at once.
    virtual void send(const QUrl& Url, const QJsonDocument& Document);
    // The same with a body already written as compact JSON, for requests whose keys go out in an
    // order of their own.
    void sendCompactJson(const QUrl& Url, const QByteArray& Body);

    // For the requests sent from now on.
    void setTransferTimeoutMilliseconds(int Milliseconds) { m_TimeLimits.silenceMilliseconds = Milliseconds; }
    void setDeadlineMilliseconds(int Milliseconds) { m_TimeLimits.deadlineMilliseconds = Milliseconds; }
    // The timers of the overall deadline; the program's QTimers unless replaced.
    void setTimerService(std::shared_ptr<norva::shared::ITimerService> pTimers) { m_pTimers = std::move(pTimers); }
    void setMaximumReplySize(qint64 Bytes) { m_MaximumReplySize = Bytes; }

signals:
    void finished(QNetworkReply::NetworkError NetworkErrorCode, QString NetworkErrorString, QByteArray ReplyFromServer);

public slots:
    void onFinished(QNetworkReply* Reply);

private:
    std::shared_ptr<QNetworkAccessManager> m_pNetworkAccessManager;
    TReplyTimeLimits m_TimeLimits;
    std::shared_ptr<norva::shared::ITimerService> m_pTimers;
    qint64 m_MaximumReplySize = DefaultMaximumReplySize;
};

} // namespace shared
