#pragma once

#include "input/actions/igameaction.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::input
{
class TGenericObjectGameActionProvider;
}

namespace norva::creatures
{

// The actions of a creature in the battle list: the creature's own actions, then the context
// menu.
class TBattleListGameActionProvider
{
public:
    explicit TBattleListGameActionProvider(std::shared_ptr<norva::input::TGenericObjectGameActionProvider> pObjectProvider);
    virtual ~TBattleListGameActionProvider();

    virtual std::vector<std::shared_ptr<norva::input::IGameAction>> getGameActionsForCreature(std::uint32_t CreatureID);

private:
    std::shared_ptr<norva::input::TGenericObjectGameActionProvider> m_pObjectProvider;
};

} // namespace norva::creatures
