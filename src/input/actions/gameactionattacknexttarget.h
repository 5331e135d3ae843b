#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 157: attack the next creature of the battle list.
class TGameActionAttackNextTarget : public TGameActionSimple
{
public:
    TGameActionAttackNextTarget();
};

} // namespace norva::input
