#pragma once

#include "input/actions/igameaction.h"

#include <QString>

namespace norva::input
{

// Type 67: put a text into the chat input, or send it at once. Hotkeys and action buttons that
// carry spell words mark the action as a spell: a spell is said in the local chat whatever chat
// tab is current.
class TGameActionSetCurrentChatChannelInputText : public IGameAction
{
public:
    TGameActionSetCurrentChatChannelInputText(const QString& Text, bool SendAutomatically, bool ToLocalChat);

    int32_t getType() const override;
    const QString& getText() const;
    bool isSendAutomatically() const;
    // Set for a spell's words from a hotkey or an action button.
    bool isToLocalChat() const;

private:
    QString m_Text;
    bool m_SendAutomatically;
    bool m_ToLocalChat;
};

} // namespace norva::input
