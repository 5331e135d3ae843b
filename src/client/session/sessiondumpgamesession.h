#pragma once

#include "client/session/gamesessionbase.h"
#include "shared/qtconnectionmanager.h"

#include <QTimer>

#include <cstdint>
#include <memory>

namespace norva::protocol
{
class TProtocolMessageQueue;
}

namespace norva::sessiondump
{
class TSessiondumpPlayer;
class TSessiondumpProgressClockService;
} // namespace norva::sessiondump

namespace norva::game
{
class TSessiondumpGameSessionMetaInfo;
} // namespace norva::game

namespace norva::client
{
// A game session whose server messages come from a session dump: it builds the parts every session
// kind has, so the whole client shows the replay as it would a live game, and in place of a network
// pipeline it owns a player, whose decoded messages enter the message queue where a live
// connection's would. Its clock is the replay's progress clock, so frames, animations and shown
// times follow the recording; the houses' auction countdowns alone follow the game client's own
// clock, as they count to a moment of the real world. The game client drives it: start with a
// game::TSessiondumpGameSessionMetaInfo, activate (the download begins), tick every 50 ms, stop.
// A damaged dump ends the replay with connectionError. GUI thread only; always owned by a shared
// pointer.
class TSessiondumpGameSession : public TGameSessionBase
{
    Q_OBJECT

public:
    TSessiondumpGameSession(
        const std::shared_ptr<norva::shared::TNorvaFileSystemHelper>& pNorvaFileSystemHelper,
        const std::shared_ptr<norva::appearances::TAppearancesManager>& pAppearancesManager,
        const std::shared_ptr<norva::appearances::TAppearanceInstanceFactory>& pAppearanceInstanceFactory,
        const std::shared_ptr<norva::config::TClientOptions>& pClientOptions,
        const std::shared_ptr<norva::shared::TNorvaClipboardHelper>& pNorvaClipboardHelper,
        const std::shared_ptr<norva::shared::TNorvaUrlTools>& pUrlTools,
        const std::shared_ptr<::shared::IClockService>& pClockService,
        const std::shared_ptr<norva::cyclopedia::TItemPriceStorage>& pItemPriceStorage);
    ~TSessiondumpGameSession() override;

    // Builds and wires the session and its player; nothing is loaded yet. Throws
    // std::invalid_argument "wrong type of game::TGameSessionMetaInfo submitted" when the description is
    // not a session-dump description.
    void start(const std::shared_ptr<game::TGameSessionMetaInfo>& pMetaInfo) override;
    // Switches the per-character settings to the description's character, lets the container
    // windows drop what is gone, starts the download and reports the session connected.
    void activate() override;
    // The replay's world clock stands still; there is no connection to close.
    void stop() override;
    // Schedules a replay step, so that the replay goes on while no frames are rendered.
    void tick() override;

    virtual std::shared_ptr<norva::sessiondump::TSessiondumpProgressClockService> progressClockService() const;
    virtual std::shared_ptr<norva::sessiondump::TSessiondumpPlayer> player() const;
    std::shared_ptr<norva::protocol::TProtocolMessageQueue> getProtocolMessageQueue() const;
    // Whether a replay step waits on the zero-interval timer.
    bool isReplayStepScheduled() const { return m_Timer.isActive(); }

public slots:
    // Once the dump's metadata is known: advances the world to the replay clock's now, then
    // schedules a replay step. Before that a frame does nothing.
    void onPrepareNextFrameToRender(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

protected:
    // The per-character configuration that activation loads.
    void setCharacterNumber(int32_t CharacterNumber) { m_CharacterNumber = CharacterNumber; }
    virtual void createPlayer(const std::shared_ptr<game::TSessiondumpGameSessionMetaInfo>& pMetaInfo);
    // One step of the player; a damaged dump ends the replay here with connectionError.
    virtual void processSessiondumpTick();

protected slots:
    // The player moved to a key point: what belongs to the old position goes (time-bound state,
    // open containers, the chat channels' messages).
    virtual void onRequestResetOfStorages();
    // The plain replay stays on its last picture at the end.
    virtual void onSessiondumpFinished();

    // The game client's clock that the replay's clock runs on.
    std::shared_ptr<::shared::IClockService> getRealClockService() const override;

private:
    void scheduleReplayStep();

    std::shared_ptr<norva::sessiondump::TSessiondumpProgressClockService> m_pProgressClockService;
    std::shared_ptr<::shared::IClockService> m_pRealClockService;
    std::shared_ptr<norva::sessiondump::TSessiondumpPlayer> m_pPlayer;
    std::shared_ptr<game::TSessiondumpGameSessionMetaInfo> m_pMetaInfo;
    int32_t m_CharacterNumber = 0;
    ::shared::TQtConnectionManager m_Connections;
    QTimer m_Timer;
    // Set once a damaged dump has ended the replay: no step runs after it.
    bool m_Failed = false;
};

} // namespace norva::client
