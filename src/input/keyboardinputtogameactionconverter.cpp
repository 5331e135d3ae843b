#include "input/keyboardinputtogameactionconverter.h"

#include "input/actions/movementintentdirection.h"
#include "input/actions/movementintentrotate.h"
#include "input/actions/movementintentstop.h"
#include "input/playermovementinputinterpreter.h"

namespace norva::input
{

TKeyboardInputToGameActionConverter::TKeyboardInputToGameActionConverter(
    std::shared_ptr<TPlayerMovementInputInterpreter> Interpreter)
    : m_pInterpreter(std::move(Interpreter))
    , m_pLastIntent(std::make_shared<TMovementIntentStop>())
{
}

TKeyboardInputToGameActionConverter::~TKeyboardInputToGameActionConverter() = default;

std::shared_ptr<TPlayerMovementIntent> TKeyboardInputToGameActionConverter::updateMovementIntent()
{
    using norva::creatures::ECreatureLookDirection;
    using norva::worldmap::EWorldMapDirection;
    using TQuery = bool (TPlayerMovementInputInterpreter::*)() const;
    // The first query that holds decides; straight steps before diagonals, walking before turning.
    static const std::pair<TQuery, EWorldMapDirection> steps[] = {
        {&TPlayerMovementInputInterpreter::isWalkingNorth, EWorldMapDirection::NORTH},
        {&TPlayerMovementInputInterpreter::isWalkingSouth, EWorldMapDirection::SOUTH},
        {&TPlayerMovementInputInterpreter::isWalkingWest, EWorldMapDirection::WEST},
        {&TPlayerMovementInputInterpreter::isWalkingEast, EWorldMapDirection::EAST},
        {&TPlayerMovementInputInterpreter::isWalkingNorthWest, EWorldMapDirection::NORTHWEST},
        {&TPlayerMovementInputInterpreter::isWalkingNorthEast, EWorldMapDirection::NORTHEAST},
        {&TPlayerMovementInputInterpreter::isWalkingSouthWest, EWorldMapDirection::SOUTHWEST},
        {&TPlayerMovementInputInterpreter::isWalkingSouthEast, EWorldMapDirection::SOUTHEAST}};
    static const std::pair<TQuery, ECreatureLookDirection> turns[] = {
        {&TPlayerMovementInputInterpreter::isTurningNorth, ECreatureLookDirection::NORTH},
        {&TPlayerMovementInputInterpreter::isTurningEast, ECreatureLookDirection::EAST},
        {&TPlayerMovementInputInterpreter::isTurningWest, ECreatureLookDirection::WEST},
        {&TPlayerMovementInputInterpreter::isTurningSouth, ECreatureLookDirection::SOUTH}};

    m_pLastIntent = std::make_shared<TMovementIntentStop>();
    if (m_pInterpreter)
    {
        const TPlayerMovementInputInterpreter& interpreter = *m_pInterpreter;
        bool decided = false;
        for (const auto& [query, direction] : steps)
        {
            if ((interpreter.*query)())
            {
                m_pLastIntent = std::make_shared<TMovementIntentDirection>(direction);
                decided = true;
                break;
            }
        }
        for (const auto& [query, direction] : turns)
        {
            if (!decided && (interpreter.*query)())
            {
                m_pLastIntent = std::make_shared<TMovementIntentRotate>(direction);
                decided = true;
            }
        }
    }
    return m_pLastIntent;
}

std::shared_ptr<TPlayerMovementIntent> TKeyboardInputToGameActionConverter::currentMovementIntent() const
{
    return m_pLastIntent;
}

std::shared_ptr<TPlayerMovementIntent> TKeyboardInputToGameActionConverter::changedMovementIntent()
{
    const std::shared_ptr<TPlayerMovementIntent> previous = m_pLastIntent;
    const std::shared_ptr<TPlayerMovementIntent> next = updateMovementIntent();
    return *next != *previous ? next : nullptr;
}

} // namespace norva::input

#include "moc_keyboardinputtogameactionconverter.cpp"
