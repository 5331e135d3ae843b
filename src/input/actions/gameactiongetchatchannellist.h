#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 42: ask the server for the list of chat channels the player may join.
class TGameActionGetChatChannelList : public TGameActionSimple
{
public:
    TGameActionGetChatChannelList();
};

} // namespace norva::input
