#pragma once

#include "game/sessionmodule/igamesessionmodule.h"

namespace norva::cyclopedia
{

// The cyclopedia's parts of a game session: the cyclopedia map storage, which follows the
// player's creature and takes the client's cyclopedia-map static data; the houses, monster race,
// bonus effect, character information and bestiary tracker storages; and the cyclopedia and bestiary tracker protocol
// handlers, which every session feeds and only a live session lets send; and the hunt analysers'
// damage input, hunting session and party hunt storages with their per-frame steps.
// bonus effect, character information and bestiary tracker storages; the loot analysers' item
// tracking and gain and waste storages; and the cyclopedia and bestiary tracker protocol
// handlers, which every session feeds and only a live session lets send.
class TCyclopediaSessionModule : public norva::game::IGameSessionModule
{
public:
    enum EPhase : int
    {
        // The cyclopedia map storage, empty.
        MapStorage,
        // The creature storage's playerAdded to the map storage.
        MapStorageFollowsPlayer,
        // The static data handed to the session goes to the map storage and the handler.
        MapStaticData,
        // The houses (on the session's clock), monster race, bonus effect, character information
        // and bestiary tracker storages, empty, and the tracker's protocol handler on its storage.
        Storages,
        // The cyclopedia protocol handler on the session's storages.
        ProtocolMessageHandler,
        // The queue's cyclopedia and bestiary tracker messages to the two handlers.
        ProtocolMessages,
        // The two handlers' client messages to the queue.
        ProtocolMessageHandlerSends,
        // The damage input, hunting session and party hunt storages, empty; the first two are
        // per-character blocks the character configuration manager loads and saves.
        HuntAnalyserStorages,
        // The damage input storage's step of every frame.
        NextFrameDamageInput,
        // The hunting session storage's step of every frame.
        NextFrameHuntingSession,
        // The item tracking and gain and waste storages, empty.
        AnalyserStorages,
        // The analysers' per-frame steps: item tracking, then gain and waste.
        NextFrameAnalysers,
        // The gain and waste storage's object information requests to the container handler.
        AnalyserObjectInfoRequests,
        // The item tracking's screenshots on the session's router.
        AnalyserPublishes,
        // The premium time handed to the session to the item tracking.
        AnalyserPremiumTimeStorage,
    };
    // The table rows name this module through its phases.
    friend TCyclopediaSessionModule* moduleOfPhase(EPhase);

    void declareParts(norva::client::TClientServiceRegistry& Parts) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Parts) const override;
    void runPhase(norva::game::TGameSessionModuleContext& Context, int Phase) override;
};

} // namespace norva::cyclopedia
