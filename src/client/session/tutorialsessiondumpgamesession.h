#pragma once

#include "client/session/sessiondumpgamesession.h"

#include <QElapsedTimer>

#include <memory>

namespace norva::input
{
class IGameAction;
}

namespace norva::effects
{
class TEffectGameActionHandler;
}

namespace norva::tutorial
{
class TSessiondumpHints;
class TSessiondumpHintsProcessor;
class TTutorialProgressUploader;
class TTutorialSessiondumpGameActionHandler;
} // namespace norva::tutorial

namespace norva::game
{
class TTutorialSessiondumpGameSessionMetaInfo;
} // namespace norva::game

namespace norva::client
{
// The interactive tutorial: a replay that stops at each hint of its hints document until the
// player does what the hint asks, shows the recorded character with the player's name and the
// document's outfit, switches the tutorial mode on while it runs, reports the tutorial's progress,
// and disconnects when the recording has played to its end. GUI thread only.
class TTutorialSessiondumpGameSession : public TSessiondumpGameSession
{
    Q_OBJECT

public:
    // How long the end waits for the answers to the progress reports still on their way.
    static constexpr int ReportWaitMilliseconds = 5000;

    using TSessiondumpGameSession::TSessiondumpGameSession;
    ~TTutorialSessiondumpGameSession() override;

    // Builds the replay, fetches and reads the hints (their std::invalid_argument leaves here) and
    // wires the hints processor, the progress uploader and the tutorial's action handler. Throws
    // std::invalid_argument "wrong type of game::TGameSessionMetaInfo submitted" for another kind.
    void start(const std::shared_ptr<game::TGameSessionMetaInfo>& pMetaInfo) override;
    // The replay's activation, then the tutorial mode goes on.
    void activate() override;

    std::shared_ptr<norva::tutorial::TSessiondumpHints> hints() const { return m_pHints; }
    std::shared_ptr<norva::tutorial::TSessiondumpHintsProcessor> hintsProcessor() const { return m_pProcessor; }
    std::shared_ptr<norva::tutorial::TTutorialProgressUploader> progressUploader() const { return m_pUploader; }

protected:
    void createGameActionHandlers() override;
    void createPlayer(const std::shared_ptr<game::TSessiondumpGameSessionMetaInfo>& pMetaInfo) override;
    // Holds the replay at the current hint, publishes the actions of due hints and lets the replay
    // run on once no hint is due.
    void processSessiondumpTick() override;
    void onSessiondumpFinished() override;
    // Gives the recorded character the player's name and the hints' outfit.
    virtual void onPlayerDataBasicMessage();

private slots:
    void onDisconnected();

private:
    void publish(std::shared_ptr<norva::input::IGameAction> pGameAction);
    // Once the end is reached: disconnects when the progress reports have been answered, or when
    // they have had ReportWaitMilliseconds for it.
    void disconnectWhenReported();

    std::shared_ptr<game::TTutorialSessiondumpGameSessionMetaInfo> m_pTutorialMetaInfo;
    std::shared_ptr<norva::tutorial::TSessiondumpHints> m_pHints;
    std::shared_ptr<norva::tutorial::TSessiondumpHintsProcessor> m_pProcessor;
    std::shared_ptr<norva::tutorial::TTutorialProgressUploader> m_pUploader;
    std::shared_ptr<norva::tutorial::TTutorialSessiondumpGameActionHandler> m_pTutorialActionHandler;
    std::shared_ptr<norva::effects::TEffectGameActionHandler> m_pEffectGameActionHandler;
    // The whole dump has been downloaded.
    bool m_DumpLoaded = false;
    bool m_DisconnectEmitted = false;
    bool m_EndReached = false;
    QElapsedTimer m_SinceEnd;
};

} // namespace norva::client
