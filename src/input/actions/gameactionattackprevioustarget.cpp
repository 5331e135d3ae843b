#include "input/actions/gameactionattackprevioustarget.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionAttackPreviousTarget::TGameActionAttackPreviousTarget()
    : TGameActionSimple(GameActionType::AttackPreviousTarget)
{
}

} // namespace norva::input
