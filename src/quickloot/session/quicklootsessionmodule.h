#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::quickloot
{

// Quick loot's part of a game session: the loot containers as the server reports them, the
// handler of that report and of the loot requests, and the handler of the quick-loot actions.
class TQuickLootSessionModule : public norva::game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // The loot containers, none chosen, the main backpack as fallback.
        QuickLootStorage,
        // The protocol handler on that storage, the character configuration (whose loot list it
        // sends) and the context helper.
        QuickLootProtocolMessageHandler,
        // The loot-container report it reads, connected from the message queue.
        QuickLootProtocolMessages,
        // Its requests, sent through the message queue.
        QuickLootProtocolMessageHandlerSends,
        // The handler of the quick-loot actions on the protocol handler, the character's loot
        // list and the client options.
        QuickLootGameActionHandler,
        // It receives the session router's actions.
        QuickLootGameActionHandlerReceives,
        // Its status-line texts go to the router.
        QuickLootGameActionHandlerPublishes,
    };
    // The table rows name this module through its phases.
    friend TQuickLootSessionModule* moduleOfPhase(EPhase);

    TQuickLootSessionModule();
};

} // namespace norva::quickloot
