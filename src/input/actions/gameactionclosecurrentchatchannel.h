#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 46: close the chat channel whose tab is shown.
class TGameActionCloseCurrentChatChannel : public TGameActionSimple
{
public:
    TGameActionCloseCurrentChatChannel();
};

} // namespace norva::input
