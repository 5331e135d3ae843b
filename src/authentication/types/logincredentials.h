#pragma once

#include <QString>

namespace norva::authentication
{

// What a login is made with, and what the game-server login starts from: the account's e-mail
// and password, the last two-factor token and e-mail login code (empty when none was asked for),
// whether the player wants to stay logged in, and the session key of the last successful login.
// Secrets: never logged, never stored.
struct TLoginCredentials
{
    QString eMail;
    QString password;
    QString twoFactorToken;
    QString eMailCode;
    bool stayLoggedIn = false;
    QString sessionKey;

    // Overwrites every secret and empties it.
    void clearSecrets()
    {
        password.fill(QChar(0));
        password.clear();
        twoFactorToken.fill(QChar(0));
        twoFactorToken.clear();
        eMailCode.fill(QChar(0));
        eMailCode.clear();
        sessionKey.fill(QChar(0));
        sessionKey.clear();
    }
};

} // namespace norva::authentication
