#include "input/actions/gameactionsetcurrentchatchannelinputtext.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionSetCurrentChatChannelInputText::TGameActionSetCurrentChatChannelInputText(const QString& Text,
                                                                                     bool SendAutomatically,
                                                                                     bool ToLocalChat)
    : m_Text(Text)
    , m_SendAutomatically(SendAutomatically)
    , m_ToLocalChat(ToLocalChat)
{
}

int32_t TGameActionSetCurrentChatChannelInputText::getType() const
{
    return GameActionType::SetCurrentChatChannelInputText;
}

const QString& TGameActionSetCurrentChatChannelInputText::getText() const
{
    return m_Text;
}

bool TGameActionSetCurrentChatChannelInputText::isSendAutomatically() const
{
    return m_SendAutomatically;
}

bool TGameActionSetCurrentChatChannelInputText::isToLocalChat() const
{
    return m_ToLocalChat;
}

} // namespace norva::input
