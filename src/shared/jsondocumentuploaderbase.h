#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace shared
{

class TJsonDocumentHttpPostSender;
class TOrderedJsonObject;

// Turns the raw reply of a web service into success or failure by the services' convention: a
// network failure, a body that is not JSON (code -100) or a non-zero "errorCode" with its
// "errorMessage" fail; anything else succeeds. Concrete uploaders derive from it or use it.
class TJsonDocumentUploaderBase : public QObject
{
    Q_OBJECT

public:
    TJsonDocumentUploaderBase(QObject* pParent, std::shared_ptr<TJsonDocumentHttpPostSender> pSender);
    ~TJsonDocumentUploaderBase() override;

    virtual void upload(const QUrl& Url, const QJsonDocument& Document);
    // Posts the members in their own order.
    void uploadInOrder(const QUrl& Url, const TOrderedJsonObject& Document);

    // The outcome of the last evaluated reply; read them in a slot connected to finished.
    const QString& getLastErrorString() const { return m_LastErrorString; }
    int32_t getLastErrorCode() const { return m_LastErrorCode; }

signals:
    void finished(bool UploadSuccessful, QJsonDocument ReplyFromServer);

public slots:
    void onFinished(QNetworkReply::NetworkError NetworkErrorCode, QString NetworkErrorString,
                    QByteArray ReplyFromServer);

protected:
    std::shared_ptr<TJsonDocumentHttpPostSender> m_pJsonDocumentHttpPostSender;
    QString m_LastErrorString;
    int32_t m_LastErrorCode = 0;
};

} // namespace shared
