#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 165: ask the server for the guild's message of the day.
class TGameActionGetGuildMessage : public TGameActionSimple
{
public:
    TGameActionGetGuildMessage();
};

} // namespace norva::input
