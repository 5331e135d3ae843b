#pragma once

#include "input/actions/gameactionsimple.h"

#include <QString>

namespace norva::input
{

// Type 281: search the friends dialog's accounts for a character name.
class TGameActionFriendsDialogSearchAccount : public TGameActionSimple
{
public:
    explicit TGameActionFriendsDialogSearchAccount(const QString& CharacterName);

    const QString& getCharacterName() const;

private:
    QString m_CharacterName;
};

} // namespace norva::input
