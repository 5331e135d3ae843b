#include "tutorial/tutorialprogressuploader.h"

#include <algorithm>

#include <QJsonObject>

namespace norva::tutorial
{

TTutorialProgressUploader::TTutorialProgressUploader(std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
                                                     const QUrl& Url, const QString& ClientSessionId,
                                                     const QString& CharacterName)
    : ::shared::TJsonDocumentUploaderBase(nullptr, std::move(pSender))
    , m_Url(Url)
    , m_ClientSessionId(ClientSessionId)
    , m_CharacterName(CharacterName)
{
    connect(this, &::shared::TJsonDocumentUploaderBase::finished, this,
            qOverload<bool, QJsonDocument>(&TTutorialProgressUploader::onFinished));
}

TTutorialProgressUploader::~TTutorialProgressUploader() = default;

void TTutorialProgressUploader::uploadProgress(const QString& Progress)
{
    QJsonObject Object;
    Object.insert(QStringLiteral("clientsessionid"), m_ClientSessionId);
    Object.insert(QStringLiteral("charactername"), m_CharacterName);
    Object.insert(QStringLiteral("progress"), Progress);
    ++m_PendingUploads;
    upload(m_Url, QJsonDocument(Object));
}

void TTutorialProgressUploader::onFinished(bool UploadSuccessful, QJsonDocument)
{
    m_PendingUploads = std::max(0, m_PendingUploads - 1);
    if (!UploadSuccessful)
    {
        emit onTutorialProgressError();
    }
}

} // namespace norva::tutorial

#include "moc_tutorialprogressuploader.cpp"
