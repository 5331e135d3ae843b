#pragma once

#include "shared/jsondocumentuploaderbase.h"

#include <QJsonDocument>
#include <QString>
#include <QUrl>

#include <memory>

namespace norva::tutorial
{

// Posts each tutorial progress step as {"charactername", "clientsessionid", "progress"} to the
// tutorial-progress web service, once, without retry; a failed post is reported by
// onTutorialProgressError and changes nothing else. GUI thread only.
class TTutorialProgressUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    TTutorialProgressUploader(std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender, const QUrl& Url,
                              const QString& ClientSessionId, const QString& CharacterName);
    ~TTutorialProgressUploader() override;

    virtual void uploadProgress(const QString& Progress);
    // Reports sent whose answer has not come yet.
    int pendingUploads() const { return m_PendingUploads; }

signals:
    void onTutorialProgressError();

public slots:
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    QUrl m_Url;
    QString m_ClientSessionId;
    QString m_CharacterName;
    int m_PendingUploads = 0;
};

} // namespace norva::tutorial
