#pragma once

#include <QObject>

#include <memory>

namespace norva::input
{

class TPlayerMovementInputInterpreter;
class TPlayerMovementIntent;

// Turns the held movement keys into one movement intent and hands out only changes, so a held key
// yields one intent rather than one per key event. Starts with a stop intent. GUI thread only.
class TKeyboardInputToGameActionConverter : public QObject
{
    Q_OBJECT

public:
    explicit TKeyboardInputToGameActionConverter(std::shared_ptr<TPlayerMovementInputInterpreter> Interpreter);
    ~TKeyboardInputToGameActionConverter() override;

    // A new intent for the keys held now, which also becomes the last intent.
    virtual std::shared_ptr<TPlayerMovementIntent> updateMovementIntent();
    virtual std::shared_ptr<TPlayerMovementIntent> currentMovementIntent() const;
    // The new intent when it differs from the last one, else null.
    virtual std::shared_ptr<TPlayerMovementIntent> changedMovementIntent();

private:
    std::shared_ptr<TPlayerMovementInputInterpreter> m_pInterpreter;
    std::shared_ptr<TPlayerMovementIntent> m_pLastIntent;
};

} // namespace norva::input
