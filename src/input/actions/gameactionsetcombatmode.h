#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 114: the fight stance (1 offensive, 2 balanced, 3 defensive).
class TGameActionSetCombatMode : public TGameActionSimple
{
public:
    explicit TGameActionSetCombatMode(int32_t CombatMode);

    int32_t getCombatMode() const;

private:
    int32_t m_CombatMode;
};

} // namespace norva::input
