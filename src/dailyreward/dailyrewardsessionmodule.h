#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::dailyreward
{

// The reward wall's part of a game session: the storage, the protocol handler on it (which every
// session feeds and only a live session lets send) and the handler of the wall's game actions.
class TDailyRewardSessionModule : public norva::game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // The daily reward storage with the values of a new storage.
        DailyRewardStorage,
        // The protocol handler on the storage, the appearance-instance factory and the object
        // infos.
        DailyRewardProtocolMessageHandler,
        // The reward wall's messages, the resting-area state, resource balances and message
        // dialogs, from the queue.
        DailyRewardProtocolMessages,
        // Its client messages to the queue.
        DailyRewardProtocolMessageHandlerSends,
        // The game-action handler on the protocol handler, the player data and the storage.
        DailyRewardGameActionHandler,
        // It receives the session router's actions.
        DailyRewardGameActionHandlerReceives,
        // The actions of both handlers for the reward wall and the button bar go to the router.
        DailyRewardPublishes,
    };
    // The table rows name this module through its phases.
    friend TDailyRewardSessionModule* moduleOfPhase(EPhase);

    TDailyRewardSessionModule();
};

} // namespace norva::dailyreward
