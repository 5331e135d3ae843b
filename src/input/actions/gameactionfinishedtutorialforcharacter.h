#pragma once

#include "input/actions/igameaction.h"

#include <QString>

namespace norva::input
{

// Type 217: the named character has finished the tutorial.
class TGameActionFinishedTutorialForCharacter : public IGameAction
{
public:
    explicit TGameActionFinishedTutorialForCharacter(const QString& CharacterName);

    int32_t getType() const override;
    const QString& getCharacterName() const { return m_CharacterName; }

private:
    QString m_CharacterName;
};

} // namespace norva::input
