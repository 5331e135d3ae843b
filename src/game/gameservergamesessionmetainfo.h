#pragma once

#include "game/gameserversessionstartdata.h"
#include "game/gamesessionmetainfo.h"

namespace norva::game
{

// A live session on a game server.
class TGameserverGameSessionMetaInfo : public TGameSessionMetaInfo
{
public:
    TGameserverGameSessionMetaInfo();
    ~TGameserverGameSessionMetaInfo() override;

    int32_t getType() const override;

    // Reads the movement pacing from config.ini into the movement configuration.
    void fillMovementConfigurationFromConfig(const config::TNorvaConfig& Config);

    TGameserverSessionStartData startData;
};

} // namespace norva::game
