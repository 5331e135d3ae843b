#pragma once

#include "authentication/characterlogindata.h"

#include <QString>

#include <cstdint>

namespace norva::authentication
{

// What a game-server login starts from: the account's credentials as the login web service
// accepted them, the chosen character and the version of the appearances asset.
struct TGameserverLoginRequestData
{
    QString email;
    QString password;
    QString twoFactorToken;
    QString emailCode;
    bool stayLoggedIn = false;
    QString sessionKey;
    TCharacterLoginData character;
    int32_t appearancesVersion = 0;
};

} // namespace norva::authentication
