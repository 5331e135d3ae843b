#pragma once

#include <QObject>

#include <memory>

namespace norva::shared
{
class ISingleShotTimer;
class ITimerService;
} // namespace norva::shared

namespace norva::chat
{
class TChatChannelIdentifierBase;
}

namespace norva::chat
{

// How a chat tab is highlighted: the current tab, a tab whose channel just received an entry (it
// flashes for a second) and a tab with entries the player has not looked at.
enum ETabHighlightState : int
{
    TabHighlightNone = 0,
    TabHighlightCurrent = 1,
    TabHighlightNewEntry = 2,
    TabHighlightUnread = 3,
};

// One tab of the chat window's tab row: the channel it shows and its highlight. A new entry
// restarts the one-second flash; when the flash ends the tab turns unread unless it is current.
class TChatChannelTabRenderInfo : public QObject
{
    Q_OBJECT

public:
    static constexpr int FlashMilliseconds = 1000;

    // The flash runs on the given timer service; null takes the event loop's timers.
    explicit TChatChannelTabRenderInfo(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pIdentifier,
                                       const std::shared_ptr<norva::shared::ITimerService>& pTimerService = nullptr);
    ~TChatChannelTabRenderInfo() override;

    const std::shared_ptr<norva::chat::TChatChannelIdentifierBase>& getIdentifier() const { return m_pIdentifier; }
    ETabHighlightState getHighlight() const { return m_Highlight; }
    // Applies the request by the highlight rules: the current highlight only yields to being made
    // current or plain, and a plain request never clears a flashing or unread tab.
    void setHighlight(ETabHighlightState Requested);
    // Sets the highlight directly, announcing a change; the flash timer keeps running.
    void resetHighlight(ETabHighlightState Highlight);
    bool isFlashTimerActive() const;

signals:
    void tabHighlightChanged(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pIdentifiere);

public slots:
    void onFlashTimerTimeout();

private:
    std::shared_ptr<norva::chat::TChatChannelIdentifierBase> m_pIdentifier;
    ETabHighlightState m_Highlight = TabHighlightNone;
    std::unique_ptr<norva::shared::ISingleShotTimer> m_pFlashTimer;
};

} // namespace norva::chat
