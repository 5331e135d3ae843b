#include "input/gameactionattackprevioustarget.h"

#include "input/gameactiontype.h"

namespace norva::input
{

TGameActionAttackPreviousTarget::TGameActionAttackPreviousTarget()
    : TGameActionSimple(GameActionType::AttackPreviousTarget)
{
}

} // namespace norva::input
