#include "chat/chatmodemanager.h"

#include "input/actions/gameactionswitchchatmode.h"
#include "input/actions/gameactiontype.h"

#include <QDebug>

namespace norva::chat
{

TChatModeManager::TChatModeManager(QObject* pParent)
    : QObject(pParent)
{
}

int TChatModeManager::getChatMode() const
{
    return m_ChatMode;
}

void TChatModeManager::setChatMode(int ChatMode)
{
    if (m_ChatMode == ChatMode)
    {
        return;
    }
    m_ChatMode = ChatMode;
    emit chatModeChanged();
}

void TChatModeManager::toggleChatMode()
{
    setChatMode(m_ChatMode == ChatOff ? ChatOn : ChatOff);
}

void TChatModeManager::leaveTemporaryChatMode()
{
    if (m_ChatMode == ChatOnForOneMessage)
    {
        setChatMode(ChatOff);
    }
}

void TChatModeManager::switchChatOnFromOff()
{
    if (m_ChatMode == ChatOff)
    {
        setChatMode(ChatOn);
    }
}

void TChatModeManager::handleSwitchChatModeAction(const norva::input::TGameActionSwitchChatMode& Action)
{
    switch (Action.getChatMode())
    {
    case ChatOff:
        setChatMode(ChatOff);
        break;
    case ChatOn:
        setChatMode(ChatOn);
        break;
    case ChatOnForOneMessage:
        if (m_ChatMode == ChatOff)
        {
            setChatMode(ChatOnForOneMessage);
        }
        break;
    default:
        break;
    }
}

void TChatModeManager::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != norva::input::GameActionType::SwitchChatMode)
    {
        return;
    }
    const auto pSwitch = std::dynamic_pointer_cast<norva::input::TGameActionSwitchChatMode>(pGameAction);
    if (!pSwitch)
    {
        qWarning() << "A switch-chat-mode action without a chat mode was ignored";
        return;
    }
    handleSwitchChatModeAction(*pSwitch);
}

void TChatModeManager::onCurrentGamesessionDisconnected()
{
    leaveTemporaryChatMode();
}

} // namespace norva::chat

#include "moc_chatmodemanager.cpp"
