#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

namespace norva::authentication
{

// The character the player chose, with the addresses of its world: what a game-server login
// starts from.
struct TCharacterLoginData
{
    QString characterName;
    QString unprotectedAddress;
    QString protectedAddress;
    int32_t unprotectedPort = 0;
    int32_t protectedPort = 0;
    QString worldName;
    bool tutorial = false;
    bool isMale = false;
};

} // namespace norva::authentication

Q_DECLARE_METATYPE(norva::authentication::TCharacterLoginData)
