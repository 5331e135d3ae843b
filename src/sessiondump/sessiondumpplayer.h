#pragma once

#include "sessiondump/lightweightsessiondumpmessageprocessor.h"
#include "sessiondump/sessiondumpmessageinfo.h"
#include "sessiondump/sessiondumpmetadata.h"
#include "sessiondump/sessiondumppacketinfo.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>

namespace shared
{
class IClockService;
} // namespace shared

namespace norva::input
{
class IGameAction;
} // namespace norva::input

namespace norva::protobuf::protocol
{
class GameserverMessage;
class GameclientMessage;
} // namespace norva::protobuf::protocol

namespace norva::sessiondump
{

class TSessiondumpAsyncLoader;
class TSessiondumpProgressClockService;

// Replays a session dump at its recorded pace: it starts the loader, sets the replay clocks up
// when the metadata arrives, and once per frame lets the loader decode the packets whose time has
// come within a 200 ms budget. Decoded server messages leave as gameserverMessageAvailable, which
// the replayed session feeds into its message queue. It answers pause, play and skip-to actions,
// honours a stop time, and measures the speed achieved while decoding falls behind. Times are
// milliseconds of replay progress. GUI thread only.
class TSessiondumpPlayer : public QObject
{
    Q_OBJECT

public:
    using TClockFactory = std::function<std::shared_ptr<::shared::IClockService>()>;

    static constexpr std::int64_t NoStopTime = std::numeric_limits<std::int64_t>::max();
    static constexpr std::int64_t FrameBudgetMilliseconds = 200;

    TSessiondumpPlayer(std::shared_ptr<TSessiondumpAsyncLoader> pLoader,
                       std::shared_ptr<TSessiondumpProgressClockService> pProgressClock);
    ~TSessiondumpPlayer() override;

    // The wall clock each start creates to measure decoding; a started system clock unless
    // replaced.
    void setWallClockFactory(TClockFactory Factory);

    // The per-frame step. A damaged record leaves it as the readers' std::runtime_error.
    virtual void processSessiondump();
    virtual void setStopTime(std::int64_t StopTime);
    virtual std::int64_t stopTime() const;
    virtual std::int64_t progress() const;
    virtual std::int64_t currentTime() const;
    virtual void start();
    virtual void pause();
    // Clears the stop time and resumes a paused progress.
    virtual void play();
    virtual bool isPlaying() const;
    // Stops the world clock (the progress clock's time), then emits paused.
    virtual void pauseTime();
    virtual void resumeTime();
    virtual bool isPaused() const;
    // Plays on at twice the speed, at least 1.0.
    virtual void fastForward();
    virtual void setSpeed(double Speed);
    // The measured speed while decoding falls behind, else the clock's speed.
    virtual double speed() const;
    virtual void skipTo(std::int64_t TargetTime, double SpeedToRestore);
    virtual void cancelSkipTo();
    virtual bool isRecording() const;
    virtual std::int64_t totalDuration() const;
    // A progress time from which the dump can be read afresh at FilePosition once the game state
    // has been reset.
    virtual void setKeyPoint(std::int64_t Time, std::int32_t FilePosition);
    virtual void setTotalDuration(std::int64_t Duration);
    virtual void setLoadedDuration(std::int64_t Duration);
    virtual double loadedFraction() const;
    virtual bool isSkipping() const;
    virtual TSessiondumpMetadata metadata() const;
    bool isMetadataLoaded() const { return m_MetadataLoaded; }
    double measuredSpeed() const { return m_MeasuredSpeed; }
    bool isBehind() const { return m_Behind; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void preprocessingMessageAvailable(
        norva::sessiondump::TSessiondumpPacketInfo PacketInfo, norva::sessiondump::TSessiondumpMessageInfo MessageInfo,
        norva::sessiondump::TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction
            RawMessageBytesReaderFunction);
    void gameserverMessageAvailable(std::shared_ptr<norva::protobuf::protocol::GameserverMessage> pGameserverMessage);
    void gameclientMessageAvailable(std::shared_ptr<norva::protobuf::protocol::GameclientMessage> pGameclientMessage);
    void paused();
    void finished();
    void sessiondumpInfoChanged();
    void sessiondumpPacketsProcessed();
    void skipToMarkerChanged();
    void requestResetOfStorages();
    void sessiondumpProcessingChanged();
    void sessiondumpLoadingError(QString ErrorMessage);
    void finishedLoadingSessiondump();

public slots:
    virtual void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    virtual void onSessiondumpMetadataLoaded();
    virtual void onSessiondumpLoaded();
    virtual void
    onGameserverMessageAvailable(std::shared_ptr<norva::protobuf::protocol::GameserverMessage> pGameserverMessage);

protected slots:
    virtual void onSkipToMarkerReached();
    virtual void onSessiondumpFinished();

private:
    struct TSkipToMarker
    {
        std::int64_t targetTime = 0;
        bool pauseOnArrival = false;
        bool seek = false;
        double speedToRestore = 1.0;
    };
    using TKeyPoints = std::map<std::int64_t, std::int32_t>;

    // The last key point at or before Time, or the first when all lie after it; end when none.
    TKeyPoints::const_iterator keyPointOf(std::int64_t Time) const;
    std::int64_t wallNow() const;

    std::shared_ptr<TSessiondumpAsyncLoader> m_pLoader;
    std::shared_ptr<TSessiondumpProgressClockService> m_pProgressClock;
    TClockFactory m_WallClockFactory;
    std::shared_ptr<::shared::IClockService> m_pWallClock;
    std::int64_t m_StopTime = NoStopTime;
    TKeyPoints m_KeyPoints;
    std::int64_t m_TotalDuration = 0;
    std::int64_t m_LoadedDuration = 0;
    std::int64_t m_CurrentTime = 0;
    bool m_Behind = false;
    double m_MeasuredSpeed = 0.0;
    std::unique_ptr<TSkipToMarker> m_pSkipToMarker;
    ::shared::TQtConnectionManager m_LoaderConnections;
    // Guards processSessiondump against a nested call from an event loop run while decoding.
    bool m_Processing = false;
    const char* const m_ProcessingGuardName = "TSessiondumpPlayer::processSessiondump()";
    bool m_MetadataLoaded = false;
    // The end of the dump has been reported; a seek to a key point clears it.
    bool m_Finished = false;
};

} // namespace norva::sessiondump
