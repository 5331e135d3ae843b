#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 228: switch the client-wide chat mode (0 chat off, 1 chat on, 2 chat on for one message).
class TGameActionSwitchChatMode : public TGameActionSimple
{
public:
    explicit TGameActionSwitchChatMode(int32_t ChatMode);

    int32_t getChatMode() const;

private:
    int32_t m_ChatMode;
};

} // namespace norva::input
