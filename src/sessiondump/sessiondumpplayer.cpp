#include "sessiondump/sessiondumpplayer.h"

#include "input/actions/gameactionsessiondumpskipto.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/igameaction.h"
#include "sessiondump/sessiondumpasyncloader.h"
#include "sessiondump/sessiondumpprogressclockservice.h"
#include "shared/clockservice.h"

#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"

#include <QDebug>

#include <algorithm>

namespace norva::sessiondump
{

namespace
{

constexpr int GraphicalEffectsMessageType = 131;
constexpr int TextMessageType = 180;
// Market notices: never shown in a replay.
constexpr int MarketTextMessageMode = 42;
// Above this speed effects and texts pass too quickly to be seen and only cost decoding time.
constexpr double HighestSpeedWithEffects = 16.0;

// Releases the busy flag on every way out, exceptions included.
class TBusyFlag
{
public:
    explicit TBusyFlag(bool& Flag)
        : m_Flag(Flag)
    {
        m_Flag = true;
    }
    ~TBusyFlag() { m_Flag = false; }
    TBusyFlag(const TBusyFlag&) = delete;
    TBusyFlag& operator=(const TBusyFlag&) = delete;

private:
    bool& m_Flag;
};

} // namespace

TSessiondumpPlayer::TSessiondumpPlayer(std::shared_ptr<TSessiondumpAsyncLoader> pLoader,
                                       std::shared_ptr<TSessiondumpProgressClockService> pProgressClock)
    : m_pLoader(std::move(pLoader))
    , m_pProgressClock(std::move(pProgressClock))
    , m_WallClockFactory([] { return std::make_shared<::shared::TClockService>(); })
{
}

TSessiondumpPlayer::~TSessiondumpPlayer() = default;

void TSessiondumpPlayer::setWallClockFactory(TClockFactory Factory)
{
    m_WallClockFactory = std::move(Factory);
}

void TSessiondumpPlayer::start()
{
    m_LoaderConnections.disconnectAll();
    TSessiondumpAsyncLoader* pLoader = m_pLoader.get();
    m_LoaderConnections.add(connect(pLoader, &TSessiondumpAsyncLoader::sessiondumpMetadataLoaded, this,
                                    &TSessiondumpPlayer::onSessiondumpMetadataLoaded));
    m_LoaderConnections.add(
        connect(pLoader, &TSessiondumpAsyncLoader::finished, this, &TSessiondumpPlayer::onSessiondumpLoaded));
    m_LoaderConnections.add(connect(pLoader, &TSessiondumpAsyncLoader::gameserverMessageAvailable, this,
                                    &TSessiondumpPlayer::onGameserverMessageAvailable));
    m_LoaderConnections.add(connect(pLoader, &TSessiondumpAsyncLoader::gameclientMessageAvailable, this,
                                    &TSessiondumpPlayer::gameclientMessageAvailable));
    m_LoaderConnections.add(connect(pLoader, &TSessiondumpAsyncLoader::preprocessingMessageAvailable, this,
                                    &TSessiondumpPlayer::preprocessingMessageAvailable));
    m_LoaderConnections.add(connect(pLoader, &TSessiondumpAsyncLoader::sessiondumpFinished, this,
                                    &TSessiondumpPlayer::onSessiondumpFinished));
    m_LoaderConnections.add(connect(pLoader, &TSessiondumpAsyncLoader::sessiondumpLoadingError, this,
                                    &TSessiondumpPlayer::sessiondumpLoadingError));
    m_pWallClock = m_WallClockFactory();
    m_pProgressClock->pauseProgress();
    m_pLoader->start();
    emit sessiondumpProcessingChanged();
}

std::int64_t TSessiondumpPlayer::wallNow() const
{
    return m_pWallClock ? m_pWallClock->elapsedMilliseconds() : 0;
}

TSessiondumpPlayer::TKeyPoints::const_iterator TSessiondumpPlayer::keyPointOf(std::int64_t Time) const
{
    if (m_KeyPoints.empty())
    {
        return m_KeyPoints.end();
    }
    auto It = m_KeyPoints.upper_bound(Time);
    if (It == m_KeyPoints.begin())
    {
        return It;
    }
    return std::prev(It);
}

void TSessiondumpPlayer::processSessiondump()
{
    if (m_Processing)
    {
        qDebug() << m_ProcessingGuardName << "called again while it runs";
        return;
    }
    const TBusyFlag Busy(m_Processing);

    const std::int64_t Previous = m_CurrentTime;
    const std::int64_t WallStart = wallNow();
    m_CurrentTime = progress();

    if (m_StopTime != NoStopTime && m_CurrentTime >= m_StopTime)
    {
        m_pProgressClock->pauseProgress();
        m_pProgressClock->setProgress(m_StopTime);
        m_CurrentTime = m_StopTime;
        emit sessiondumpProcessingChanged();
    }

    std::int64_t Target = m_CurrentTime;
    if (m_pSkipToMarker && m_pSkipToMarker->seek)
    {
        const std::int64_t MarkerTime = m_pSkipToMarker->targetTime;
        const auto CurrentKeyPoint = keyPointOf(m_CurrentTime);
        const auto MarkerKeyPoint = keyPointOf(MarkerTime);
        if (MarkerKeyPoint != m_KeyPoints.end() && (MarkerKeyPoint != CurrentKeyPoint || MarkerTime < Previous))
        {
            m_pLoader->seek(MarkerKeyPoint->second);
            m_Finished = false;
            m_pProgressClock->setProgress(MarkerKeyPoint->first);
            Target = progress();
            emit requestResetOfStorages();
        }
        Target = std::max(Target, MarkerTime);
    }

    const std::int64_t Before = m_pLoader->currentPacketTime();
    m_Behind = !m_pLoader->processUntil(Target, FrameBudgetMilliseconds);
    const std::int64_t After = m_pLoader->currentPacketTime();

    if (m_pSkipToMarker && m_pLoader->nextPacketTime() >= m_pSkipToMarker->targetTime)
    {
        m_CurrentTime = m_pSkipToMarker->targetTime;
        onSkipToMarkerReached();
    }

    if (m_Behind)
    {
        m_CurrentTime = m_pLoader->nextPacketTime();
        m_pProgressClock->setProgress(m_CurrentTime);
        // A clock that did not move within the frame still counts one millisecond, so the
        // measured speed stays finite.
        const std::int64_t WallElapsed = std::max<std::int64_t>(wallNow() - WallStart, 1);
        m_MeasuredSpeed = static_cast<double>(After - Before) / static_cast<double>(WallElapsed);
    }

    if (After != Before)
    {
        m_pProgressClock->setProgress(std::max(m_CurrentTime, After));
        emit sessiondumpPacketsProcessed();
    }
}

void TSessiondumpPlayer::setStopTime(std::int64_t StopTime)
{
    m_StopTime = StopTime;
}

std::int64_t TSessiondumpPlayer::stopTime() const
{
    return m_StopTime;
}

std::int64_t TSessiondumpPlayer::progress() const
{
    return m_pProgressClock->progress();
}

std::int64_t TSessiondumpPlayer::currentTime() const
{
    return m_CurrentTime;
}

void TSessiondumpPlayer::pause()
{
    if (m_pProgressClock->isProgressRunning())
    {
        m_pProgressClock->pauseProgress();
        emit sessiondumpProcessingChanged();
    }
}

void TSessiondumpPlayer::play()
{
    m_StopTime = NoStopTime;
    if (!m_pProgressClock->isProgressRunning())
    {
        m_pProgressClock->resumeProgress();
        emit sessiondumpProcessingChanged();
    }
}

bool TSessiondumpPlayer::isPlaying() const
{
    return m_pProgressClock->isProgressRunning();
}

void TSessiondumpPlayer::pauseTime()
{
    m_pProgressClock->pauseTime();
    emit paused();
}

void TSessiondumpPlayer::resumeTime()
{
    if (m_pProgressClock->speed() == 0.0)
    {
        m_pProgressClock->resumeTime();
    }
}

bool TSessiondumpPlayer::isPaused() const
{
    return !isPlaying();
}

void TSessiondumpPlayer::fastForward()
{
    play();
    setSpeed(std::max(2.0 * m_pProgressClock->speed(), 1.0));
}

void TSessiondumpPlayer::setSpeed(double Speed)
{
    m_pProgressClock->setSpeed(Speed);
}

double TSessiondumpPlayer::speed() const
{
    return m_Behind ? m_MeasuredSpeed : m_pProgressClock->speed();
}

void TSessiondumpPlayer::skipTo(std::int64_t TargetTime, double SpeedToRestore)
{
    m_pSkipToMarker = std::make_unique<TSkipToMarker>();
    m_pSkipToMarker->targetTime = TargetTime;
    m_pSkipToMarker->pauseOnArrival = false;
    m_pSkipToMarker->seek = true;
    m_pSkipToMarker->speedToRestore = SpeedToRestore;
    emit skipToMarkerChanged();
}

void TSessiondumpPlayer::cancelSkipTo()
{
    m_pSkipToMarker.reset();
    emit skipToMarkerChanged();
}

bool TSessiondumpPlayer::isRecording() const
{
    // A player replays; it never records.
    return false;
}

std::int64_t TSessiondumpPlayer::totalDuration() const
{
    return m_TotalDuration;
}

void TSessiondumpPlayer::setKeyPoint(std::int64_t Time, std::int32_t FilePosition)
{
    m_KeyPoints[Time] = FilePosition;
}

void TSessiondumpPlayer::setTotalDuration(std::int64_t Duration)
{
    if (Duration > m_TotalDuration)
    {
        m_TotalDuration = Duration;
        emit sessiondumpInfoChanged();
    }
}

void TSessiondumpPlayer::setLoadedDuration(std::int64_t Duration)
{
    if (Duration == m_LoadedDuration)
    {
        return;
    }
    setTotalDuration(Duration);
    if (Duration > m_LoadedDuration)
    {
        m_LoadedDuration = Duration;
        emit sessiondumpInfoChanged();
    }
}

double TSessiondumpPlayer::loadedFraction() const
{
    if (m_TotalDuration == 0)
    {
        return 0.0;
    }
    return static_cast<double>(m_LoadedDuration) / static_cast<double>(m_TotalDuration);
}

bool TSessiondumpPlayer::isSkipping() const
{
    return m_pSkipToMarker != nullptr;
}

TSessiondumpMetadata TSessiondumpPlayer::metadata() const
{
    return m_pLoader ? m_pLoader->metadata() : TSessiondumpMetadata();
}

void TSessiondumpPlayer::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    switch (pGameAction->getType())
    {
    case norva::input::GameActionType::SessiondumpPause:
        pause();
        break;
    case norva::input::GameActionType::SessiondumpPlay:
        play();
        break;
    case norva::input::GameActionType::SessiondumpSkipTo:
        if (const auto* pSkipTo = dynamic_cast<const norva::input::TGameActionSessiondumpSkipTo*>(pGameAction.get()))
        {
            skipTo(pSkipTo->getTargetTime(), std::min(m_pProgressClock->speed(), 1.0));
        }
        break;
    default:
        break;
    }
}

void TSessiondumpPlayer::onSessiondumpMetadataLoaded()
{
    const TSessiondumpMetadata Metadata = m_pLoader->metadata();
    m_pProgressClock->pauseTime();
    m_pProgressClock->setDateTime(Metadata.startTime);
    m_pProgressClock->setElapsed(0);
    m_pProgressClock->restartProgress();
    m_pLoader->startPlayback();
    m_pProgressClock->resumeTime();
    m_MetadataLoaded = true;
}

void TSessiondumpPlayer::onSessiondumpLoaded()
{
    // An end reported while the download still ran was only the end of the bytes received so far:
    // the end of the complete dump is reported again.
    m_Finished = false;
    emit finishedLoadingSessiondump();
}

void TSessiondumpPlayer::onGameserverMessageAvailable(
    std::shared_ptr<norva::protobuf::protocol::GameserverMessage> pGameserverMessage)
{
    if (!pGameserverMessage)
    {
        return;
    }
    const int Type = static_cast<int>(pGameserverMessage->message_type());
    if (Type == GraphicalEffectsMessageType || Type == TextMessageType)
    {
        const bool Seeking = m_pSkipToMarker && m_pSkipToMarker->seek;
        if (Seeking || m_pProgressClock->speed() > HighestSpeedWithEffects)
        {
            return;
        }
    }
    if (Type == TextMessageType &&
        pGameserverMessage->HasExtension(norva::protobuf::protocol::GameserverMessageMessage::extension) &&
        static_cast<int>(
            pGameserverMessage->GetExtension(norva::protobuf::protocol::GameserverMessageMessage::extension).mode()) ==
            MarketTextMessageMode)
    {
        return;
    }
    emit gameserverMessageAvailable(pGameserverMessage);
}

void TSessiondumpPlayer::onSkipToMarkerReached()
{
    if (!m_pSkipToMarker)
    {
        return;
    }
    if (m_pSkipToMarker->pauseOnArrival)
    {
        m_pProgressClock->pauseProgress();
        emit sessiondumpProcessingChanged();
    }
    setSpeed(m_pSkipToMarker->speedToRestore);
    m_pSkipToMarker.reset();
    emit skipToMarkerChanged();
}

void TSessiondumpPlayer::onSessiondumpFinished()
{
    // The loader reports the end at every frame that finds nothing left to decode.
    if (m_Finished)
    {
        return;
    }
    m_Finished = true;
    pause();
    setSpeed(0.0);
    emit finished();
}

} // namespace norva::sessiondump

#include "moc_sessiondumpplayer.cpp"
