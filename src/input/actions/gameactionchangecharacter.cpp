#include "input/actions/gameactionchangecharacter.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionChangeCharacter::TGameActionChangeCharacter()
    : TGameActionSimple(GameActionType::ChangeCharacter)
{
}

} // namespace norva::input
