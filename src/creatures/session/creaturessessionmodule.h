#pragma once

#include "game/sessionmodule/igamesessionmodule.h"

namespace norva::creatures
{

// The creatures' parts of a game session: the movement-speed calculator, the creature storage
// with its protocol handler and messages, and the unjustified-points storage with its protocol
// handler and messages, and the creatures' game-action handler.
class TCreaturesSessionModule : public norva::game::IGameSessionModule
{
public:
    enum EPhase : int
    {
        // The creature storage, empty.
        CreatureStorage,
        // The unjustified-points storage, every value 0.
        UnjustifiedPointsStorage,
        // The unjustified-points protocol handler on that storage.
        UnjustifiedPointsProtocolMessageHandler,
        // UnjustifiedPoints and PvpSituations to the unjustified-points handler.
        UnjustifiedPointsMessages,
        // The step-duration calculator the creatures and the world map share, before the server
        // sends its formula.
        MovementSpeedCalculator,
        // The creature protocol handler on the world-map storage, the creature storage, the
        // instance factory and the session's clock.
        CreatureProtocolMessageHandler,
        // The creature messages to the creature protocol handler.
        CreatureProtocolMessages,
        // The minimap tile storage handed to the session (or none) to the creature protocol
        // handler, which tells it the fields that moves change.
        CreatureProtocolMinimapTileStorage,
        // The creatures' game-action handler on the creature storage and the clipboard helper.
        CreaturesGameActionHandler,
        // It receives the session router's actions.
        CreaturesGameActionHandlerReceives,
        // It publishes game actions on the session's router.
        CreaturesGameActionHandlerPublishes,
        // Its attack, follow, look, inspection, party, aggression and greeting requests leave
        // through the message queue (a live session's).
        CreaturesGameActionHandlerSends,
    };

    void declareParts(norva::client::TClientServiceRegistry& Parts) override;
    void runPhase(norva::game::TGameSessionModuleContext& Context, int Phase) override;
};

} // namespace norva::creatures
