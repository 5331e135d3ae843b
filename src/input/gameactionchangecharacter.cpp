#include "input/gameactionchangecharacter.h"

#include "input/gameactiontype.h"

namespace norva::input
{

TGameActionChangeCharacter::TGameActionChangeCharacter()
    : TGameActionSimple(GameActionType::ChangeCharacter)
{
}

} // namespace norva::input
