#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 158: attack the previous creature of the battle list.
class TGameActionAttackPreviousTarget : public TGameActionSimple
{
public:
    TGameActionAttackPreviousTarget();
};

} // namespace norva::input
