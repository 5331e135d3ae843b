#include "input/actions/gameactionattacknexttarget.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionAttackNextTarget::TGameActionAttackNextTarget()
    : TGameActionSimple(GameActionType::AttackNextTarget)
{
}

} // namespace norva::input
