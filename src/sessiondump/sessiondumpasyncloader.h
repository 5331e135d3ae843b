#pragma once

#include "appearances/specialappearancesforprotocolparsing.h"
#include "sessiondump/lightweightsessiondumpmessageprocessor.h"
#include "sessiondump/sessiondumpmessageinfo.h"
#include "sessiondump/sessiondumpmetadata.h"
#include "sessiondump/sessiondumppacketinfo.h"
#include "shared/networkaccessmanagerauthenticationhandler.h"
#include "shared/qtconnectionmanager.h"
#include "shared/replytimelimits.h"

#include <QNetworkReply>
#include <QObject>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>

class QBuffer;
class QNetworkAccessManager;

namespace shared
{
class IClockService;
} // namespace shared

namespace norva::shared
{
class ITimerService;
class TIODeviceReader;
} // namespace norva::shared

namespace norva::protobuf::protocol
{
class GameserverMessage;
class GameclientMessage;
} // namespace norva::protobuf::protocol

namespace norva::protocol
{
class TProtocolMessageQueue;
} // namespace norva::protocol

namespace norva::sessiondump
{

class TSessiondumpProcessor;

// Downloads one session dump into a temporary file and reads it while it arrives: a
// preprocessing pipeline follows the download and hands every message record undecoded to
// listeners; a playback pipeline, built once the metadata is known, decodes messages on demand
// up to the player's target time. GUI thread only; the work is sliced on a zero-interval timer.
// A download that stalls for the silence timeout, or is not complete by its overall deadline, ends
// with a loading error that says so.
class TSessiondumpAsyncLoader : public QObject
{
    Q_OBJECT

public:
    using TClockFactory = std::function<std::shared_ptr<::shared::IClockService>()>;

    TSessiondumpAsyncLoader(QUrl Url, norva::appearances::TSpecialAppearancesForProtocolParsing SpecialAppearances);
    ~TSessiondumpAsyncLoader() override;

    // The player's text for a recording named by a local path where no file is, which no replay
    // can load; empty for any other address. A loading of such a path ends with this text.
    static QString missingRecordingText(const QUrl& Url);

    // The clock each start creates; a started system clock unless replaced.
    void setClockFactory(TClockFactory Factory);
    // For the downloads started from now on; the deadline runs on the program's QTimers unless
    // another timer service is given.
    void setTimeLimits(const ::shared::TReplyTimeLimits& Limits) { m_TimeLimits = Limits; }
    void setTimerService(std::shared_ptr<norva::shared::ITimerService> pTimers) { m_pTimers = std::move(pTimers); }

    virtual void start();
    virtual void startPlayback(const norva::appearances::TSpecialAppearancesForProtocolParsing& SpecialAppearances);
    virtual void startPlayback();
    virtual TSessiondumpMetadata metadata() const;
    // Decodes packets stamped before Target until none is left or more than Budget milliseconds
    // have passed; false when the budget ended it. A damaged record leaves this call as the
    // readers' std::runtime_error, with which the caller ends the replay.
    virtual bool processUntil(std::int64_t Target, std::int64_t Budget);
    virtual std::int64_t currentPacketTime() const;
    virtual std::int64_t nextPacketTime() const;
    virtual void seek(std::int64_t Position);

signals:
    void finished();
    void sessiondumpFinished();
    void sessiondumpLoadingError(QString ErrorMessage);
    void sessiondumpMetadataLoaded();
    void preprocessingMessageAvailable(
        norva::sessiondump::TSessiondumpPacketInfo PacketInfo, norva::sessiondump::TSessiondumpMessageInfo MessageInfo,
        norva::sessiondump::TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction
            RawMessageBytesReaderFunction);
    void gameserverMessageAvailable(std::shared_ptr<norva::protobuf::protocol::GameserverMessage> pGameserverMessage);
    void gameclientMessageAvailable(std::shared_ptr<norva::protobuf::protocol::GameclientMessage> pGameclientMessage);

private slots:
    void downloadProgress(qint64 BytesReceived, qint64 BytesTotal);
    void downloadFinished();
    void downloadError(QNetworkReply::NetworkError NetworkError);
    void processNextChunk();
    void
    onSessiondumpNewMessage(norva::sessiondump::TSessiondumpPacketInfo PacketInfo,
                            norva::sessiondump::TSessiondumpMessageInfo MessageInfo,
                            norva::sessiondump::TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction
                                RawMessageBytesReaderFunction);

private:
    void processDownloadedChunk();
    void stopWithError(const QString& ErrorMessage);
    // Whether the data read so far stops short of the metadata's end or inside a packet record.
    bool endsInsideARecord() const;

    QUrl m_Url;
    norva::appearances::TSpecialAppearancesForProtocolParsing m_SpecialAppearances;
    TClockFactory m_ClockFactory;
    ::shared::TReplyTimeLimits m_TimeLimits;
    std::shared_ptr<norva::shared::ITimerService> m_pTimers;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::unique_ptr<QNetworkAccessManager> m_pNetworkAccessManager;
    std::shared_ptr<QNetworkReply> m_pReply;
    QTemporaryFile m_TemporaryFile;
    std::shared_ptr<norva::shared::TIODeviceReader> m_pPreprocessingStreamReader;
    std::shared_ptr<norva::shared::TIODeviceReader> m_pPlaybackStreamReader;
    std::shared_ptr<TSessiondumpProcessor> m_pPreprocessingProcessor;
    std::shared_ptr<TSessiondumpProcessor> m_pPlaybackProcessor;
    std::shared_ptr<norva::protocol::TProtocolMessageQueue> m_pMessageQueue;
    QTimer m_Timer;
    TSessiondumpMetadata m_Metadata;
    std::int64_t m_CurrentPacketTime = 0;
    std::int64_t m_NextPacketTime = INT64_MAX;
    // Set once a format error has ended the loading; nothing is read from then on.
    bool m_Failed = false;
    ::shared::TQtConnectionManager m_Connections;
    ::shared::TQtConnectionManager m_PlaybackConnections;
    ::shared::TNetworkAccessManagerAuthenticationHandler m_AuthenticationHandler;
};

} // namespace norva::sessiondump
