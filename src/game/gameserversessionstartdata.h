#pragma once

#include <QString>

#include <cstdint>

namespace norva::game
{

// What a live session needs from the login: the account's credentials as the login holds them
// after a successful login, the chosen character and the content version. Every text is empty
// and every number and flag 0 until the login fills it.
struct TGameserverSessionStartData
{
    struct TCredentials
    {
        QString emailAddress;
        QString password;
        QString twoFactorToken;
        QString emailCode;
        bool stayLoggedIn = false;
        QString sessionKey;
    };

    struct TCharacter
    {
        QString characterName;
        QString worldAddressUnprotected;
        QString worldAddressProtected;
        int32_t portUnprotected = 0;
        int32_t portProtected = 0;
        QString worldName;
        // The character still has to play the tutorial before the live session.
        bool tutorial = false;
        bool isMale = false;
    };

    TCredentials credentials;
    TCharacter character;
    int32_t contentVersion = 0;
};

} // namespace norva::game
