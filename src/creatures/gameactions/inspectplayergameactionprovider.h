#pragma once

#include "input/actions/igameaction.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::config
{
class TClientOptions;
}

namespace norva::creatures
{

class TCreatureStorage;

// The inspection entries of a player: inspect, ask to inspect, and for other players the answer
// to their own wish to inspect (allow, revoke, invite) unless everyone may inspect anyway.
class TInspectPlayerGameActionProvider
{
public:
    TInspectPlayerGameActionProvider(std::shared_ptr<TCreatureStorage> pCreatureStorage,
                                     std::shared_ptr<norva::config::TClientOptions> pClientOptions);
    virtual ~TInspectPlayerGameActionProvider();

    // Appends only for a known creature of the player kind.
    virtual void getGameActionsForCreature(std::vector<std::shared_ptr<norva::input::IGameAction>>& GameActions,
                                           std::uint32_t CreatureID);

private:
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
};

} // namespace norva::creatures
