#pragma once

#include "input/actions/igameaction.h"

namespace norva::input
{

// Type 196: a click that performs the action it holds (the most likely thing the player meant,
// such as walking to the clicked field).
class TGameActionSmartClick : public IGameAction
{
public:
    explicit TGameActionSmartClick(std::shared_ptr<IGameAction> GameAction);

    int32_t getType() const override;
    const std::shared_ptr<IGameAction>& getGameAction() const;

private:
    std::shared_ptr<IGameAction> m_pGameAction;
};

} // namespace norva::input
