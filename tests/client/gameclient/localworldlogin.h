#pragma once

#include "authentication/types/characterlogindata.h"
#include "authentication/types/gameserverloginrequestdata.h"
#include "client/gameclient.h"
#include "support/gameserver/localworld/localworldserver.h"

#include <QString>

namespace norva::test
{

// Queues the live session of the character "Aria" (or CharacterName) of a test account in the
// local world that listens on Port, as the login's character list would, which makes it the
// client's current session.
inline void queueLocalWorldLogin(norva::client::TGameClient& Client, const TLocalWorldDescription& World, quint16 Port,
                                 const QString& UnprotectedAddress = QStringLiteral("127.0.0.2"),
                                 const QString& CharacterName = QStringLiteral("Aria"))
{
    norva::authentication::TGameserverLoginRequestData Credentials;
    Credentials.email = QStringLiteral("player@example.org");
    Credentials.password = QStringLiteral("secret");
    Credentials.sessionKey = World.sessionKey;
    norva::authentication::TCharacterLoginData Character;
    Character.characterName = CharacterName;
    Character.worldName = World.worldName;
    Character.protectedAddress = QStringLiteral("127.0.0.1");
    Character.protectedPort = Port;
    Character.unprotectedAddress = UnprotectedAddress;
    Character.unprotectedPort = Port;
    Client.queueGameSessionsOfLogin(Credentials, {Character});
}

} // namespace norva::test
