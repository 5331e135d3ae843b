#pragma once

#include "input/actions/igameaction.h"
#include "input/actions/playermovementintent.h"

#include "worldmap/worldmapcoordinate.h"

namespace norva::input
{

// Type 41: carries a movement intent to the player-movement handler.
class TGameActionPlayerMovementIntent : public IGameAction
{
public:
    // The intent must be set: std::invalid_argument otherwise.
    explicit TGameActionPlayerMovementIntent(std::shared_ptr<TPlayerMovementIntent> Intent);

    int32_t getType() const override;
    bool isManualScreenshot() const override;
    virtual EPlayerMovementIntentType getIntentType() const;

    const std::shared_ptr<TPlayerMovementIntent>& getIntent() const;

private:
    std::shared_ptr<TPlayerMovementIntent> m_pIntent;
};

// A new action that walks the player's character to the field.
std::shared_ptr<IGameAction> createMoveToCoordinateGameAction(const norva::worldmap::TWorldMapCoordinate& Coordinate,
                                                              bool AllowImpassableDestination);

} // namespace norva::input
