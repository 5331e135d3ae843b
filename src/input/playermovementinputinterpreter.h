#pragma once

#include "input/keyboardkey.h"

#include <QObject>

#include <memory>

namespace norva::config
{
class TClientOptions;
}
namespace norva::chat
{
class TChatModeManager;
}

namespace norva::input
{

class TKeyboardStatusStorage;

// Knows which held keys mean which direction: the arrow keys and the keypad's diagonals, plus the
// keys the active hotkey preset binds to the walking actions for the current chat mode. Tells the
// storage to watch exactly those keys and the enabled rotation modifiers, and answers whether the
// player walks or turns in a direction right now. GUI thread only.
class TPlayerMovementInputInterpreter : public QObject
{
    Q_OBJECT

public:
    // Without options or chat mode manager, no key means anything.
    TPlayerMovementInputInterpreter(std::shared_ptr<TKeyboardStatusStorage> KeyboardStatusStorage,
                                    std::shared_ptr<norva::config::TClientOptions> ClientOptions,
                                    std::shared_ptr<norva::chat::TChatModeManager> ChatModeManager);
    ~TPlayerMovementInputInterpreter() override;

    virtual bool isMovementKeyPressed() const;
    virtual bool isWalkingNorth() const;
    virtual bool isWalkingEast() const;
    virtual bool isWalkingSouth() const;
    virtual bool isWalkingWest() const;
    virtual bool isWalkingNorthEast() const;
    virtual bool isWalkingSouthEast() const;
    virtual bool isWalkingSouthWest() const;
    virtual bool isWalkingNorthWest() const;
    virtual bool isTurningNorth() const;
    virtual bool isTurningEast() const;
    virtual bool isTurningSouth() const;
    virtual bool isTurningWest() const;

    const TKeyboardKeys& getAllMovementKeys() const { return m_AllMovementKeys; }

private slots:
    void onHotkeyOptionsChanged();

private:
    bool isWalking(const TKeyboardKeys& DirectionKeys) const;
    bool isTurning(const TKeyboardKeys& DirectionKeys) const;
    bool isRotateModifierHeld() const;

    TKeyboardKeys m_WestKeys;
    TKeyboardKeys m_EastKeys;
    TKeyboardKeys m_NorthKeys;
    TKeyboardKeys m_SouthKeys;
    TKeyboardKeys m_NorthWestKeys;
    TKeyboardKeys m_NorthEastKeys;
    TKeyboardKeys m_SouthWestKeys;
    TKeyboardKeys m_SouthEastKeys;
    TKeyboardKeys m_AllMovementKeys;
    std::shared_ptr<TKeyboardStatusStorage> m_pKeyboardStatusStorage;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<norva::chat::TChatModeManager> m_pChatModeManager;
};

} // namespace norva::input
