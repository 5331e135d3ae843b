// A live description queued by the login starts the live game-server session, which logs the
// character in on the local world's server and enters the world.
#include "gameclienttestsupport.h"

#include "authentication/gameserverlogin/authenticationandencryptioninfo.h"
#include "authentication/gameserverlogin/loginprotocolmessagehandler.h"
#include "game/gameservergamesessionmetainfo.h"
#include "game/session/gameservergamesession.h"
#include "support/gameserver/localworld/localworldserver.h"

#include <gtest/gtest.h>

#include <stdexcept>

using norva::authentication::TCharacterLoginData;
using norva::authentication::TGameserverLoginRequestData;
using norva::client::TGameClient;

namespace
{

TEST(LiveSessionKind, AQueuedLiveDescriptionStartsALiveSessionThatEntersTheWorld)
{
    const norva::test::TLocalWorldRsaKey key = norva::test::TLocalWorldRsaKey::generate();
    norva::test::TLocalWorldDescription world;
    world.worldName = QStringLiteral("Lumen");
    world.sessionKey = QStringLiteral("session-key");
    norva::test::TLocalWorldServer server(key, world);
    ASSERT_TRUE(server.listen(QHostAddress::AnyIPv4)) << server.errorString().toStdString();

    norva::test::TGameClientParts parts;
    parts.installation.writeFile("conf/config.ini",
                                 "[NETWORK]\ngameserverRsaPublicKey=" + key.getModulusHex().toLatin1() + "\n");
    const std::unique_ptr<TGameClient> pClient = parts.makeClient();
    pClient->init();

    TGameserverLoginRequestData credentials;
    credentials.email = QStringLiteral("player@example.org");
    credentials.password = QStringLiteral("secret");
    credentials.sessionKey = world.sessionKey;
    TCharacterLoginData character;
    character.characterName = QStringLiteral("Aria");
    character.worldName = world.worldName;
    character.protectedAddress = QStringLiteral("127.0.0.1");
    character.protectedPort = server.getPort();
    character.unprotectedAddress = QStringLiteral("127.0.0.2");
    character.unprotectedPort = server.getPort();
    pClient->queueGameSessionsOfLogin(credentials, {character});

    const auto pSession =
        std::dynamic_pointer_cast<norva::game::TGameserverGameSession>(pClient->getCurrentGameSession());
    ASSERT_NE(pSession, nullptr);
    EXPECT_TRUE(pClient->getSessionQueue().empty());

    // The client's housekeeping drives the session from here.
    ASSERT_TRUE(norva::test::processEventsUntil(
        [&server] { return !server.getSessions().empty() && server.getSessions().front()->enteredWorld; }, 10000));
    ASSERT_EQ(server.getLogins().size(), 1u);
    EXPECT_EQ(server.getLogins().front().characterName, QStringLiteral("Aria"));
    EXPECT_EQ(server.getLogins().front().sessionKey, world.sessionKey);
    EXPECT_TRUE(server.getLogins().front().challengeMatches);
    EXPECT_TRUE(pSession->getLoginProtocolMessageHandler()->isLoginSuccessful());

    // Leaving the session stops it: the link goes and the account's secrets with it.
    pClient->setCurrentGameSession(nullptr);
    EXPECT_TRUE(pSession->getAuthenticationInfo()->getSessionKey().isEmpty());
    EXPECT_TRUE(norva::test::processEventsUntil(
        [&server] { return !server.getSessions().front()->connection->isConnected(); }, 10000));
}

} // namespace
