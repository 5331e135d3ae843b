#include "input/gameactionattacknexttarget.h"

#include "input/gameactiontype.h"

namespace norva::input
{

TGameActionAttackNextTarget::TGameActionAttackNextTarget()
    : TGameActionSimple(GameActionType::AttackNextTarget)
{
}

} // namespace norva::input
