#pragma once

#include "input/actions/igameaction.h"

#include <QString>

namespace norva::input
{

// Type 67: put a text into the chat input, or send it at once. Hotkeys and action buttons that
// carry spell words mark the action as a spell, so the chat can treat it as a cast.
class TGameActionSetCurrentChatChannelInputText : public IGameAction
{
public:
    TGameActionSetCurrentChatChannelInputText(const QString& Text, bool SendAutomatically, bool ToLocalChat);

    int32_t getType() const override;
    const QString& getText() const;
    bool isSendAutomatically() const;
    bool isToLocalChat() const;
    // Set by whoever made the action from a hotkey or action button, before publishing it.
    bool isSpell() const;
    void setSpell(bool IsSpell);

private:
    QString m_Text;
    bool m_SendAutomatically;
    bool m_ToLocalChat;
    bool m_IsSpell = false;
};

} // namespace norva::input
