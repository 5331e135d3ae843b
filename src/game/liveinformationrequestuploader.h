#pragma once

#include "shared/jsondocumentuploaderbase.h"

#include <QJsonDocument>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace shared
{
class TJsonDocumentHttpPostSender;
} // namespace shared

namespace norva::game
{

// Asks the client web service for the live community figures (players online, streams and
// viewers) and keeps each figure from the last good reply that named it. Its repeating timer,
// which the owner starts and stops, renews the request on every timeout.
class TLiveInformationRequestUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    TLiveInformationRequestUploader(QUrl Url, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender);
    ~TLiveInformationRequestUploader() override;

    const QUrl& getUrl() const { return m_Url; }
    int getPlayersOnline() const { return m_PlayersOnline; }
    int getTwitchStreamCount() const { return m_TwitchStreamCount; }
    int getTwitchViewerCount() const { return m_TwitchViewerCount; }
    int getYouTubeStreamCount() const { return m_YouTubeStreamCount; }
    int getYouTubeViewerCount() const { return m_YouTubeViewerCount; }
    // Stopped and without an interval until the owner sets them.
    QTimer& getUpdateTimer() { return m_UpdateTimer; }

signals:
    // After every reply, also a failed one.
    void newLiveInformationReceived();

public slots:
    // Posts {"type": "cacheinfo"}.
    void requestUpdate();
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    QUrl m_Url;
    int m_PlayersOnline = 0;
    int m_TwitchStreamCount = 0;
    int m_TwitchViewerCount = 0;
    int m_YouTubeStreamCount = 0;
    int m_YouTubeViewerCount = 0;
    QTimer m_UpdateTimer;
};

} // namespace norva::game
