#include "game/boostedcreaturerequestuploader.h"

#include "game/clientwebservicejsonkeys.h"
#include "game/clientwebservicereplyvalue.h"

#include <QJsonObject>

namespace norva::game
{

TBoostedCreatureRequestUploader::TBoostedCreatureRequestUploader(
    QUrl Url, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender)
    : TJsonDocumentUploaderBase(nullptr, std::move(pSender))
    , m_Url(std::move(Url))
{
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TBoostedCreatureRequestUploader::onFinished);
}

TBoostedCreatureRequestUploader::~TBoostedCreatureRequestUploader() = default;

void TBoostedCreatureRequestUploader::requestUpdate()
{
    const QJsonObject Request{
        {QLatin1String(clientwebservice::TypeKey), QLatin1String(clientwebservice::BoostedCreatureRequestType)}};
    upload(m_Url, QJsonDocument(Request));
}

void TBoostedCreatureRequestUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    if (UploadSuccessful)
    {
        readClientWebServiceCount(ReplyFromServerJD.object(), QLatin1String(clientwebservice::RaceIdKey), m_RaceId);
    }
    emit boostedCreatureReceived();
}

} // namespace norva::game

#include "moc_boostedcreaturerequestuploader.cpp"
