#include "input/actions/gameactionfinishedtutorialforcharacter.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionFinishedTutorialForCharacter::TGameActionFinishedTutorialForCharacter(const QString& CharacterName)
    : m_CharacterName(CharacterName)
{
}

int32_t TGameActionFinishedTutorialForCharacter::getType() const
{
    return GameActionType::FinishedTutorialForCharacter;
}

} // namespace norva::input
