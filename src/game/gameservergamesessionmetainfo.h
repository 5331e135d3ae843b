#pragma once

#include "authentication/types/gameserverloginrequestdata.h"
#include "game/gamesessionmetainfo.h"

#include <QByteArray>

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

    // What the game-server login of this session starts from.
    authentication::TGameserverLoginRequestData startData;
    // The game servers' RSA modulus (big-endian bytes) that encrypts the login blocks.
    QByteArray gameserverRsaPublicKey;
};

} // namespace norva::game
