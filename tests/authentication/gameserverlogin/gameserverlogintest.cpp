// A character logs in on the local world's server through the live session's network pipeline:
// the login controller opens the link, the login handler answers the challenge, and the server
// reads what arrives with its own RSA key and wire layouts.
#include "appearances/specialappearancesforprotocolparsing.h"
#include "authentication/gameserverlogin/authenticationandencryptioninfo.h"
#include "authentication/gameserverlogin/gameserverloginprocesscontroller.h"
#include "authentication/gameserverlogin/loginprotocolmessagehandler.h"
#include "config/clientoptions.h"
#include "client/session/gameservernetworkpipeline.h"
#include "network/gameserverdualconnection.h"
#include "network/gameservernetworkpacketsequenceflowprocessor.h"
#include "network/networkqualityprotocolmessagehandler.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/clockservice.h"
#include "shared/hashhelper.h"
#include "shared/xteahelper.h"
#include "support/assetgen/assetgenerator.h"
#include "support/clientprocess.h"
#include "support/gameserver/gameserverpacketbuilder.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/testgameserver.h"
#include "support/localworldlink/localworldlink.h"
#include "support/messagecapture.h"

#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QTimer>

using namespace norva::authentication;
using norva::config::EClientOption;
using norva::client::TGameserverNetworkPipeline;
using norva::protocol::TProtocolMessageQueue;
using norva::test::TGameServerPacketBuilder;
using norva::test::TListeningLocalWorldServer;
using norva::test::TLocalWorldDescription;
using norva::test::TLocalWorldRsaKey;
using norva::test::TLocalWorldServer;
namespace pb = norva::protobuf::protocol;

namespace
{

const QString WorldName = QStringLiteral("Aldora");
const QString SessionKey = QStringLiteral("4f1c-session-key");

class GameserverLogin : public testing::Test, protected norva::test::TLocalWorldClientLink
{
protected:
    static TLocalWorldDescription world()
    {
        TLocalWorldDescription description;
        description.worldName = WorldName;
        description.sessionKey = SessionKey;
        return description;
    }

    // The live session's link, with listeners of this test.
    void buildPipeline()
    {
        TLocalWorldClientLink::buildPipeline();
        QObject::connect(queue.get(), &TProtocolMessageQueue::receivedWorldEnteredMessage,
                         [this](const pb::GameserverMessageWorldEntered&) { ++worldEntries; });
        QObject::connect(queue.get(), &TProtocolMessageQueue::receivedLoginSuccessMessage,
                         [this](const pb::GameserverMessageLoginSuccess& Message)
                         { loginSuccesses.push_back(Message); });
        QObject::connect(queue.get(), &TProtocolMessageQueue::receivedLoginErrorMessage,
                         [this](const pb::GameserverMessageLoginError& Message)
                         { loginErrors << QString::fromStdString(Message.text()); });
    }

    TGameserverLoginRequestData request(const QString& Key = SessionKey) const
    {
        TGameserverLoginRequestData data;
        data.email = QStringLiteral("mira@example.org");
        data.password = QStringLiteral("secret password");
        data.sessionKey = Key;
        data.character.characterName = QStringLiteral("Mira Stonehand");
        data.character.worldName = WorldName;
        data.character.protectedAddress = QStringLiteral("127.0.0.1");
        data.character.protectedPort = server.getPort();
        data.character.unprotectedAddress = QStringLiteral("127.0.0.2");
        data.character.unprotectedPort = server.getPort();
        data.appearancesVersion = 4321;
        return data;
    }

    void sendEnterWorld()
    {
        pb::GameclientMessageEnterWorld enterWorld;
        queue->sendEnterWorld(enterWorld);
    }

    // Both addresses of the world lead here: 127.0.0.1 is the protected one, 127.0.0.2 the
    // unprotected one.
    TListeningLocalWorldServer server{world()};
    int worldEntries = 0;
    std::vector<pb::GameserverMessageLoginSuccess> loginSuccesses;
    QStringList loginErrors;
};

TEST_F(GameserverLogin, LogsTheCharacterInAndEntersTheWorld)
{
    norva::test::TMessageCapture log;
    buildPipeline();
    int controllerConnected = 0;
    QObject::connect(controller.get(), &TGameserverLoginProcessController::connected,
                     [&controllerConnected] { ++controllerConnected; });
    controller->connectToGameserver(request());
    ASSERT_TRUE(loggedIn());
    EXPECT_EQ(controllerConnected, 1);

    // The peer read the login with its private key.
    ASSERT_EQ(server.getLogins().size(), 1u);
    const norva::test::TLocalWorldLogin& login = server.getLogins().front();
    EXPECT_EQ(login.clientType, 7);
    EXPECT_EQ(login.protocolVersion, 1285);
    EXPECT_EQ(login.clientVersion, 1285u);
    EXPECT_EQ(login.clientVersionText, QStringLiteral("12.85.11525"));
    EXPECT_EQ(login.contentVersion, 4321);
    EXPECT_EQ(login.connectionType, 0);
    EXPECT_EQ(login.characterName, QStringLiteral("Mira Stonehand"));
    EXPECT_EQ(login.sessionKey, SessionKey);
    EXPECT_TRUE(login.challengeMatches);
    EXPECT_EQ(login.xteaKey.size(), 16);
    EXPECT_EQ(login.xteaKey, info->getEncryptionKey());

    // The login success came encrypted and compressed and was read whole.
    ASSERT_EQ(loginSuccesses.size(), 1u);
    EXPECT_EQ(loginSuccesses.front().player_id(), server.getWorld().playerCreatureId);
    EXPECT_EQ(loginSuccesses.front().beat_duration(), 50u);
    EXPECT_NEAR(loginSuccesses.front().speed_formula_constant(), -4795.01, 1e-9);
    EXPECT_EQ(loginSuccesses.front().store_image_base_url(), "http://127.0.0.1/store/");

    sendEnterWorld();
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return worldEntries == 1; }));

    const TLocalWorldServer::TSession& session = *server.getSessions().front();
    // The connection opens with the world name and a line feed: seven bytes.
    EXPECT_EQ(session.connection->getReceivedBytes().left(7), QByteArray("Aldora\n"));
    EXPECT_EQ(session.connection->getConnectionLine(), QByteArray("Aldora"));
    // The login packet goes out plain, the EnterWorld after it encrypted with the sent key.
    ASSERT_EQ(session.frames.size(), 2u);
    EXPECT_EQ(static_cast<uint8_t>(session.frames[0].payload.at(0)), 10);
    const QByteArray encrypted = session.frames[1].payload;
    EXPECT_EQ(encrypted.size() % 8, 0);
    TGameServerPacketBuilder decoder;
    decoder.setXteaKey(login.xteaKey);
    EXPECT_EQ(decoder.decryptClientPayload(encrypted), QByteArray(1, char(15)));
    EXPECT_TRUE(connectionErrors.isEmpty());

    // The controller logs the request and the connection; no secret reaches the log.
    const QStringList lines = log.messages(QtInfoMsg) + log.messages(QtWarningMsg) + log.messages(QtCriticalMsg);
    const QString port = QString::number(server.getPort());
    EXPECT_TRUE(
        lines.contains(QStringLiteral("Request connection to gameserver  \"tcp://127.0.0.1:%1\"  (unprotected:  "
                                      "\"tcp://127.0.0.2:%1\" )  requested (character \"Mira Stonehand\" )")
                           .arg(port)))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Connected to gameserver  \"tcp://127.0.0.1:%1\" \"Aldora\"").arg(port)));
    const QString everything = lines.join(QLatin1Char('\n'));
    for (const QString& secret :
         {SessionKey, QStringLiteral("secret password"), QString::fromLatin1(login.xteaKey.toHex()),
          QString::fromLatin1(login.xteaKey.toBase64())})
    {
        EXPECT_FALSE(everything.contains(secret, Qt::CaseInsensitive)) << secret.toStdString();
    }

    // The authentication info holds the session key's SHA-1 for a secondary login.
    EXPECT_EQ(info->getSessionKeyHash(),
              QString::fromLatin1(
                  QCryptographicHash::hash(SessionKey.toLatin1(), QCryptographicHash::Sha1).toHex().toUpper()));
}

TEST_F(GameserverLogin, ClientMessagesAreDroppedWhileNoLinkStands)
{
    buildPipeline();
    sendEnterWorld();
    EXPECT_EQ(pipeline->getDualConnection()->getConnectionsUsed(), norva::network::ConnectionsUsedNone);

    controller->connectToGameserver(request());
    ASSERT_TRUE(loggedIn());
    // A message sent now arrives; an EnterWorld held back somewhere would have come before it.
    pb::GameclientMessagePing ping;
    queue->sendPing(ping);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return !server.getSessions().front()->clientMessages.empty(); }));
    const auto& messages = server.getSessions().front()->clientMessages;
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(static_cast<uint8_t>(messages.front().at(0)), 29);
    EXPECT_EQ(worldEntries, 0);
}

TEST_F(GameserverLogin, AfterStopNoPacketReachesTheQueue)
{
    buildPipeline();
    controller->connectToGameserver(request());
    ASSERT_TRUE(loggedIn());
    TLocalWorldServer::TSession& session = *server.getSessions().front();

    // Two messages in one packet come out in order, stamped alike.
    std::vector<std::pair<int, uint32_t>> stamps;
    QObject::connect(queue.get(), &TProtocolMessageQueue::receivedMessage,
                     [&stamps](const std::shared_ptr<pb::GameserverMessage>& Message)
                     { stamps.emplace_back(Message->message_type(), Message->meta_data().packet_sequence_number()); });
    server.sendMessages(session,
                        {TLocalWorldServer::worldEnteredMessage(), TLocalWorldServer::pendingStateEnteredMessage()});
    ASSERT_TRUE(norva::test::waitWithEvents([&stamps] { return stamps.size() == 2; }));
    EXPECT_EQ(stamps[0].first, pb::GAMESERVER_MESSAGE_TYPE_WORLDENTERED);
    EXPECT_EQ(stamps[1].first, pb::GAMESERVER_MESSAGE_TYPE_PENDINGSTATEENTERED);
    EXPECT_EQ(stamps[0].second, stamps[1].second);

    pipeline->stop();
    EXPECT_TRUE(norva::test::waitWithEvents([&session] { return !session.connection->isConnected(); }));
    // A packet that still comes out of the sequence flow is not read.
    norva::network::TGameserverNetworkPacket packet;
    packet.payload = QByteArray::fromHex("01000f");
    pipeline->getSequenceFlowProcessor()->packetForwarded(packet);
    EXPECT_EQ(stamps.size(), 2u);
    // Nor is a client message sent.
    sendEnterWorld();
    EXPECT_TRUE(session.clientMessages.empty());
}

TEST_F(GameserverLogin, ARefusedSessionKeyGetsTheServersLoginError)
{
    buildPipeline();
    controller->connectToGameserver(request(QStringLiteral("expired-key")));
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return !loginErrors.isEmpty(); }));
    EXPECT_EQ(loginErrors, QStringList{QStringLiteral("Your session has expired. Please log in again.")});
    EXPECT_FALSE(loginHandler->isLoginSuccessful());
}

TEST_F(GameserverLogin, AMalformedPacketEndsTheConnectionWithAnError)
{
    struct TCase
    {
        const char* name;
        // What the error reported to the session names.
        const char* reason;
        // Bytes after the login, given the session's next sequence number and packet builder.
        std::function<QByteArray(TLocalWorldServer::TSession&)> bytes;
    };
    const std::vector<TCase> cases{
        {"frame shorter than its sequence word", "Invalid frame size 2",
         [](TLocalWorldServer::TSession&) { return QByteArray::fromHex("0200abcdef01"); }},
        {"payload of no whole cipher block", "Wrong size of data to decrypt",
         [](TLocalWorldServer::TSession& Session)
         { return TGameServerPacketBuilder::frame(Session.nextSequenceNumber++, QByteArray(5, 'x')); }},
        {"compressed data that does not inflate", "Error during inflating",
         [](TLocalWorldServer::TSession& Session)
         {
             TGameServerPacketBuilder::TPacket packet;
             packet.sequenceNumber = Session.nextSequenceNumber++;
             packet.encrypt = true;
             QByteArray frame = Session.packets->buildFrame(packet);
             // Mark the plain packet as one complete compressed stream: an empty deflate stream
             // is no valid one.
             frame[5] = static_cast<char>(static_cast<uint8_t>(frame[5]) | 0x80);
             return frame;
         }},
        {"unknown opcode", "Unknown Gameserver Message: 1",
         [](TLocalWorldServer::TSession& Session)
         {
             TGameServerPacketBuilder::TPacket packet;
             packet.sequenceNumber = Session.nextSequenceNumber++;
             packet.encrypt = true;
             packet.messageData = QByteArray(1, char(1));
             return Session.packets->buildFrame(packet);
         }},
        {"message cut off", "not enough bytes",
         [](TLocalWorldServer::TSession& Session)
         {
             TGameServerPacketBuilder::TPacket packet;
             packet.sequenceNumber = Session.nextSequenceNumber++;
             packet.encrypt = true;
             packet.compression = TGameServerPacketBuilder::CompressionStream;
             packet.messageData = TLocalWorldServer::loginChallengeMessage(7, 1).left(3);
             return Session.packets->buildFrame(packet);
         }},
    };
    for (const TCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        TLocalWorldServer localWorld(TLocalWorldRsaKey::forThisProgram(), world());
        ASSERT_TRUE(localWorld.listen(QHostAddress::AnyIPv4));
        // A fresh client for each case.
        queue = std::make_shared<TProtocolMessageQueue>(nullptr);
        info = std::make_shared<TAuthenticationAndEncryptionInfo>();
        loginHandler =
            std::make_shared<TLoginProtocolMessageHandler>(info, TLoginProtocolMessageHandler::CLIENT_TYPE_LINUX);
        housekeeping.stop();
        housekeeping.disconnect();
        connectionErrors.clear();
        pendingStates = 0;
        buildPipeline();
        TGameserverLoginRequestData data = request();
        data.character.protectedPort = localWorld.getPort();
        data.character.unprotectedPort = localWorld.getPort();
        controller->connectToGameserver(data);
        ASSERT_TRUE(loggedIn());
        int controllerDisconnected = 0;
        QObject::connect(controller.get(), &TGameserverLoginProcessController::disconnected,
                         [&controllerDisconnected] { ++controllerDisconnected; });

        TLocalWorldServer::TSession& session = *localWorld.getSessions().front();
        localWorld.sendRaw(session, testCase.bytes(session));
        ASSERT_TRUE(norva::test::waitWithEvents([this] { return !connectionErrors.isEmpty(); }));
        EXPECT_TRUE(connectionErrors.front().contains(QLatin1String(testCase.reason)))
            << connectionErrors.front().toStdString();
        // The link is closed and stays closed; nothing more is read from it.
        EXPECT_TRUE(norva::test::waitWithEvents([&session] { return !session.connection->isConnected(); }));
        EXPECT_TRUE(pipeline->getDualConnection()->isStopped());
        EXPECT_TRUE(norva::test::waitWithEvents([&controllerDisconnected] { return controllerDisconnected == 1; }));
        localWorld.sendMessages(session, {TLocalWorldServer::pendingStateEnteredMessage()});
        norva::test::waitWithEvents([] { return false; }, 100);
        EXPECT_EQ(pendingStates, 1);
        housekeeping.stop();
        controller.reset();
        pipeline.reset();
    }
}

TEST_F(GameserverLogin, TheSecondaryConnectionOpensWithTheWorldLineAndLogsInWithTheToken)
{
    options->setBoolOption(EClientOption::connectionStabilityOptimizationEnabled, true);
    buildPipeline();
    controller->connectToGameserver(request());
    ASSERT_TRUE(loggedIn());

    server.sendReadyForSecondaryConnection(*server.getSessions().front(), QStringLiteral("second-link-token"));
    QStringList closeReasons;
    QObject::connect(&server, &TLocalWorldServer::sessionClosed,
                     [&closeReasons](const QString& Reason) { closeReasons << Reason; });
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return server.getSecondaryLogins().size() == 1; }, 8000))
        << closeReasons.join(QStringLiteral("; ")).toStdString();

    ASSERT_EQ(server.getSessions().size(), 2u);
    EXPECT_EQ(server.getSessions()[1]->connection->getReceivedBytes().left(7), QByteArray("Aldora\n"));
    const norva::test::TLocalWorldSecondaryLogin& secondary = server.getSecondaryLogins().front();
    EXPECT_EQ(secondary.token, QStringLiteral("second-link-token"));
    EXPECT_EQ(secondary.sessionKeyHash, info->getSessionKeyHash());
    EXPECT_EQ(server.getLogins().size(), 1u);
    EXPECT_EQ(static_cast<uint8_t>(server.getSessions()[1]->frames.front().payload.at(0)), 11);
}

} // namespace
