#include "input/actions/gameactionsetcombatmode.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionSetCombatMode::TGameActionSetCombatMode(int32_t CombatMode)
    : TGameActionSimple(GameActionType::SetCombatMode)
    , m_CombatMode(CombatMode)
{
}

int32_t TGameActionSetCombatMode::getCombatMode() const
{
    return m_CombatMode;
}

} // namespace norva::input
