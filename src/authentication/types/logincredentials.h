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

    // Overwrites the password, the two-factor token and the e-mail code and empties them: what
    // only the login web service needs.
    void clearAccountSecrets()
    {
        wipe(password);
        wipe(twoFactorToken);
        wipe(eMailCode);
    }
    // Also the session key, which the game-server logins of the account need.
    void clearSecrets()
    {
        clearAccountSecrets();
        wipe(sessionKey);
    }

    static void wipe(QString& Text)
    {
        Text.fill(QChar(0));
        Text.clear();
    }
};

} // namespace norva::authentication
