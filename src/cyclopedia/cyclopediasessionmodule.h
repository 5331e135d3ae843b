#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::cyclopedia
{

// The cyclopedia's parts of a game session: the cyclopedia map storage, which follows the
// player's creature and takes the client's cyclopedia-map static data; the houses, monster race,
// bonus effect, character information and bestiary tracker storages; the analysers' storages
// (item tracking, gain and waste, impact, damage input, progress, hunting session, party hunt),
// advanced every frame; and the cyclopedia and bestiary tracker protocol handlers, which every
// session feeds and only a live session lets send.
class TCyclopediaSessionModule : public norva::game::TPartsSessionModule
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
        // The analysers' storages, empty: item tracking, gain and waste, impact, damage input,
        // progress, hunting session (on the progress storage) and party hunt.
        AnalyserStorages,
        // The analysers' per-frame steps, in their order: item tracking, gain and waste, impact,
        // damage input, progress, hunting session.
        NextFrameAnalysers,
        // The gain and waste storage's object information requests to the container handler.
        AnalyserObjectInfoRequests,
        // The item tracking's and the impact storage's screenshots on the session's router.
        AnalyserPublishes,
        // The premium time handed to the session to the item tracking.
        AnalyserPremiumTimeStorage,
    };
    // The table rows name this module through its phases.
    friend TCyclopediaSessionModule* moduleOfPhase(EPhase);

    TCyclopediaSessionModule();
};

} // namespace norva::cyclopedia
