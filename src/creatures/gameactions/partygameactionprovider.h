#pragma once

#include "input/actions/igameaction.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::game
{
class TPlayerData;
}

namespace norva::creatures
{

class TCreatureStorage;

// The party entries of a creature: invite, join, revoke, pass the leadership and join the
// aggression for others; shared experience and leaving for the player's own creature. Reads the
// party flags of both creatures and the player's states afresh on every call.
class TPartyGameActionProvider
{
public:
    TPartyGameActionProvider(std::shared_ptr<TCreatureStorage> pCreatureStorage,
                             std::shared_ptr<norva::game::TPlayerData> pPlayerData);
    virtual ~TPartyGameActionProvider();

    // Appends nothing for an unknown creature or while the player's own creature is unknown.
    virtual void getGameActionsForCreature(std::vector<std::shared_ptr<norva::input::IGameAction>>& GameActions,
                                           std::uint32_t CreatureID);

private:
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<norva::game::TPlayerData> m_pPlayerData;
};

} // namespace norva::creatures
