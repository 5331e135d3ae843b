#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::game
{
class TGameSessionMetaInfo;
}

namespace norva::client
{

class TGameClient;

// Makes the game session that a queued description of one kind asks for, starts it and makes
// it the client's current session.
using TGameSessionStarter = void (*)(TGameClient& Client,
                                     const std::shared_ptr<norva::game::TGameSessionMetaInfo>& pMetaInfo);

// One row: the session kind (TGameSessionMetaInfo::EType) and how its sessions are started.
struct TGameSessionKindRow
{
    int32_t kind;
    TGameSessionStarter start;
};

// The session kinds this client can start; a queued description of any other kind is dropped.
const std::vector<TGameSessionKindRow>& getGameSessionKindTable();

} // namespace norva::client
