#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::container
{

// The containers' part of a game session: the container storage with its inventory, the stash
// storage, the depot-search result counts, the depot-search detail list, and the provider of the
// actions on held and stored objects.
class TContainerSessionModule : public norva::game::TPartsSessionModule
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
        // The owned counts and names of object kinds, empty.
        ObjectAppearanceInstanceInfoStorage,
        // The handler of the server's container, inventory, stash and depot-search messages, on
        // the storages above, the instance factory and the session's clock.
        ContainerProtocolMessageHandler,
        // The messages that handler reads, connected from the message queue.
        ContainerProtocolMessages,
        // The container windows' requests, sent through the message queue.
        ContainerProtocolMessageHandlerSends,
        // The handler of moves, equipping, stowing, the depot search and slot markers, on the
        // client options, the container and object-information storages, the context helper and
        // the appearances.
        ContainerGameActionHandler,
        // It receives every action of the session's router.
        ContainerGameActionHandlerReceives,
        // The confirmations it asks for go to the router.
        ContainerGameActionHandlerPublishes,
        // Its client messages, sent through the message queue.
        ContainerGameActionHandlerSends,
    };
    // The table rows name this module through its phases.
    friend TContainerSessionModule* moduleOfPhase(EPhase);

    TContainerSessionModule();
};

} // namespace norva::container
