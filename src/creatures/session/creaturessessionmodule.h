#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::creatures
{

// The creatures' parts of a game session: the movement-speed calculator, the creature storage
// with its protocol handler and messages, the unjustified-points storage with its protocol
// handler and messages, the creatures' game-action handler, the VIP list with its protocol and
// game-action handlers, and the providers of the actions on creatures and VIPs.
class TCreaturesSessionModule : public norva::game::TPartsSessionModule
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
        // The creatures' game-action handler on the creature storage, the clipboard helper, the
        // world-map render provider and the client options.
        CreaturesGameActionHandler,
        // It receives the session router's actions.
        CreaturesGameActionHandlerReceives,
        // It publishes game actions on the session's router.
        CreaturesGameActionHandlerPublishes,
        // Its attack, follow, look, inspection, party, aggression and greeting requests leave
        // through the message queue (a live session's).
        CreaturesGameActionHandlerSends,
        // The VIP list, empty.
        VipStorage,
        // The party entries on the creature storage and the player data.
        PartyGameActionProvider,
        // The inspection entries on the creature storage and the client options.
        InspectPlayerGameActionProvider,
        // The VIP list's actions on the VIP storage and the location-search options, without
        // premium status and world type until the session hands them over.
        VipWidgetGameActionProvider,
        // The premium time storage handed to the session (or none) to the VIP list's provider.
        VipWidgetPremiumTimeStorage,
        // The VIP storage's login announcements to the session's router.
        VipStoragePublishes,
        // The VIP protocol handler on the VIP storage.
        VipProtocolMessageHandler,
        // BuddyData, BuddyStatusChange and BuddyGroupData to the VIP protocol handler.
        VipProtocolMessages,
        // The VIP game-action handler on the VIP storage.
        VipGameActionHandler,
        // It receives the session router's actions.
        VipGameActionHandlerReceives,
        // Its VIP and VIP group requests leave through the message queue (a live session's).
        VipGameActionHandlerSends,
        // The battle list's actions on the object provider.
        BattleListGameActionProvider,
        // The battle-list entries of the creatures in the viewport's visible area.
        BattleListRenderProvider,
    };
    // The table rows name this module through its phases.
    friend TCreaturesSessionModule* moduleOfPhase(EPhase);

    TCreaturesSessionModule();
};

} // namespace norva::creatures
