#pragma once

#include "game/sessionmodule/igamesessionmodule.h"

namespace norva::container
{

// The containers' part of a game session: the container storage with its inventory, the stash
// storage, the depot-search result counts, the depot-search detail list, and the provider of the
// actions on held and stored objects.
class TContainerSessionModule : public norva::game::IGameSessionModule
{
public:
    enum EPhase : int
    {
        // The container storage holding a new, empty inventory; no container open.
        ContainerStorage,
        // The stash storage, empty.
        StashStorage,
        // The counts of the depot search's result, empty.
        DepotSearchObjectCountStorage,
        // The depot-search detail list, empty.
        DepotSearchDetailListStorage,
        // The actions of held and stored objects, on those storages, the character's loot list
        // and the object provider.
        ContainerGameActionProvider,
        // The records of the inventory slots and the open containers, on the container storage
        // and the client options.
        ContainerRenderProvider,
    };

    void declareParts(norva::client::TClientServiceRegistry& Parts) override;
    void runPhase(norva::game::TGameSessionModuleContext& Context, int Phase) override;
};

} // namespace norva::container
