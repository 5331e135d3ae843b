#include "creatures/gameactions/lists/battlelistgameactionprovider.h"

#include "input/actions/gameactioncontextmenu.h"
#include "input/gameactions/genericobjectgameactionprovider.h"

namespace norva::creatures
{

TBattleListGameActionProvider::TBattleListGameActionProvider(
    std::shared_ptr<norva::input::TGenericObjectGameActionProvider> pObjectProvider)
    : m_pObjectProvider(std::move(pObjectProvider))
{
}

TBattleListGameActionProvider::~TBattleListGameActionProvider() = default;

std::vector<std::shared_ptr<norva::input::IGameAction>>
TBattleListGameActionProvider::getGameActionsForCreature(std::uint32_t CreatureID)
{
    std::vector<std::shared_ptr<norva::input::IGameAction>> GameActions;
    m_pObjectProvider->getGameActionsForCreature(GameActions, CreatureID);
    GameActions.push_back(std::make_shared<norva::input::TGameActionContextMenu>());
    return GameActions;
}

} // namespace norva::creatures
