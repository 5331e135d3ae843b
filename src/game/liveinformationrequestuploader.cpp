#include "game/liveinformationrequestuploader.h"

#include "game/clientwebservicejsonkeys.h"
#include "game/clientwebservicereplyvalue.h"

#include <QJsonObject>

namespace norva::game
{

TLiveInformationRequestUploader::TLiveInformationRequestUploader(
    QUrl Url, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender)
    : TJsonDocumentUploaderBase(nullptr, std::move(pSender))
    , m_Url(std::move(Url))
{
    m_UpdateTimer.setSingleShot(false);
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TLiveInformationRequestUploader::onFinished);
    connect(&m_UpdateTimer, &QTimer::timeout, this, &TLiveInformationRequestUploader::requestUpdate);
}

TLiveInformationRequestUploader::~TLiveInformationRequestUploader() = default;

void TLiveInformationRequestUploader::requestUpdate()
{
    const QJsonObject Request{
        {QLatin1String(clientwebservice::TypeKey), QLatin1String(clientwebservice::CacheInfoRequestType)}};
    upload(m_Url, QJsonDocument(Request));
}

void TLiveInformationRequestUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    if (UploadSuccessful)
    {
        const QJsonObject Reply = ReplyFromServerJD.object();
        readClientWebServiceCount(Reply, QLatin1String(clientwebservice::PlayersOnlineKey), m_PlayersOnline);
        readClientWebServiceCount(Reply, QLatin1String(clientwebservice::TwitchStreamsKey), m_TwitchStreamCount);
        readClientWebServiceCount(Reply, QLatin1String(clientwebservice::TwitchViewerKey), m_TwitchViewerCount);
        readClientWebServiceCount(Reply, QLatin1String(clientwebservice::GamingYoutubeStreamsKey),
                                  m_YouTubeStreamCount);
        readClientWebServiceCount(Reply, QLatin1String(clientwebservice::GamingYoutubeViewerKey), m_YouTubeViewerCount);
    }
    emit newLiveInformationReceived();
}

} // namespace norva::game

#include "moc_liveinformationrequestuploader.cpp"
