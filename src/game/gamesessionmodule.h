#pragma once

#include "game/sessionmodule/igamesessionmodule.h"

namespace norva::game
{

// The game subsystem's parts of a game session: the outfit dialog storage and the game-action
// router that the session's constructor makes, and the premium protocol handler with its
// messages and the premium time storage it is handed.
class TGameSessionModule : public IGameSessionModule
{
public:
    enum EPhase : int
    {
        // The outfit dialog storage, empty and without parent.
        OutfitDialogStorage,
        // The session's game-action router with its internal router.
        ActionRouter,
        // The premium protocol handler.
        PremiumProtocolMessageHandler,
        // PlayerDataBasic and PremiumTrigger to the premium protocol handler.
        PremiumProtocolMessages,
        // Names the router's internal router as the router of the session's game actions.
        ActionRouting,
        // The premium time storage handed to the session goes to the premium protocol handler.
        PremiumTimeStorage,
    };

    void declareParts(norva::client::TClientServiceRegistry& Parts) override;
    void runPhase(TGameSessionModuleContext& Context, int Phase) override;
};

} // namespace norva::game
