#include "input/actions/gameactionsmartclick.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionSmartClick::TGameActionSmartClick(std::shared_ptr<IGameAction> GameAction)
    : m_pGameAction(std::move(GameAction))
{
}

int32_t TGameActionSmartClick::getType() const
{
    return GameActionType::SmartClick;
}

const std::shared_ptr<IGameAction>& TGameActionSmartClick::getGameAction() const
{
    return m_pGameAction;
}

} // namespace norva::input
