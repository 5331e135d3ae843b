#pragma once

#include <QObject>

#include <memory>

namespace norva::input
{

class TKeyboardStatusStorage;
class TPlayerMovementInputInterpreter;

// Tells a text field of the game screen whether a key press it receives walks or turns the
// character. The key event handler watches the application's events, so it has recorded the press
// before the field sees it: the press moves the character when its key is the one held and the
// movement keys read a walk or a turn from what is held. Such a key belongs to the movement, and
// the field neither types it nor moves its cursor with it. GUI thread only.
class TMovementKeyPressQuery : public QObject
{
    Q_OBJECT

public:
    TMovementKeyPressQuery(std::shared_ptr<TKeyboardStatusStorage> KeyboardStatusStorage,
                           std::shared_ptr<TPlayerMovementInputInterpreter> MovementInputInterpreter);
    ~TMovementKeyPressQuery() override;

    // The key code and the modifiers of the press, as a QML key event carries them.
    Q_INVOKABLE bool movesCharacter(int Key, int Modifiers) const;

private:
    std::shared_ptr<TKeyboardStatusStorage> m_pKeyboardStatusStorage;
    std::shared_ptr<TPlayerMovementInputInterpreter> m_pMovementInputInterpreter;
};

} // namespace norva::input
