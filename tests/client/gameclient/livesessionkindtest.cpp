// A live description queued by the login starts the live game-server session, which logs the
// character in on the local world's server and enters the world, and the log follows it there.
#include "gameclienttestsupport.h"

#include "authentication/gameserverlogin/authenticationandencryptioninfo.h"
#include "authentication/gameserverlogin/loginprotocolmessagehandler.h"
#include "config/clientoptions.h"
#include "creatures/creaturestorage.h"
#include "game/gameactionrouter.h"
#include "game/gameservergamesessionmetainfo.h"
#include "game/internalgameactionrouter.h"
#include "client/session/gameservergamesession.h"
#include "input/actions/gameactionquitgame.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/httpserver/httptestserver.h"
#include "support/localworldsignin/localworldsignin.h"
#include "support/messagecapture.h"
#include "worldmap/worldmapcoordinate.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

using norva::authentication::TCharacterLoginData;
using norva::authentication::TGameserverLoginRequestData;
using norva::client::TGameClient;

namespace
{

// What the server saw of each connection, for a failure's message.
std::string describeSessions(const norva::test::TLocalWorldServer& Server)
{
    std::string text;
    for (const auto& pSession : Server.getSessions())
    {
        text += "session: challenge sent " + std::to_string(pSession->challengeSent) + ", logged in " +
                std::to_string(pSession->loggedIn) + ", frames " + std::to_string(pSession->frames.size()) +
                ", connected " + std::to_string(pSession->connection->isConnected()) + ", closed for \"" +
                pSession->closeReason.toStdString() + "\"\n";
    }
    return text;
}

// The texts of the connection errors a session reported, for a failure's message.
std::string describeConnectionErrors(const QSignalSpy& Errors)
{
    std::string text;
    for (const QList<QVariant>& error : Errors)
    {
        text += "connection error: " + error.at(0).toString().toStdString() + "\n";
    }
    return text;
}

TEST(LiveSessionKind, AQueuedLiveDescriptionStartsALiveSessionThatEntersTheWorld)
{
    const norva::test::TLocalWorldRsaKey key = norva::test::TLocalWorldRsaKey::generate();
    norva::test::TLocalWorldDescription world;
    world.worldName = QStringLiteral("Lumen");
    world.sessionKey = QStringLiteral("session-key");
    // The client here holds no appearances, so the map carries no thing whose extra bytes only the
    // appearances tell the client to read.
    world.map.items.clear();
    world.map.playerCarriesThings = false;
    norva::test::TLocalWorldServer server(key, world);
    ASSERT_TRUE(server.listen(QHostAddress::AnyIPv4)) << server.errorString().toStdString();

    norva::test::TMessageCapture log;
    norva::test::TGameClientParts parts;
    norva::test::TLocalWorldSignIn::trustKey(parts.installation, key.getModulusHex());
    const std::unique_ptr<TGameClient> pClient = parts.makeClient();
    pClient->init();

    norva::test::TLocalWorldSignIn::signIn(*pClient, world, server.getPort());

    const auto pSession =
        std::dynamic_pointer_cast<norva::client::TGameserverGameSession>(pClient->getCurrentGameSession());
    ASSERT_NE(pSession, nullptr);
    QSignalSpy connectionErrors(pSession.get(), &norva::game::IGameSession::connectionError);
    EXPECT_TRUE(pClient->getSessionQueue().empty());

    // The client's housekeeping drives the session from here.
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&server] { return !server.getSessions().empty() && server.getSessions().front()->enteredWorld; }, 10000));
    ASSERT_EQ(server.getLogins().size(), 1u);
    EXPECT_EQ(server.getLogins().front().characterName, QStringLiteral("Aria"));
    EXPECT_EQ(server.getLogins().front().sessionKey, world.sessionKey);
    EXPECT_TRUE(server.getLogins().front().challengeMatches);
    EXPECT_TRUE(pSession->getLoginProtocolMessageHandler()->isLoginSuccessful());

    // One line per step, in order; the map line names where the character stands and what the
    // map holds: the room's walls and things, the player and the world's two creatures.
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&log] { return log.messages(QtInfoMsg).filter(QStringLiteral("Full map at")).size() == 1; }, 10000))
        << (log.messages(QtInfoMsg) + log.messages(QtWarningMsg) + log.messages(QtCriticalMsg))
               .join('\n')
               .toStdString();
    const QStringList lines = log.messages(QtInfoMsg);
    const int loggedIn = lines.indexOf(QStringLiteral("Logged in to the game world"));
    const int entered = lines.indexOf(QStringLiteral("Entered the game world"));
    const QString mapLine = lines.filter(QStringLiteral("Full map at")).front();
    EXPECT_GE(loggedIn, 0) << lines.join('\n').toStdString();
    EXPECT_GT(entered, loggedIn) << lines.join('\n').toStdString();
    EXPECT_GT(lines.indexOf(mapLine), entered);
    const auto mapMatch =
        QRegularExpression(QStringLiteral("^Full map at \\[100,102,7\\]: (\\d+) fields with things, 3 creatures$"))
            .match(mapLine);
    ASSERT_TRUE(mapMatch.hasMatch()) << mapLine.toStdString();
    // Every field of the room has its ground; the map around [100,102,7] reaches x 92 to 109 and
    // y 96 to 109, so 14 of the room's 16 columns (x 96 to 111) and all its 12 rows (y 96 to 107).
    EXPECT_EQ(mapMatch.captured(1).toInt(), 14 * 12);
    // Neither the session key nor the test account's password is logged.
    for (const QString& line : lines)
    {
        EXPECT_FALSE(line.contains(world.sessionKey) || line.contains(QStringLiteral("secret"))) << line.toStdString();
    }

    // The player's creature, once the session's creature storage announces it, gets its line.
    const auto pPlayer = pSession->getCreatureStorage()->createCreature(world.playerCreatureId);
    pPlayer->setName(QStringLiteral("Aria"));
    pPlayer->setPosition(norva::worldmap::TWorldMapCoordinate(100, 102, 7));
    pSession->getCreatureStorage()->announcePlayer(pPlayer);
    EXPECT_TRUE(log.messages(QtInfoMsg).contains(QStringLiteral("Player creature Aria")))
        << log.messages(QtInfoMsg).join('\n').toStdString();
    EXPECT_EQ(connectionErrors.count(), 0) << describeConnectionErrors(connectionErrors);

    // The player's logout: the server confirms it and closes the link, and the log says it was
    // the player's logout, not only that the remote host closed the connection.
    pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<norva::input::TGameActionQuitGame>(true));
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&log] {
            return log.messages(QtInfoMsg).contains(QStringLiteral("Logged out of the game world as the player asked"));
        },
        10000))
        << log.messages(QtInfoMsg).join('\n').toStdString();

    // Leaving the session stops it: the link goes and the account's secrets with it.
    pClient->setCurrentGameSession(nullptr);
    EXPECT_TRUE(pSession->getAuthenticationInfo()->getSessionKey().isEmpty());
    EXPECT_TRUE(norva::test::waitWithEvents(
        [&server] { return !server.getSessions().front()->connection->isConnected(); }, 10000));
}

// While the login service asks for option tracking, the first session that connects sends the
// complete options once to the diagnostics service; the next session of the run sends nothing.
TEST(LiveSessionKind, AConnectedSessionSendsTheTrackedOptionsOncePerRun)
{
    const norva::test::TLocalWorldRsaKey key = norva::test::TLocalWorldRsaKey::generate();
    norva::test::TLocalWorldDescription world;
    world.sessionKey = QStringLiteral("session-key");
    // As above: no thing on the map or on the player needs appearances the client does not hold.
    world.map.items.clear();
    world.map.playerCarriesThings = false;
    norva::test::TLocalWorldServer server(key, world);
    ASSERT_TRUE(server.listen(QHostAddress::AnyIPv4)) << server.errorString().toStdString();
    norva::test::THttpTestServer diagnostics;
    diagnostics.setRoute(QStringLiteral("/diagnostics"), 200, "{}");

    norva::test::TGameClientParts parts;
    parts.installation.writeFile("conf/config.ini",
                                 "[NETWORK]\ngameserverRsaPublicKey=" + key.getModulusHex().toLatin1() +
                                     "\n[URLS]\nfpsHistoryRecipient=" +
                                     diagnostics.url(QStringLiteral("/diagnostics")).toString().toLatin1() + "\n");
    const std::unique_ptr<TGameClient> pClient = parts.makeClient();
    pClient->init();
    pClient->onOptionsTrackingActiveChanged(true);

    const auto pFirst = norva::test::TLocalWorldSignIn::signIn(*pClient, world, server.getPort());
    ASSERT_NE(pFirst, nullptr);
    QSignalSpy firstErrors(pFirst.get(), &norva::game::IGameSession::connectionError);
    ASSERT_TRUE(diagnostics.waitForRequests(1, 10000));
    const norva::test::THttpRequest request = diagnostics.requests().front();
    EXPECT_EQ(request.method, QByteArray("POST"));
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    EXPECT_EQ(body.value(QStringLiteral("dataType")).toInt(), 4);
    EXPECT_EQ(body.value(QStringLiteral("config")).toString().toLatin1(),
              pClient->getClientOptions()->toCompressedBase64());
    EXPECT_FALSE(request.body.contains("secret"));

    // A second session of the same run connects and sends nothing more.
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&server] { return !server.getSessions().empty() && server.getSessions().front()->enteredWorld; }, 10000))
        << describeSessions(server);
    EXPECT_EQ(firstErrors.count(), 0) << describeConnectionErrors(firstErrors);
    pClient->setCurrentGameSession(nullptr);
    const auto pSecond = norva::test::TLocalWorldSignIn::signIn(*pClient, world, server.getPort());
    ASSERT_NE(pSecond, nullptr);
    QSignalSpy secondErrors(pSecond.get(), &norva::game::IGameSession::connectionError);
    ASSERT_TRUE(norva::test::waitWithEvents([&server] { return server.getLogins().size() == 2; }, 10000))
        << describeSessions(server);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&server] { return server.getSessions().size() == 2 && server.getSessions().back()->enteredWorld; }, 10000));
    EXPECT_FALSE(diagnostics.waitForRequests(2, 500));
    EXPECT_EQ(secondErrors.count(), 0) << describeConnectionErrors(secondErrors);
}

// A session that ends on data the client cannot read (the player's things need appearances this
// client does not hold) leaves nothing behind that keeps the next session from logging in, whether
// the player picks the character again at once or after the client has ended the session itself.
TEST(LiveSessionKind, ASessionStartedRightAfterOneEndedForBadDataLogsIn)
{
    const norva::test::TLocalWorldRsaKey key = norva::test::TLocalWorldRsaKey::generate();
    norva::test::TLocalWorldDescription world;
    world.sessionKey = QStringLiteral("session-key");
    world.map.items.clear();
    world.map.playerCarriesThings = true;
    norva::test::TLocalWorldServer server(key, world);
    ASSERT_TRUE(server.listen(QHostAddress::AnyIPv4)) << server.errorString().toStdString();

    norva::test::TGameClientParts parts;
    norva::test::TLocalWorldSignIn::trustKey(parts.installation, key.getModulusHex());
    const std::unique_ptr<TGameClient> pClient = parts.makeClient();
    pClient->init();

    // Three sessions: the second starts on the first one's error, the third once the client has
    // let go of the second.
    std::vector<std::shared_ptr<norva::client::TGameserverGameSession>> sessions;
    for (int index = 0; index < 3; ++index)
    {
        SCOPED_TRACE(index);
        if (index == 2)
        {
            ASSERT_TRUE(norva::test::waitWithEvents([&] { return !pClient->getCurrentGameSession(); }, 10000));
        }
        const auto pSession = norva::test::TLocalWorldSignIn::signIn(*pClient, world, server.getPort());
        ASSERT_NE(pSession, nullptr);
        sessions.push_back(pSession);
        QSignalSpy errors(pSession.get(), &norva::game::IGameSession::connectionError);
        ASSERT_TRUE(norva::test::waitWithEvents(
            [&] { return static_cast<int>(server.getLogins().size()) == index + 1 && errors.count() > 0; }, 10000))
            << describeSessions(server) << describeConnectionErrors(errors);
        EXPECT_TRUE(pSession->getLoginProtocolMessageHandler()->isLoginSuccessful());
        EXPECT_TRUE(server.getLogins().back().challengeMatches);
        EXPECT_TRUE(errors.at(0).at(0).toString().contains(QStringLiteral("Unknown Gameserver Message")))
            << describeConnectionErrors(errors);
    }
}

} // namespace
