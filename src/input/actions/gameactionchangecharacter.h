#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 143: leave the game and go back to the character list.
class TGameActionChangeCharacter : public TGameActionSimple
{
public:
    TGameActionChangeCharacter();
};

} // namespace norva::input
