#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 53: show or stop showing server messages in the chat channel whose tab is shown.
class TGameActionToggleServerLogSubscriptionInCurrentChatChannel : public TGameActionSimple
{
public:
    TGameActionToggleServerLogSubscriptionInCurrentChatChannel();
};

} // namespace norva::input
