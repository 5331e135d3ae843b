#pragma once

#include <QObject>

#include <memory>

namespace norva::input
{
class IGameAction;
class TGameActionSwitchChatMode;
} // namespace norva::input

namespace norva::chat
{

// The client-wide switch between typing into the chat and playing with the keyboard:
// 0 chat off (the keyboard plays), 1 chat on (the keyboard types into the chat input),
// 2 chat on for one message only. One per client, outliving game sessions. GUI thread only.
class TChatModeManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int ChatOff = 0;
    static constexpr int ChatOn = 1;
    static constexpr int ChatOnForOneMessage = 2;

    explicit TChatModeManager(QObject* pParent = nullptr);

    virtual int getChatMode() const;
    // Emits chatModeChanged only when the mode changes.
    virtual void setChatMode(int ChatMode);
    // Off becomes on; on and on-for-one-message become off.
    virtual void toggleChatMode();
    // After a message was sent: on-for-one-message becomes off.
    virtual void leaveTemporaryChatMode();
    virtual void switchChatOnFromOff();
    // Wanted 0 or 1 is set; wanted 2 only while the chat is off (an open chat stays open);
    // any other value changes nothing.
    virtual void handleSwitchChatModeAction(const norva::input::TGameActionSwitchChatMode& Action);

signals:
    void chatModeChanged();

public slots:
    // Acts on switch-chat-mode actions only.
    virtual void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    // A message typed with the chat opened for one message is not carried into the next session.
    virtual void onCurrentGamesessionDisconnected();

private:
    int m_ChatMode = ChatOff;
};

} // namespace norva::chat
