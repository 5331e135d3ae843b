#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::input
{

// The input component's parts of a game session: the generic game-action handler and the use-with
// handler, with the session's routing and, in a live session, their client messages.
class TInputSessionModule : public norva::game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // The generic game-action handler on the session's container storage, context helper,
        // client options, character configuration manager and file-system helper.
        GenericGameActionHandler,
        // Its client messages leave through the message queue (a live session's).
        GenericGameActionHandlerSends,
        // It receives the session router's actions.
        GenericGameActionHandlerReceives,
        // It publishes to the session router (the smart click's action, the thank-you texts, the
        // move-up moves).
        GenericGameActionHandlerPublishes,
        // The use-with game-action handler on the session's game-action context helper.
        UseWithGameActionHandler,
        // It receives the session router's actions.
        UseWithGameActionHandlerReceives,
        // It publishes game actions on the session's router.
        UseWithGameActionHandlerPublishes,
        // Its uses leave through the message queue (a live session's).
        UseWithGameActionHandlerSends,
        // The generic handler's reset of the hunting session starts the session's analyser
        // storages over.
        GenericGameActionHandlerHuntingSessionReset,
    };
    // The table rows name this module through its phases.
    friend TInputSessionModule* moduleOfPhase(EPhase);

    TInputSessionModule();
};

} // namespace norva::input
