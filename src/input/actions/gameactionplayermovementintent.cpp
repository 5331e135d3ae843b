#include "input/actions/gameactionplayermovementintent.h"

#include "input/actions/gameactiontype.h"
#include "input/actions/movementintenttargetcoordinate.h"

#include <stdexcept>

namespace norva::input
{

TGameActionPlayerMovementIntent::TGameActionPlayerMovementIntent(std::shared_ptr<TPlayerMovementIntent> Intent)
    : m_pIntent(std::move(Intent))
{
    if (!m_pIntent)
    {
        throw std::invalid_argument("a movement action needs an intent");
    }
}

int32_t TGameActionPlayerMovementIntent::getType() const
{
    return GameActionType::PlayerMovementIntent;
}

bool TGameActionPlayerMovementIntent::isManualScreenshot() const
{
    return false;
}

EPlayerMovementIntentType TGameActionPlayerMovementIntent::getIntentType() const
{
    return m_pIntent->getIntentType();
}

const std::shared_ptr<TPlayerMovementIntent>& TGameActionPlayerMovementIntent::getIntent() const
{
    return m_pIntent;
}

std::shared_ptr<IGameAction> createMoveToCoordinateGameAction(const norva::worldmap::TWorldMapCoordinate& Coordinate,
                                                              bool AllowImpassableDestination)
{
    return std::make_shared<TGameActionPlayerMovementIntent>(
        std::make_shared<TMovementIntentTargetCoordinate>(Coordinate, AllowImpassableDestination));
}

} // namespace norva::input
