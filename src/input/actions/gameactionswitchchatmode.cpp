#include "input/actions/gameactionswitchchatmode.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionSwitchChatMode::TGameActionSwitchChatMode(int32_t ChatMode)
    : TGameActionSimple(GameActionType::SwitchChatMode)
    , m_ChatMode(ChatMode)
{
}

int32_t TGameActionSwitchChatMode::getChatMode() const
{
    return m_ChatMode;
}

} // namespace norva::input
