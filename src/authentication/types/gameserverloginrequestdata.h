#pragma once

#include "authentication/types/characterlogindata.h"
#include "shared/saltedsecretmatcher.h"

#include <QString>

#include <cstdint>

namespace norva::authentication
{

// What a game-server login starts from: the account's credentials as the login web service
// accepted them (the e-mail and password, the last two-factor token and e-mail login code, empty
// when none was asked for, whether the player wants to stay logged in, and the session key of the
// last successful login), the chosen character and the version of the appearances asset. The
// login state machine fills the credentials; the game client adds the character and the version.
// Secrets: never logged, never stored. Once the password is gone, passwordMatcher still tells it in
// a text (a salted digest, not the password), so that every session of the login keeps the chat
// from sending it.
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
    ::shared::TSaltedSecretMatcher passwordMatcher;

    // Overwrites the password, the two-factor token and the e-mail code and empties them: what
    // only the login web service needs.
    void clearAccountSecrets()
    {
        if (!password.isEmpty())
        {
            passwordMatcher = ::shared::TSaltedSecretMatcher(password);
        }
        wipe(password);
        wipe(twoFactorToken);
        wipe(emailCode);
    }
    // Also the session key, which the game-server logins of the account need, and the matcher.
    void clearSecrets()
    {
        clearAccountSecrets();
        wipe(sessionKey);
        passwordMatcher.clear();
    }

    static void wipe(QString& Text)
    {
        Text.fill(QChar(0));
        Text.clear();
    }
};

} // namespace norva::authentication
