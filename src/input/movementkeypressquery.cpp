#include "input/movementkeypressquery.h"

#include "input/keyboardkey.h"
#include "input/keyboardstatusstorage.h"
#include "input/playermovementinputinterpreter.h"

namespace norva::input
{

TMovementKeyPressQuery::TMovementKeyPressQuery(
    std::shared_ptr<TKeyboardStatusStorage> KeyboardStatusStorage,
    std::shared_ptr<TPlayerMovementInputInterpreter> MovementInputInterpreter)
    : m_pKeyboardStatusStorage(std::move(KeyboardStatusStorage))
    , m_pMovementInputInterpreter(std::move(MovementInputInterpreter))
{
}

TMovementKeyPressQuery::~TMovementKeyPressQuery() = default;

bool TMovementKeyPressQuery::movesCharacter(int Key, int Modifiers) const
{
    const TKeyboardKey Pressed = keyboardKeyOfEvent(Key, Qt::KeyboardModifiers(Modifiers));
    // A modifier alone never moves; held with a movement key it is that key's press.
    if (containsKeyboardKey(modifierKeyboardKeys(), Pressed) ||
        !m_pKeyboardStatusStorage->isKeyPressed(Pressed.key, Pressed.isKeypadKey))
    {
        return false;
    }
    const TPlayerMovementInputInterpreter& Movement = *m_pMovementInputInterpreter;
    return Movement.isMovementKeyPressed() || Movement.isTurningNorth() || Movement.isTurningEast() ||
           Movement.isTurningSouth() || Movement.isTurningWest();
}

} // namespace norva::input

#include "moc_movementkeypressquery.cpp"
