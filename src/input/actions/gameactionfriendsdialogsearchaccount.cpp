#include "input/actions/gameactionfriendsdialogsearchaccount.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionFriendsDialogSearchAccount::TGameActionFriendsDialogSearchAccount(const QString& CharacterName)
    : TGameActionSimple(GameActionType::FriendsDialogSearchAccount)
    , m_CharacterName(CharacterName)
{
}

const QString& TGameActionFriendsDialogSearchAccount::getCharacterName() const
{
    return m_CharacterName;
}

} // namespace norva::input
