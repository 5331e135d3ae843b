#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 105: show the chat tab to the right of the current one.
class TGameActionDisplayNextChatChannelTab : public TGameActionSimple
{
public:
    TGameActionDisplayNextChatChannelTab();
};

} // namespace norva::input
