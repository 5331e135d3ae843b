// The live game-server session against the local world's server over loopback: its login and
// world entry, the ping timeline on a clock the test moves, client messages while no link
// stands, and its end.
#include "client/session/gameservergamesession.h"
#include "authentication/gameserverlogin/authenticationandencryptioninfo.h"
#include "authentication/gameserverlogin/loginprotocolmessagehandler.h"
#include "config/actionbaroptions.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/configbackupreader.h"
#include "config/hotkeyoptions.h"
#include "container/container.h"
#include "container/containerstorage.h"
#include "container/objectcountstorage.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/bestiarytrackerstorage.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/combatplayerstatisticsprovider.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "cyclopedia/staticdata.h"
#include "dailyreward/dailyrewardstorage.h"
#include "game/gameactionrouter.h"
#include "game/gameservergamesessionmetainfo.h"
#include "game/internalgameactionrouter.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "imbuing/imbuingprotocolmessagehandler.h"
#include "input/actions/gameactionactionbuttontriggered.h"
#include "input/actions/gameactionchangecharacter.h"
#include "input/actions/gameactioncontextmenu.h"
#include "input/actions/gameactioncontextmenuseparator.h"
#include "input/actions/gameactioncreature.h"
#include "input/actions/gameactionlook.h"
#include "input/actions/gameactionmoveobject.h"
#include "input/actions/gameactionopen.h"
#include "input/actions/gameactionplayertradeitem.h"
#include "input/actions/gameactionrequestresourcebalance.h"
#include "input/actions/gameactionsetcurrentchatchannelinputtext.h"
#include "input/actions/gameactionsmartclick.h"
#include "input/actions/gameactiontargetselected.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/gameactionusewith.h"
#include "input/actions/locationbattlelistgameactioncontext.h"
#include "input/actions/locationinventorygameactioncontext.h"
#include "input/actions/locationworldmapcoordinatecontext.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "input/actions/movementintentdirection.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "input/actions/objectcreaturegameactioncontext.h"
#include "input/genericgameactionhandler.h"
#include "input/movement/playermovementintenthandler.h"
#include "input/movement/playermovementtimer.h"
#include "network/gameserverdualconnection.h"
#include "network/gameservernetworkpacketsequenceflowprocessor.h"
#include "protocol/protocolmessagequeue.h"
#include "quickloot/protocol/quicklootprotocolmessagehandler.h"
#include "renderer/nextframeupdater.h"
#include "reporting/bugreportprotocolmessagehandler.h"
#include "reporting/ruleviolationprotocolmessagehandler.h"
#include "screenshot/session/screenshotprotocolmessagehandler.h"
#include "sessiondump/recorder/clientsessiondumprecorder.h"
#include "shared/crashhandler.h"
#include "support/assetgen/assetgenerator.h"
#include "support/clientprocess.h"
#include "support/gameserver/gameserverpacketbuilder.h"
#include "support/gameserver/localworld/localworldbestiary.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"
#include "support/gameserver/testgameserver.h"
#include "support/messagecapture.h"
#include "support/tempinstallation.h"
#include "testgamesession.h"
#include "trade/npctrade/npctradeprotocolmessagehandler.h"
#include "tutorial/tutorialprotocolmessagehandler.h"
#include "worldmap/model/worldmapfield.h"
#include "worldmap/model/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include "protobuf/protocol/gameclient_combat.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameclient_trade.pb.h"
#include "protobuf/protocol/gameclientmessage.pb.h"
#include "protobuf/protocol/gameserver_combat.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <algorithm>
#include <stdexcept>

using norva::client::TGameserverGameSession;
using norva::game::IGameSession;
using norva::test::TLocalWorldServer;
namespace pb = norva::protobuf::protocol;

namespace
{

const QString SessionKey = QStringLiteral("77ab-live-session");

// Session time that moves only when the test moves it.
class TManualClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return m_Milliseconds * 1000000; }
    QDateTime currentDateTime() const override
    {
        return QDateTime::fromMSecsSinceEpoch(1700000000000 + m_Milliseconds, Qt::UTC);
    }
    int64_t now() const { return m_Milliseconds; }
    void set(int64_t Milliseconds) { m_Milliseconds = Milliseconds; }
    void advance(int64_t Milliseconds) { m_Milliseconds += Milliseconds; }

private:
    int64_t m_Milliseconds = 500000;
};

class TInspectableGameserverGameSession;

class GameserverGameSession : public testing::Test
{
protected:
    std::shared_ptr<TInspectableGameserverGameSession> startInspectable();

    GameserverGameSession()
        : m_Server(norva::test::TLocalWorldRsaKey::forThisProgram(), world())
    {
        if (!m_Server.listen(QHostAddress::AnyIPv4))
        {
            throw std::runtime_error("the local world cannot listen");
        }
        renewSession();
    }

    // A new live session with counters from zero; the one before goes with its connection.
    void renewSession()
    {
        m_pSession = std::make_shared<TGameserverGameSession>(
            m_Services.pFileSystemHelper, m_Services.pAppearancesManager, m_Services.pInstanceFactory,
            m_Services.pClientOptions, m_Services.pClipboardHelper, m_Services.pUrlTools, m_pClock,
            m_Services.pItemPrices);
        m_LoginSuccesses = m_WorldEntries = m_Connections = m_Disconnections = 0;
        m_PingTimeouts = m_PingRecoveries = m_PingsSent = 0;
        QObject::connect(m_pSession.get(), &IGameSession::gameLoginSuccessful, [this] { ++m_LoginSuccesses; });
        QObject::connect(m_pSession.get(), &IGameSession::worldEntered, [this] { ++m_WorldEntries; });
        QObject::connect(m_pSession.get(), &IGameSession::connected, [this] { ++m_Connections; });
        QObject::connect(m_pSession.get(), &IGameSession::disconnected, [this] { ++m_Disconnections; });
        QObject::connect(m_pSession.get(), &IGameSession::pingTimeout, [this] { ++m_PingTimeouts; });
        QObject::connect(m_pSession.get(), &IGameSession::pingTimeoutRecovered, [this] { ++m_PingRecoveries; });
    }

    static norva::test::TLocalWorldDescription world()
    {
        norva::test::TLocalWorldDescription description;
        description.sessionKey = SessionKey;
        // The session's appearances manager here holds no appearances, so the map carries no thing
        // whose extra bytes only the appearances tell the client to read.
        description.map.items.clear();
        description.map.playerCarriesThings = false;
        return description;
    }

    std::shared_ptr<norva::game::TGameserverGameSessionMetaInfo> metaInfo() const
    {
        auto pMetaInfo = std::make_shared<norva::game::TGameserverGameSessionMetaInfo>();
        auto& data = pMetaInfo->startData;
        data.email = QStringLiteral("mira@example.org");
        data.password = QStringLiteral("secret password");
        data.twoFactorToken = QStringLiteral("492817");
        data.sessionKey = SessionKey;
        data.character.characterName = QStringLiteral("Mira Stonehand");
        data.character.worldName = m_Server.getWorld().worldName;
        data.character.protectedAddress = QStringLiteral("127.0.0.1");
        data.character.protectedPort = m_Server.getPort();
        data.character.unprotectedAddress = QStringLiteral("127.0.0.2");
        data.character.unprotectedPort = m_Server.getPort();
        data.appearancesVersion = 4321;
        pMetaInfo->gameserverRsaPublicKey =
            QByteArray::fromHex(norva::test::TLocalWorldRsaKey::forThisProgram().getModulusHex().toLatin1());
        return pMetaInfo;
    }

    // Starts the session and counts the pings it hands to its queue.
    void start()
    {
        m_pSession->start(metaInfo());
        QObject::connect(m_pSession->getProtocolMessageQueue().get(),
                         &norva::protocol::TProtocolMessageQueue::clientMessageReadyToProcess,
                         [this](const std::shared_ptr<pb::GameclientMessage>& pMessage)
                         {
                             if (pMessage->HasExtension(pb::GameclientMessagePing::extension))
                             {
                                 ++m_PingsSent;
                             }
                         });
    }

    // Logs in and enters the world with the link's housekeeping alone, so that no ping goes out
    // before the test's first tick: the ping base is the clock's time of the login.
    bool logInAndEnterWorld()
    {
        m_pSession->startGameserverLogin();
        const auto pDualConnection = m_pSession->getDualConnection();
        return norva::test::waitWithEvents(
            [&]
            {
                pDualConnection->processPendingData();
                pDualConnection->checkForStateChange();
                return m_WorldEntries == 1;
            });
    }

    // Ticks while the event loop runs until Condition holds.
    bool tickUntil(const std::function<bool()>& Condition)
    {
        return norva::test::waitWithEvents(
            [&]
            {
                m_pSession->tick();
                return Condition();
            });
    }

    int clientMessagesWithOpcode(uint8_t Opcode) const
    {
        int count = 0;
        for (const QByteArray& message : m_Server.getSessions().front()->clientMessages)
        {
            count += static_cast<uint8_t>(message.at(0)) == Opcode ? 1 : 0;
        }
        return count;
    }

    TLocalWorldServer m_Server;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<TGameserverGameSession> m_pSession;
    int m_LoginSuccesses = 0;
    int m_WorldEntries = 0;
    int m_Connections = 0;
    int m_Disconnections = 0;
    int m_PingTimeouts = 0;
    int m_PingRecoveries = 0;
    int m_PingsSent = 0;
};

TEST_F(GameserverGameSession, LogsInAndEntersTheWorldWhileMessagesBeforeTheLinkAreDropped)
{
    start();
    EXPECT_EQ(m_pSession->getConnectionsUsed(), norva::network::ConnectionsUsedNone);
    // No link yet: these go nowhere, and no tick pings or times out before the login.
    m_pSession->getProtocolMessageQueue()->sendPing(pb::GameclientMessagePing());
    m_pSession->getProtocolMessageQueue()->sendEnterWorld(pb::GameclientMessageEnterWorld());
    for (int step = 0; step < 5; ++step)
    {
        m_pClock->advance(20000);
        m_pSession->tick();
    }
    EXPECT_EQ(m_PingsSent, 1);
    EXPECT_EQ(m_PingTimeouts, 0);

    ASSERT_TRUE(logInAndEnterWorld());
    EXPECT_EQ(m_Connections, 1);
    EXPECT_EQ(m_LoginSuccesses, 1);
    EXPECT_TRUE(m_pSession->getLoginProtocolMessageHandler()->isLoginSuccessful());
    EXPECT_NE(m_pSession->getConnectionsUsed(), norva::network::ConnectionsUsedNone);

    // The server read the login with its private key: this system's client type, the
    // character, the session key, its own challenge and the key the session encrypts with.
    ASSERT_EQ(m_Server.getLogins().size(), 1u);
    const norva::test::TLocalWorldLogin& login = m_Server.getLogins().front();
    EXPECT_EQ(login.clientType, norva::authentication::TLoginProtocolMessageHandler::clientTypeOfThisSystem());
    EXPECT_EQ(login.characterName, QStringLiteral("Mira Stonehand"));
    EXPECT_EQ(login.sessionKey, SessionKey);
    EXPECT_EQ(login.contentVersion, 4321);
    EXPECT_TRUE(login.challengeMatches);
    EXPECT_EQ(login.xteaKey, m_pSession->getAuthenticationInfo()->getEncryptionKey());

    // The dropped messages never reached the wire: the login frame is the first, the first
    // message after it is the EnterWorld the session sent on the pending state, the only one.
    const TLocalWorldServer::TSession& session = *m_Server.getSessions().front();
    ASSERT_FALSE(session.frames.empty());
    EXPECT_EQ(static_cast<uint8_t>(session.frames.front().payload.at(0)), norva::test::clientopcodes::Login);
    ASSERT_FALSE(session.clientMessages.empty());
    EXPECT_EQ(static_cast<uint8_t>(session.clientMessages.front().at(0)), norva::test::clientopcodes::EnterWorld);
    EXPECT_EQ(clientMessagesWithOpcode(norva::test::clientopcodes::EnterWorld), 1);
    EXPECT_EQ(clientMessagesWithOpcode(norva::test::clientopcodes::Ping), 0);
    EXPECT_TRUE(session.enteredWorld);
}

// The map the local world's server sends on entering the world lands in the session's world map:
// ground on every field of the room in view and nowhere else, a second thing on each wall, the
// player and the world's creatures on their fields, the viewport centred on the start.
TEST_F(GameserverGameSession, TheLocalWorldsMapFillsTheSessionsWorldMap)
{
    start();
    ASSERT_TRUE(logInAndEnterWorld());
    const auto pWorldMap = m_pSession->getWorldMapStorage();
    const auto& Map = m_Server.getWorld().map;
    using norva::worldmap::TWorldMapCoordinate;
    const auto at = [](const norva::test::TLocalWorldPosition& Position)
    { return TWorldMapCoordinate(Position.x, Position.y, Position.z); };
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            m_pSession->getDualConnection()->processPendingData();
            return pWorldMap->hasField(at(Map.start));
        }));

    // The full map around the start reaches x - 8 to x + 9 and y - 6 to y + 7 on its floor.
    int Fields = 0;
    for (int X = Map.start.x - 8; X <= Map.start.x + 9; ++X)
    {
        for (int Y = Map.start.y - 6; Y <= Map.start.y + 7; ++Y)
        {
            const norva::test::TLocalWorldPosition Position{X, Y, Map.start.z};
            SCOPED_TRACE(QStringLiteral("%1,%2").arg(X).arg(Y).toStdString());
            const auto pField = pWorldMap->getField(at(Position));
            ASSERT_EQ(pField != nullptr, Map.contains(Position));
            if (pField && Map.isWall(Position))
            {
                EXPECT_EQ(pField->getAppearanceInstances().size(), 2u);
            }
            Fields += pField ? 1 : 0;
        }
    }
    EXPECT_GT(Fields, 0);

    const auto pPlayer = m_pSession->getCreatureStorage()->getCreature(m_Server.getWorld().playerCreatureId);
    ASSERT_TRUE(pPlayer);
    EXPECT_EQ(pPlayer->getPosition(), at(Map.start));
    EXPECT_EQ(pWorldMap->getField(at(Map.start))->getTopCreature(), pPlayer->getPlaceholderInstance());
    for (const norva::test::TLocalWorldCreature& Creature : Map.creatures)
    {
        const auto pCreature = m_pSession->getCreatureStorage()->getCreature(Creature.id);
        ASSERT_TRUE(pCreature) << Creature.name.toStdString();
        EXPECT_EQ(pCreature->getPosition(), at(Creature.position));
        EXPECT_TRUE(pCreature->isOnMap());
    }
    EXPECT_EQ(m_pSession->getWorldMapViewport()->getCenterField(), at(Map.start));
}

TEST_F(GameserverGameSession, UnansweredPingsFollowTheScheduleUntilTheTimeoutAndAnAnswerRecovers)
{
    start();
    ASSERT_TRUE(logInAndEnterWorld());
    const int64_t loginTime = m_pClock->now();
    EXPECT_EQ(m_PingsSent, 0);

    // No event is processed between these ticks, so no answer can arrive.
    const std::vector<std::tuple<int64_t, int, int>> timeline = {
        // time after the login, pings sent, timeouts
        {0, 1, 0},     {4999, 1, 0},  {5000, 2, 0},  {9999, 2, 0},  {10000, 3, 0},
        {14999, 3, 0}, {15000, 3, 1}, {19999, 3, 1}, {20000, 3, 1}, {40000, 3, 1},
    };
    for (const auto& [offset, pings, timeouts] : timeline)
    {
        m_pClock->set(loginTime + offset);
        m_pSession->tick();
        EXPECT_EQ(m_PingsSent, pings) << offset;
        EXPECT_EQ(m_PingTimeouts, timeouts) << offset;
    }
    // Meanwhile the waiting time of the oldest ping shows, in steps of 500 ms.
    EXPECT_EQ(m_pSession->getNetworkQuality().latency, 40000);
    EXPECT_FALSE(m_pSession->getNetworkQuality().measured);

    // The live peer answers all three; the first answer ends the timeout.
    ASSERT_TRUE(tickUntil(
        [this] { return m_PingRecoveries == 1 && clientMessagesWithOpcode(norva::test::clientopcodes::Ping) == 3; }));
    ASSERT_TRUE(tickUntil([this] { return m_pSession->getNetworkQuality().latency == 30000; }));
    EXPECT_TRUE(m_pSession->getNetworkQuality().measured);
    EXPECT_EQ(m_PingTimeouts, 1);
    EXPECT_EQ(m_PingsSent, 3);
}

TEST_F(GameserverGameSession, AnsweredPingsMeasureTheLatencyAndSetTheNextPingBack)
{
    start();
    ASSERT_TRUE(logInAndEnterWorld());
    const int64_t loginTime = m_pClock->now();

    m_pSession->tick();
    ASSERT_EQ(m_PingsSent, 1);
    m_pClock->advance(40);
    ASSERT_TRUE(tickUntil([this] { return m_pSession->getNetworkQuality().measured; }));
    EXPECT_EQ(m_pSession->getNetworkQuality().latency, 40);

    // The answer moved the next ping to 15 s + 5 s after it.
    m_pClock->set(loginTime + 40 + 19999);
    m_pSession->tick();
    EXPECT_EQ(m_PingsSent, 1);
    m_pClock->set(loginTime + 40 + 20000);
    m_pSession->tick();
    EXPECT_EQ(m_PingsSent, 2);

    // Unanswered for 1,730 ms: 1,500 ms, not measured; the answer then measures the whole wait.
    m_pClock->advance(1730);
    m_pSession->tick();
    EXPECT_EQ(m_pSession->getNetworkQuality().latency, 1500);
    EXPECT_FALSE(m_pSession->getNetworkQuality().measured);
    ASSERT_TRUE(tickUntil([this] { return m_pSession->getNetworkQuality().measured; }));
    EXPECT_EQ(m_pSession->getNetworkQuality().latency, 1730);
    EXPECT_EQ(m_PingTimeouts, 0);
}

TEST_F(GameserverGameSession, StopSavesTheCharacterHaltsProcessingAndWipesTheAccountSecrets)
{
    start();
    ASSERT_TRUE(logInAndEnterWorld());
    // The session answers the world entry with its inspection setting; the count of what reached
    // the server before the stop starts once that answer has arrived.
    ASSERT_TRUE(norva::test::waitWithEvents(
        [this] { return clientMessagesWithOpcode(norva::test::clientopcodes::InspectPlayer) == 1; }));
    const auto pConfiguration = m_pSession->getCharacterConfigurationManager();
    // The player's creature arriving in the creature storage loads its settings.
    auto pPlayer = std::make_shared<norva::creatures::TCreature>();
    pPlayer->setId(m_Server.getWorld().playerCreatureId);
    m_pSession->getCreatureStorage()->announcePlayer(pPlayer);
    ASSERT_EQ(pConfiguration->getCharacterId(), m_Server.getWorld().playerCreatureId);
    pConfiguration->getActionBarOptions()->setFirstVisibleButton(4, 12);
    ASSERT_TRUE(pConfiguration->isConfigurationDirty());

    m_pSession->stop();
    EXPECT_FALSE(pConfiguration->isConfigurationDirty());
    // Every block of the character is written, whichever changed; the item prices among them.
    const QDir CharacterFolder(
        m_Installation.path(QStringLiteral("characterdata/%1").arg(m_Server.getWorld().playerCreatureId)));
    const QStringList Written = CharacterFolder.entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(Written.join(QLatin1Char(' ')).toStdString(),
              "actionbars.json cyclopediaMapConfiguration.json damageinputanalyser.json gainandwaste.json "
              "huntingsessionanalyser.json impactanalyser.json itemprices.json itemtracking.json "
              "lootBlackWhitelist.json outfitdialog.json questtracking.json sidebars.json statusBarData.json "
              "xpanalyser.json");
    // A backup of them restores each one.
    for (const QString& File : Written)
    {
        EXPECT_TRUE(norva::config::TConfigBackupReader::isBackupFile(
            QStringLiteral("characterdata"),
            QStringLiteral("characterdata/%1/%2").arg(m_Server.getWorld().playerCreatureId).arg(File)))
            << File.toStdString();
    }
    const auto pInfo = m_pSession->getAuthenticationInfo();
    EXPECT_TRUE(pInfo->getPassword().isEmpty());
    EXPECT_TRUE(pInfo->getSessionKey().isEmpty());

    // Nothing the server still sends is processed, and nothing the session sends leaves.
    TLocalWorldServer::TSession& session = *m_Server.getSessions().front();
    const size_t messagesBeforeStop = session.clientMessages.size();
    m_Server.sendMessages(session, {TLocalWorldServer::worldEnteredMessage()});
    m_pSession->getProtocolMessageQueue()->sendEnterWorld(pb::GameclientMessageEnterWorld());
    for (int step = 0; step < 20; ++step)
    {
        m_pSession->tick();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(m_WorldEntries, 1);
    EXPECT_EQ(session.clientMessages.size(), messagesBeforeStop);
    EXPECT_EQ(clientMessagesWithOpcode(norva::test::clientopcodes::EnterWorld), 1);
}

// Every log line of the test's thread while it lives.
class TLogCapture
{
public:
    TLogCapture()
    {
        s_pLines = &m_Lines;
        m_Previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& Text)
                                            { s_pLines->append(Text); });
    }
    ~TLogCapture()
    {
        qInstallMessageHandler(m_Previous);
        s_pLines = nullptr;
    }
    TLogCapture(const TLogCapture&) = delete;
    TLogCapture& operator=(const TLogCapture&) = delete;

    const QStringList& lines() const { return m_Lines; }

private:
    static inline QStringList* s_pLines = nullptr;
    QStringList m_Lines;
    QtMessageHandler m_Previous = nullptr;
};

TEST_F(GameserverGameSession, TheLoginLetsGoOfTheSecretsItNoLongerNeedsAndLogsNone)
{
    TLogCapture log;
    const auto pMetaInfo = metaInfo();
    m_pSession->start(pMetaInfo);
    // The description hands its secrets to the session.
    EXPECT_TRUE(pMetaInfo->startData.password.isEmpty());
    EXPECT_TRUE(pMetaInfo->startData.twoFactorToken.isEmpty());
    EXPECT_TRUE(pMetaInfo->startData.sessionKey.isEmpty());
    EXPECT_EQ(pMetaInfo->startData.character.characterName, QStringLiteral("Mira Stonehand"));

    ASSERT_TRUE(logInAndEnterWorld());
    const auto pInfo = m_pSession->getAuthenticationInfo();
    const QByteArray firstKey = pInfo->getEncryptionKey();
    // The login message has left: the account's credentials are gone; the session key stays for
    // what the server may still ask.
    EXPECT_TRUE(pInfo->getPassword().isEmpty());
    EXPECT_TRUE(pInfo->getEmail().isEmpty());
    EXPECT_EQ(pInfo->getSessionKey(), SessionKey);

    // A later challenge is still answered with the session key, and with a new key.
    std::vector<pb::GameclientMessageLogin> answers;
    const auto pLogin = m_pSession->getLoginProtocolMessageHandler();
    QObject::connect(pLogin.get(), &norva::authentication::TLoginProtocolMessageHandler::sendLoginMessage,
                     [&answers](const pb::GameclientMessageLogin& Login) { answers.push_back(Login); });
    pLogin->answerLoginChallenge(pb::GameserverMessageLoginChallenge(), 0);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(QString::fromStdString(answers.front().encrypted_block().session_key()), SessionKey);
    EXPECT_EQ(QString::fromStdString(answers.front().encrypted_block().character_name()),
              QStringLiteral("Mira Stonehand"));
    const QByteArray secondKey = pInfo->getEncryptionKey();
    EXPECT_NE(secondKey, firstKey);
    // Another session's key comes from the same system source, not from a shared seed.
    norva::authentication::TAuthenticationAndEncryptionInfo other;
    other.generateEncryptionKey();
    EXPECT_NE(other.getEncryptionKey(), firstKey);
    EXPECT_NE(other.getEncryptionKey(), secondKey);

    ASSERT_FALSE(log.lines().isEmpty());
    for (const QString& line : log.lines())
    {
        for (const QString& secret :
             {QStringLiteral("secret password"), QStringLiteral("492817"), SessionKey,
              QString::fromLatin1(firstKey.toHex()), QString::fromLatin1(firstKey.toHex().toUpper()),
              QString::fromLatin1(firstKey.toBase64()), QString::fromLatin1(secondKey.toHex()),
              QString::fromLatin1(secondKey.toBase64())})
        {
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
        }
    }
}

// The chat asks the session whether a typed line holds the account's password; the session still
// knows after the login has let go of the password itself, and forgets it when it stops.
TEST_F(GameserverGameSession, RecognisesTheAccountPasswordInATextFromStartUntilStop)
{
    EXPECT_FALSE(m_pSession->textContainsAccountPassword(QStringLiteral("my secret password")));
    m_pSession->start(metaInfo());
    EXPECT_TRUE(m_pSession->textContainsAccountPassword(QStringLiteral("my secret password!")));
    ASSERT_TRUE(logInAndEnterWorld());
    EXPECT_TRUE(m_pSession->getAuthenticationInfo()->getPassword().isEmpty());
    EXPECT_TRUE(m_pSession->textContainsAccountPassword(QStringLiteral("secret password")));
    EXPECT_FALSE(m_pSession->textContainsAccountPassword(QStringLiteral("Secret password")));
    EXPECT_FALSE(m_pSession->textContainsAccountPassword(QStringLiteral("secret")));
    m_pSession->stop();
    EXPECT_FALSE(m_pSession->textContainsAccountPassword(QStringLiteral("secret password")));
}

// A character entered later from the login's character list starts a session whose login data no
// longer holds the password (the first character's queueing dropped it): the session still tells
// the password in a chat line from the login's matcher, and forgets it when it stops.
TEST_F(GameserverGameSession, ALaterSessionOfTheLoginStillRecognisesTheAccountPassword)
{
    const auto pMetaInfo = metaInfo();
    pMetaInfo->startData.clearAccountSecrets();
    ASSERT_TRUE(pMetaInfo->startData.password.isEmpty());
    m_pSession->start(pMetaInfo);
    EXPECT_TRUE(m_pSession->textContainsAccountPassword(QStringLiteral("my secret password!")));
    EXPECT_FALSE(m_pSession->textContainsAccountPassword(QStringLiteral("my secret")));
    ASSERT_TRUE(logInAndEnterWorld());
    EXPECT_TRUE(m_pSession->textContainsAccountPassword(QStringLiteral("secret password")));
    m_pSession->stop();
    EXPECT_FALSE(m_pSession->textContainsAccountPassword(QStringLiteral("secret password")));
}

// The session records every message it receives, stamped before any receiver sees it, and hands
// the recording to the crash handler until it ends; the login's credentials never enter it.
TEST_F(GameserverGameSession, RecordsWhatItReceivesForTheCrashReportWithoutCredentials)
{
    start();
    std::vector<std::string> received;
    QObject::connect(m_pSession->getProtocolMessageQueue().get(),
                     &norva::protocol::TProtocolMessageQueue::receivedMessage,
                     [&received](const std::shared_ptr<pb::GameserverMessage>& pMessage)
                     {
                         EXPECT_TRUE(pMessage->has_meta_data());
                         received.push_back(pMessage->SerializePartialAsString());
                     });
    EXPECT_TRUE(::shared::TCrashHandler::getInstance().hasSessionDumpProvider());
    ASSERT_TRUE(logInAndEnterWorld());

    const auto pRecorder = m_pSession->findPart<norva::sessiondump::TClientSessiondumpRecorder>();
    ASSERT_TRUE(pRecorder);
    const QByteArray dump = pRecorder->recording();
    ASSERT_TRUE(dump.startsWith("dmp"));
    EXPECT_TRUE(dump.contains("Mira Stonehand"));
    for (const char* secret : {"secret password", "492817", "mira@example.org"})
    {
        EXPECT_FALSE(dump.contains(secret)) << secret;
    }
    EXPECT_FALSE(dump.contains(SessionKey.toLatin1()));
    // Every received message's envelope is in the recording as the later receivers saw it.
    ASSERT_FALSE(received.empty());
    for (const std::string& message : received)
    {
        EXPECT_TRUE(dump.contains(QByteArray::fromStdString(message)));
    }

    m_pSession.reset();
    EXPECT_FALSE(::shared::TCrashHandler::getInstance().hasSessionDumpProvider());
}

TEST_F(GameserverGameSession, AMalformedPacketEndsTheLinkWithAnErrorOnTheSession)
{
    QStringList errors;
    QObject::connect(m_pSession.get(), &IGameSession::connectionError,
                     [&errors](const QString& Text) { errors << Text; });
    start();
    ASSERT_TRUE(logInAndEnterWorld());

    TLocalWorldServer::TSession& session = *m_Server.getSessions().front();
    norva::test::TGameServerPacketBuilder::TPacket packet;
    packet.sequenceNumber = session.nextSequenceNumber++;
    packet.encrypt = true;
    packet.messageData = QByteArray(1, char(1));
    m_Server.sendRaw(session, session.packets->buildFrame(packet));
    ASSERT_TRUE(tickUntil([&errors] { return !errors.isEmpty(); }));
    EXPECT_TRUE(errors.front().contains(QStringLiteral("Unknown Gameserver Message: 1")))
        << errors.front().toStdString();
    EXPECT_TRUE(norva::test::waitWithEvents([&session] { return !session.connection->isConnected(); }));
    // The session hears of the closed link on a later turn of the event loop than the server.
    EXPECT_TRUE(tickUntil([this] { return m_pSession->getConnectionsUsed() == norva::network::ConnectionsUsedNone; }))
        << m_pSession->getConnectionsUsed();
}

// A server that skips a sequence number: what follows is held while it may still come, and once the
// wait has lasted its deadline the connection ends with the text the player sees.
TEST_F(GameserverGameSession, AMissingPacketEndsTheConnectionAtItsDeadline)
{
    QStringList errors;
    QObject::connect(m_pSession.get(), &IGameSession::connectionError,
                     [&errors](const QString& Text) { errors << Text; });
    start();
    ASSERT_TRUE(logInAndEnterWorld());
    std::vector<uint32_t> received;
    QObject::connect(m_pSession->getDualConnection().get(), &norva::network::TGameserverDualConnection::packetReceived,
                     [&received](const norva::network::TGameserverNetworkPacket& Packet)
                     { received.push_back(Packet.sequenceNumber); });

    TLocalWorldServer::TSession& session = *m_Server.getSessions().front();
    const uint32_t skipped = session.nextSequenceNumber++;
    m_Server.sendMessages(session, {TLocalWorldServer::worldEnteredMessage()});
    ASSERT_TRUE(tickUntil([&received, skipped]
                          { return std::find(received.begin(), received.end(), skipped + 1) != received.end(); }));
    m_pClock->advance(norva::network::TGameserverNetworkPacketSequenceFlowProcessor::GapDeadlineMilliseconds - 1);
    m_pSession->tick();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(m_WorldEntries, 1);

    m_pClock->advance(1);
    ASSERT_TRUE(tickUntil([&errors] { return !errors.isEmpty(); }));
    EXPECT_EQ(errors, QStringList{qtTrId("connecting_gameserver_packets_missing")});
    EXPECT_TRUE(norva::test::waitWithEvents([&session] { return !session.connection->isConnected(); }));
    EXPECT_EQ(m_WorldEntries, 1);
}

// One malformed message of each handler kind from the local world, followed in the same packet by
// a pending state that the client answers with an enter-world. A handler whose error leaves its
// slot ends the connection with the reason, the packet is logged, and the rest of the packet is
// dropped; a handler under the session's rule has the message logged with its type and dropped,
// while the connection stays and the pending state behind it is answered.
TEST_F(GameserverGameSession, AMalformedMessageEndsTheConnectionOrIsDroppedAsItsHandlerSays)
{
    using norva::test::TWireBuilder;
    namespace opcodes = norva::test::serveropcodes;
    norva::test::TLocalWorldDescription tournamentWorld = world();
    tournamentWorld.tournamentType = 3;
    struct TCase
    {
        const char* handler;
        QByteArray message;
        bool endsTheConnection;
        // The reason, or for a dropped message the session's log line.
        QString text;
    };
    const TCase cases[] = {
        {"game", TLocalWorldServer::loginSuccessMessage(tournamentWorld), true,
         "EWorldTournamentType 3 couldn't be converted"},
        // Attack mode 4 of the tactics.
        {"player", TWireBuilder().u8(167).u8(4).boolean(true).boolean(false).u8(0).data(), true,
         "unhandled enum value"},
        {"premium", TWireBuilder().u8(158).u8(1).u8(99).data(), true, "EPremiumFeature 99 couldn't be converted"},
        {"creature",
         TWireBuilder().u8(opcodes::MoveCreature).u16(0xFFFF).u32(0x40000099).coordinate(100, 101, 7).data(), true,
         "no creature with id 1073741977 found"},
        {"chat", TWireBuilder().u8(243).u16(5).str16(QStringLiteral("Tarn")).u8(9).data(), true,
         "EChannelEvent 9 couldn't be converted"},
        {"container", TWireBuilder().u8(opcodes::DeleteInventory).u8(14).data(), true, "unhandled enum value"},
        // Category 26 of the loot containers.
        {"quick loot", TWireBuilder().u8(192).boolean(false).u8(1).u8(26).u16(2854).data(), true,
         "EObjectCategory 26 couldn't be converted"},
        {"screenshot", TWireBuilder().u8(117).u8(13).data(), false,
         "Handling the server message ScreenshotEvent failed: EScreenshotEventType 13 couldn't be converted"},
        {"edit text", TLocalWorldServer::editListMessage(7, 31, QStringLiteral("Tarn")), false,
         "Handling the server message EditList failed: Invalid enum value"},
    };
    for (const TCase& testCase : cases)
    {
        renewSession();
        QStringList errors;
        QObject::connect(m_pSession.get(), &IGameSession::connectionError,
                         [&errors](const QString& Text) { errors << Text; });
        start();
        ASSERT_TRUE(logInAndEnterWorld()) << testCase.handler;
        TLocalWorldServer::TSession& session = *m_Server.getSessions().back();
        const auto enterWorlds = [&session]
        {
            return std::count_if(
                session.clientMessages.begin(), session.clientMessages.end(),
                [](const QByteArray& Message)
                { return static_cast<uint8_t>(Message.at(0)) == norva::test::clientopcodes::EnterWorld; });
        };
        const auto enterWorldsBefore = enterWorlds();

        norva::test::TMessageCapture capture;
        m_Server.sendMessages(session, {testCase.message, TLocalWorldServer::pendingStateEnteredMessage()});
        tickUntil([&] { return !errors.isEmpty() || enterWorlds() > enterWorldsBefore; });
        const QStringList critical = capture.messages(QtCriticalMsg);
        if (testCase.endsTheConnection)
        {
            ASSERT_EQ(errors.size(), 1) << testCase.handler << ": " << critical.join('\n').toStdString();
            EXPECT_TRUE(errors.front().startsWith("The game server sent data that could not be read: "))
                << errors.front().toStdString();
            EXPECT_TRUE(errors.front().endsWith(testCase.text)) << errors.front().toStdString();
            // The packet is logged with the error, in base64, and nothing of the packet after the
            // malformed message was handled.
            ASSERT_EQ(critical.size(), 2) << testCase.handler << ": " << critical.join('\n').toStdString();
            EXPECT_EQ(critical[0], "Error while processing network packet " + testCase.text);
            EXPECT_FALSE(QByteArray::fromBase64(critical[1].toLatin1()).isEmpty()) << critical[1].toStdString();
            EXPECT_TRUE(norva::test::waitWithEvents([&session] { return !session.connection->isConnected(); }))
                << testCase.handler;
            EXPECT_EQ(enterWorlds(), enterWorldsBefore) << testCase.handler;
        }
        else
        {
            EXPECT_TRUE(tickUntil([&] { return enterWorlds() == enterWorldsBefore + 1; })) << testCase.handler;
            EXPECT_EQ(critical, QStringList{testCase.text}) << testCase.handler;
            EXPECT_TRUE(errors.isEmpty()) << testCase.handler << ": " << errors.join('\n').toStdString();
            EXPECT_TRUE(session.connection->isConnected()) << testCase.handler;
        }
    }
}

TEST_F(GameserverGameSession, AnActionButtonPressOnTheSessionRouterPublishesTheBoundAction)
{
    norva::config::THotkeyOptions hotkeys;
    hotkeys.presets.clear();
    hotkeys.currentHotkeySetName = QStringLiteral("Knight");
    hotkeys.preset(QStringLiteral("Knight")).setButtonChatText(1, 1, QStringLiteral("velu vim"), true);
    m_Services.pClientOptions->setHotkeyOptions(hotkeys);
    start();

    const auto pRouter = m_pSession->getGameActionRouter()->getInternalRouter();
    std::vector<QString> texts;
    QObject::connect(
        pRouter.get(), &norva::game::TInternalGameActionRouter::publishGameActionInternal,
        [&texts](const std::shared_ptr<norva::input::IGameAction>& pAction)
        {
            if (const auto pText =
                    std::dynamic_pointer_cast<norva::input::TGameActionSetCurrentChatChannelInputText>(pAction))
            {
                texts.push_back(pText->getText());
            }
        });
    pRouter->handleGameActionInternal(std::make_shared<norva::input::TGameActionActionButtonTriggered>(1, 1));
    pRouter->handleGameActionInternal(std::make_shared<norva::input::TGameActionActionButtonTriggered>(1, 2));
    EXPECT_EQ(texts, std::vector<QString>{QStringLiteral("velu vim")});
}

// A move onto a map field published on the live session's router leaves through its queue once.
TEST_F(GameserverGameSession, AMoveOntoTheMapLeavesThroughTheQueue)
{
    start();
    std::vector<std::uint32_t> movedCounts;
    QObject::connect(m_pSession->getProtocolMessageQueue().get(),
                     &norva::protocol::TProtocolMessageQueue::clientMessageReadyToProcess,
                     [&movedCounts](const std::shared_ptr<pb::GameclientMessage>& pMessage)
                     {
                         const auto& Extension = pb::GameclientMessageMoveObject::extension;
                         if (pMessage->HasExtension(Extension))
                         {
                             movedCounts.push_back(pMessage->GetExtension(Extension).count());
                         }
                     });
    const auto pMove = std::make_shared<norva::input::TGameActionMoveObject>(
        std::make_shared<norva::input::TLocationWorldMapCoordinateContext>(
            norva::worldmap::TWorldMapCoordinate(100, 100, 7)),
        nullptr, 3);
    pMove->setDestination(std::make_shared<norva::input::TLocationWorldMapCoordinateContext>(
        norva::worldmap::TWorldMapCoordinate(100, 101, 7)));
    m_pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(pMove);
    EXPECT_EQ(movedCounts, std::vector<std::uint32_t>{3});
}

// The generic handler is in the live session: a smart click comes back through the router as the
// look it carries, which leaves through the queue once; changing the character reaches the
// session's signal.
TEST_F(GameserverGameSession, TheGenericHandlersLookLeavesThroughTheQueueAndItAsksForTheCharacterSelection)
{
    start();
    std::vector<std::uint32_t> lookedAt;
    QObject::connect(
        m_pSession->getProtocolMessageQueue().get(),
        &norva::protocol::TProtocolMessageQueue::clientMessageReadyToProcess,
        [&lookedAt](const std::shared_ptr<pb::GameclientMessage>& pMessage)
        {
            const auto& Extension = pb::GameclientMessageLook::extension;
            if (pMessage->HasExtension(Extension))
            {
                lookedAt.push_back(
                    pMessage->GetExtension(Extension).object_position().worldmap_position().stack_position());
            }
        });
    int selections = 0;
    QObject::connect(m_pSession.get(), &norva::game::IGameSession::showCharacterSelectionDialog,
                     [&selections] { ++selections; });
    const auto pRouter = m_pSession->getGameActionRouter()->getInternalRouter();
    pRouter->handleGameActionInternal(
        std::make_shared<norva::input::TGameActionSmartClick>(std::make_shared<norva::input::TGameActionLook>(
            std::make_shared<norva::input::TLocationWorldMapCoordinateWithStackPositionContext>(
                norva::worldmap::TWorldMapCoordinate(100, 100, 7), 2),
            nullptr)));
    EXPECT_EQ(lookedAt, std::vector<std::uint32_t>{2});
    pRouter->handleGameActionInternal(std::make_shared<norva::input::TGameActionChangeCharacter>());
    EXPECT_EQ(selections, 1);
}

// The parts with a getter of their own are empty before start and then the session's parts of
// their types; the object counts are the depot-search result's.
TEST_F(GameserverGameSession, TheNamedGettersHandOutTheSessionsPartsOnceTheyAreMade)
{
    const std::shared_ptr<const IGameSession> pSession = m_pSession;
    EXPECT_EQ(pSession->getGenericGameActionHandler(), nullptr);
    EXPECT_EQ(pSession->getQuickLootProtocolMessageHandler(), nullptr);
    EXPECT_EQ(pSession->getTutorialProtocolMessageHandler(), nullptr);
    EXPECT_EQ(pSession->getScreenshotProtocolMessageHandler(), nullptr);
    EXPECT_EQ(pSession->getObjectCountStorage(), nullptr);
    EXPECT_EQ(pSession->getDailyRewardStorage(), nullptr);

    start();
    const auto pGeneric = pSession->getGenericGameActionHandler();
    ASSERT_NE(pGeneric, nullptr);
    EXPECT_EQ(pGeneric, pSession->findPart<norva::input::TGenericGameActionHandler>());
    const auto pQuickLoot = pSession->getQuickLootProtocolMessageHandler();
    ASSERT_NE(pQuickLoot, nullptr);
    EXPECT_EQ(pQuickLoot, pSession->findPart<norva::quickloot::TQuickLootProtocolMessageHandler>());
    const auto pTutorial = pSession->getTutorialProtocolMessageHandler();
    ASSERT_NE(pTutorial, nullptr);
    EXPECT_EQ(pTutorial, pSession->findPart<norva::tutorial::TTutorialProtocolMessageHandler>());
    const auto pScreenshot = pSession->getScreenshotProtocolMessageHandler();
    ASSERT_NE(pScreenshot, nullptr);
    EXPECT_EQ(pScreenshot, pSession->findPart<norva::screenshot::TScreenshotProtocolMessageHandler>());
    const auto pCounts = pSession->getObjectCountStorage();
    ASSERT_NE(pCounts, nullptr);
    EXPECT_EQ(pCounts, pSession->getDepotSearchObjectCountStorage());
    const auto pDailyRewards = pSession->getDailyRewardStorage();
    ASSERT_NE(pDailyRewards, nullptr);
    EXPECT_EQ(pDailyRewards, pSession->findPart<norva::dailyreward::TDailyRewardStorage>());
}

// The context-menu entries are acted on by no handler: published on the live session's router
// they send nothing and make no handler publish anything.
TEST_F(GameserverGameSession, AnActionNoHandlerTakesHasNoEffect)
{
    start();
    int clientMessages = 0;
    QObject::connect(m_pSession->getProtocolMessageQueue().get(),
                     &norva::protocol::TProtocolMessageQueue::clientMessageReadyToProcess,
                     [&clientMessages](const std::shared_ptr<pb::GameclientMessage>&) { ++clientMessages; });
    const auto pRouter = m_pSession->getGameActionRouter()->getInternalRouter();
    std::vector<int32_t> dispatched;
    QObject::connect(pRouter.get(), &norva::game::TInternalGameActionRouter::publishGameActionInternal,
                     [&dispatched](const std::shared_ptr<norva::input::IGameAction>& pAction)
                     { dispatched.push_back(pAction->getType()); });
    pRouter->handleGameActionInternal(std::make_shared<norva::input::TGameActionContextMenuSeparator>());
    pRouter->handleGameActionInternal(std::make_shared<norva::input::TGameActionContextMenu>());
    EXPECT_EQ(dispatched, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(clientMessages, 0);
}

// The creature, use-with and player-trade handlers of a live session: an attack leaves through
// the queue, and a use and a trade offer without target ask for one on the session's router and
// leave through the queue once the target is chosen there.
TEST_F(GameserverGameSession, AttacksUsesAndTradeOffersLeaveThroughTheQueueOnceTheirTargetIsChosen)
{
    start();
    constexpr uint32_t OtherPlayerId = 0x10000077;
    constexpr uint32_t MonsterId = 0x40000078;
    m_pSession->getCreatureStorage()->createCreature(OtherPlayerId)->setCreatureType(0);
    m_pSession->getCreatureStorage()->createCreature(MonsterId)->setCreatureType(1);

    std::vector<std::string> sent;
    QObject::connect(
        m_pSession->getProtocolMessageQueue().get(),
        &norva::protocol::TProtocolMessageQueue::clientMessageReadyToProcess,
        [&sent](const std::shared_ptr<pb::GameclientMessage>& pMessage)
        {
            if (pMessage->HasExtension(pb::GameclientMessageAttack::extension))
            {
                sent.push_back(
                    "attack " +
                    std::to_string(pMessage->GetExtension(pb::GameclientMessageAttack::extension).creature_id()));
            }
            if (pMessage->HasExtension(pb::GameclientMessageUseOnCreature::extension))
            {
                sent.push_back(
                    "use on " +
                    std::to_string(
                        pMessage->GetExtension(pb::GameclientMessageUseOnCreature::extension).creature_id()));
            }
            if (pMessage->HasExtension(pb::GameclientMessageTradeObject::extension))
            {
                sent.push_back(
                    "trade with " +
                    std::to_string(pMessage->GetExtension(pb::GameclientMessageTradeObject::extension).creature_id()));
            }
        });
    const auto pRouter = m_pSession->getGameActionRouter()->getInternalRouter();
    int targetSelections = 0;
    QObject::connect(pRouter.get(), &norva::game::TInternalGameActionRouter::publishGameActionInternal,
                     [&targetSelections](const std::shared_ptr<norva::input::IGameAction>& pAction)
                     { targetSelections += pAction->getType() == norva::input::GameActionType::StartTargetSelection; });
    const auto slot = std::make_shared<norva::input::TLocationInventoryGameActionContext>(6);
    const auto object = std::make_shared<norva::input::TObjectApperanceTypeGameActionContext>(3155);
    const auto choose = [&pRouter](uint32_t CreatureId)
    {
        pRouter->handleGameActionInternal(std::make_shared<norva::input::TGameActionTargetSelected>(
            std::make_shared<norva::input::TLocationBattleListGameActionContext>(),
            std::make_shared<norva::input::TObjectCreatureGameActionContext>(CreatureId)));
    };

    pRouter->handleGameActionInternal(
        std::make_shared<norva::input::TGameActionCreature>(norva::input::GameActionType::Attack, MonsterId));
    pRouter->handleGameActionInternal(std::make_shared<norva::input::TGameActionUseWith>(slot, object));
    EXPECT_EQ(targetSelections, 1);
    choose(MonsterId);
    pRouter->handleGameActionInternal(std::make_shared<norva::input::TGameActionPlayerTradeItem>(slot, object, 0));
    EXPECT_EQ(targetSelections, 2);
    choose(OtherPlayerId);
    EXPECT_EQ(sent,
              (std::vector<std::string>{"attack " + std::to_string(MonsterId), "use on " + std::to_string(MonsterId),
                                        "trade with " + std::to_string(OtherPlayerId)}));
}

// A handler that throws inside a live session: the router keeps it to itself, the handlers after
// it still receive the action, and the next action still reaches the server. Opening an object
// in a new window asks for the lowest container window the session has free.
TEST_F(GameserverGameSession, AThrowingHandlerStopsNeitherTheOthersNorTheSessionsNextMessage)
{
    start();
    ASSERT_TRUE(logInAndEnterWorld());
    const auto pRouter = m_pSession->getGameActionRouter()->getInternalRouter();
    std::vector<int32_t> delivered;
    QObject::connect(pRouter.get(), &norva::game::TInternalGameActionRouter::publishGameActionInternal,
                     [&delivered](const std::shared_ptr<norva::input::IGameAction>& pAction)
                     { delivered.push_back(pAction->getType()); });

    // The generic handler throws for a resource type the server does not know.
    EXPECT_NO_THROW(
        pRouter->handleGameActionInternal(std::make_shared<norva::input::TGameActionRequestResourceBalance>(3)));
    EXPECT_EQ(delivered, std::vector<int32_t>{norva::input::GameActionType::RequestResourceBalance});

    for (const norva::container::TContainerID Id : {0, 1})
    {
        norva::container::TContainer::TDescription Description;
        Description.containerId = Id;
        m_pSession->getContainerStorage()->addContainer(std::make_shared<norva::container::TContainer>(Description));
    }
    pRouter->handleGameActionInternal(std::make_shared<norva::input::TGameActionOpenInNewWindow>(
        std::make_shared<norva::input::TLocationWorldMapCoordinateWithStackPositionContext>(
            norva::worldmap::TWorldMapCoordinate(101, 100, 7), 1),
        std::make_shared<norva::input::TObjectApperanceTypeGameActionContext>(2854)));
    ASSERT_TRUE(tickUntil([this] { return clientMessagesWithOpcode(norva::test::clientopcodes::UseObject) == 1; }));
    for (const QByteArray& message : m_Server.getSessions().front()->clientMessages)
    {
        if (static_cast<uint8_t>(message.at(0)) == norva::test::clientopcodes::UseObject)
        {
            EXPECT_EQ(static_cast<uint8_t>(message.back()), 2) << "the container window to open it in";
        }
    }
}

// The live session's walk hears the server's snap-backs and stops through the player protocol
// handler, and its timed callbacks start the session's movement timer.
// A live session whose parts the test may look at.
class TInspectableGameserverGameSession : public TGameserverGameSession
{
public:
    using TGameserverGameSession::TGameserverGameSession;
    using TGameSessionBase::getParts;
};

// The session of the fixture's services whose parts a test can look up, started.
std::shared_ptr<TInspectableGameserverGameSession> GameserverGameSession::startInspectable()
{
    const auto pSession = std::make_shared<TInspectableGameserverGameSession>(
        m_Services.pFileSystemHelper, m_Services.pAppearancesManager, m_Services.pInstanceFactory,
        m_Services.pClientOptions, m_Services.pClipboardHelper, m_Services.pUrlTools, m_pClock, m_Services.pItemPrices);
    m_pSession = pSession;
    start();
    return pSession;
}

TEST_F(GameserverGameSession, TheWalkHearsTheServersSnapBacksAndStopsAndAsksForTheMovementTimer)
{
    const auto pSession = startInspectable();
    const auto pIntents = pSession->getParts().find<norva::input::TPlayerMovementIntentHandler>();
    const auto pTimer = pSession->getParts().find<norva::input::TPlayerMovementTimer>();
    ASSERT_TRUE(pIntents && pTimer);
    const auto pQueue = m_pSession->getProtocolMessageQueue();

    pb::GameserverMessageSnapBack SnapBack;
    SnapBack.set_direction(pb::CREATURE_DIRECTION_SOUTH);
    emit pQueue->receivedSnapBackMessage(SnapBack);
    EXPECT_EQ(pIntents->getSnapBackCount(), 1);

    // A server stop ends the walk to a destination the player cannot reach yet.
    pIntents->setDestination(120, 100, 7, true, false);
    ASSERT_TRUE(pIntents->hasDestination());
    emit pQueue->receivedStopMessage(pb::GameserverMessageStop());
    EXPECT_FALSE(pIntents->hasDestination());

    m_pClock->set(5000);
    emit pIntents->requestTimedCallback(5040);
    EXPECT_TRUE(pTimer->isActive());
    EXPECT_EQ(pTimer->interval(), 40);
    emit pIntents->requestTimedCallback(4000);
    EXPECT_EQ(pTimer->interval(), 0) << "a time that has passed";
}

// On death every feature closes its dialog before the session announces the death, so the death
// dialog is the last to open.
TEST_F(GameserverGameSession, OnDeathTheFeaturesCloseTheirDialogsBeforeTheSessionAnnouncesIt)
{
    const auto pSession = startInspectable();
    const auto pNpcTrade = pSession->getParts().find<norva::trade::TNPCTradeProtocolMessageHandler>();
    const auto pImbuing = pSession->getParts().find<norva::imbuing::TImbuingProtocolMessageHandler>();
    const auto pCyclopedia = pSession->getParts().find<norva::cyclopedia::TCyclopediaProtocolMessageHandler>();
    ASSERT_TRUE(pNpcTrade && pImbuing && pCyclopedia);
    QStringList Order;
    QObject::connect(pNpcTrade.get(), &norva::trade::TNPCTradeProtocolMessageHandler::requestCloseNPCTradeWidget,
                     [&Order] { Order.append(QStringLiteral("NPC trade")); });
    QObject::connect(pImbuing.get(), &norva::imbuing::TImbuingProtocolMessageHandler::requestCloseImbuingDialog,
                     [&Order] { Order.append(QStringLiteral("imbuing")); });
    QObject::connect(pCyclopedia.get(),
                     &norva::cyclopedia::TCyclopediaProtocolMessageHandler::requestCloseCyclopediaDialog,
                     [&Order] { Order.append(QStringLiteral("cyclopedia")); });
    QObject::connect(pSession.get(), &norva::game::IGameSession::deadMessage,
                     [&Order] { Order.append(QStringLiteral("death")); });

    emit pSession->getProtocolMessageQueue()->receivedDeadMessage(pb::GameserverMessageDead());
    EXPECT_EQ(Order, (QStringList{"NPC trade", "imbuing", "cyclopedia", "death"}));
}

// The client's frames wake the live session's walk: a held step repeats once the keyboard delay
// has passed, and not before.
TEST_F(GameserverGameSession, TheWakeUpRepeatsAHeldStepOnceTheKeyboardDelayHasPassed)
{
    const auto pSession = startInspectable();
    const auto pIntents = pSession->getParts().find<norva::input::TPlayerMovementIntentHandler>();
    ASSERT_TRUE(pIntents);

    m_pClock->set(1000);
    pIntents->setIntent(
        std::make_shared<norva::input::TMovementIntentDirection>(norva::worldmap::EWorldMapDirection::NORTH));
    ASSERT_EQ(pIntents->getHeldCommand(), norva::input::EMovementCommand::StepNorth);
    m_pClock->set(1250);
    m_pSession->wakeUpMovementIntentHandler();
    EXPECT_EQ(pIntents->getHeldCommandRepeatCount(), 0);
    m_pClock->set(1251);
    m_pSession->wakeUpMovementIntentHandler();
    EXPECT_EQ(pIntents->getHeldCommandRepeatCount(), 1);
}

// The movement intents take their turn in the frame step after the storages, the camera and the
// render volume have reached the frame, and not among the storages the next-frame updater advances.
TEST_F(GameserverGameSession, TheFrameStepRepeatsAHeldStepAfterTheStoragesHaveAdvanced)
{
    const auto pSession = startInspectable();
    const auto pIntents = pSession->getParts().find<norva::input::TPlayerMovementIntentHandler>();
    const auto pUpdater = pSession->getParts().find<norva::renderer::TNextFrameUpdater>();
    ASSERT_TRUE(pIntents && pUpdater);

    m_pClock->set(1000);
    pIntents->setIntent(
        std::make_shared<norva::input::TMovementIntentDirection>(norva::worldmap::EWorldMapDirection::NORTH));
    m_pClock->set(1251);
    pUpdater->update(1251);
    EXPECT_EQ(pIntents->getHeldCommandRepeatCount(), 0) << "the storages' advance repeated the held step";
    m_pSession->onPrepareNextFrameToRender(1251);
    EXPECT_EQ(pIntents->getHeldCommandRepeatCount(), 1);
}

TEST_F(GameserverGameSession, ADescriptionOfAnotherKindIsRefused)
{
    try
    {
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        FAIL() << "a replay description was accepted";
    }
    catch (const std::invalid_argument& Error)
    {
        EXPECT_STREQ(Error.what(), "wrong type of TGameSessionMetaInfo submitted");
    }
    // Nothing past the base's queue exists.
    EXPECT_NE(m_pSession->getProtocolMessageQueue(), nullptr);
    EXPECT_EQ(m_pSession->getLoginProtocolMessageHandler(), nullptr);
    EXPECT_EQ(m_pSession->getGameserverLoginProcessController(), nullptr);
    EXPECT_EQ(m_pSession->getCreatureStorage(), nullptr);
    EXPECT_EQ(m_pSession->getConnectionsUsed(), norva::network::ConnectionsUsedNone);
}

// The live session's report handlers reach the game server: a typo report and a rule-violation
// report arrive as the bytes the server reads, and a refused report sends nothing.
TEST_F(GameserverGameSession, ReportsReachTheGameServerAndARefusedOneSendsNothing)
{
    start();
    ASSERT_TRUE(logInAndEnterWorld());
    const auto pBugReports = m_pSession->getBugReportProtocolMessageHandler();
    const auto pRuleViolations = m_pSession->getRuleViolationProtocolMessageHandler();
    ASSERT_TRUE(pBugReports);
    ASSERT_TRUE(pRuleViolations);

    EXPECT_THROW(pRuleViolations->sendRuleViolationReport(0, -1, "Bo", "x", "", 0, 0, 0), std::invalid_argument);
    pBugReports->sendTypoReport("c", "Sam", "teh");
    pRuleViolations->sendRuleViolationReport(2, 12, "Bo", "x", "ignored", 0, 0, 0);
    const auto received = [this](uint8_t Opcode)
    {
        QList<QByteArray> Messages;
        for (const QByteArray& Message : m_Server.getSessions().front()->clientMessages)
        {
            if (static_cast<uint8_t>(Message.at(0)) == Opcode)
            {
                Messages.append(Message);
            }
        }
        return Messages;
    };
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            m_pSession->getDualConnection()->processPendingData();
            return !received(norva::test::clientopcodes::BugReport).isEmpty() &&
                   !received(norva::test::clientopcodes::RuleViolationReport).isEmpty();
        }));
    EXPECT_EQ(received(norva::test::clientopcodes::BugReport),
              QList<QByteArray>{QByteArray::fromHex("e601010063030053616d0300746568")});
    // A bot report carries no translation.
    EXPECT_EQ(received(norva::test::clientopcodes::RuleViolationReport),
              QList<QByteArray>{QByteArray::fromHex("f2020c0200426f010078")});
}

// The local world's bestiary reaches the session's storages over the wire, and the cyclopedia's
// and the tracker's requests reach the world as the wire tables lay them out.
TEST_F(GameserverGameSession, TheLocalWorldsBestiaryFillsTheStoragesAndHearsTheExactRequests)
{
    using norva::test::TLocalWorldBestiary;
    norva::cyclopedia::storeStaticContentInformation(
        norva::cyclopedia::parseStaticData(norva::test::assetgen::makeStaticData()));
    start();
    ASSERT_TRUE(logInAndEnterWorld());
    const auto pRaces = m_pSession->findPart<norva::cyclopedia::TMonsterRaceStorage>();
    const auto pBonusEffects = m_pSession->findPart<norva::cyclopedia::TMonsterBonusEffectStorage>();
    const auto pTracker = m_pSession->findPart<norva::cyclopedia::TBestiaryTrackerStorage>();
    const auto pHandler = m_pSession->findPart<norva::cyclopedia::TCyclopediaProtocolMessageHandler>();
    const auto pTrackerHandler = m_pSession->findPart<norva::cyclopedia::TBestiaryTrackerProtocolMessageHandler>();
    ASSERT_TRUE(pRaces && pBonusEffects && pTracker && pHandler && pTrackerHandler);
    const auto process = [this] { m_pSession->getDualConnection()->processPendingData(); };
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            process();
            return pTracker->getTrackedMonsters().size() == 2;
        }));

    // The summary, the giants with the cave troll's details in place, the effects and the tracker.
    ASSERT_EQ(pRaces->getMonsterClassifications().size(), 3u);
    EXPECT_EQ(pRaces->getMonsterClassifications()[0].classificationId, QStringLiteral("Giant"));
    EXPECT_EQ(pRaces->getMonsterRacesClassificationId(), QStringLiteral("Giant"));
    ASSERT_EQ(pRaces->getMonsterRaces().size(), 1u);
    const norva::cyclopedia::TMonsterRace& Troll = pRaces->getMonsterRaces().front();
    EXPECT_EQ(Troll.raceId, TLocalWorldBestiary::CaveTroll);
    EXPECT_EQ(Troll.name, QStringLiteral("Cave Troll"));
    EXPECT_EQ(Troll.unlockState, norva::cyclopedia::MonsterUnlockStateComplete);
    ASSERT_TRUE(Troll.lootInformation && Troll.combatInformation && Troll.sensitivityInformation &&
                Troll.bonusEffectInformation);
    ASSERT_EQ(Troll.lootInformation->loot.size(), 2u);
    EXPECT_EQ(Troll.lootInformation->loot[1].dropCount, norva::cyclopedia::MonsterLootDropCountUnknown);
    EXPECT_EQ(Troll.combatInformation->attackType, norva::cyclopedia::MonsterAttackTypeMelee);
    EXPECT_EQ(Troll.sensitivityInformation->sensitivities[1].value, -20);
    EXPECT_TRUE(Troll.bonusEffectInformation->isBonusEffectAssigned);
    EXPECT_EQ(pBonusEffects->getBonusPoints(), TLocalWorldBestiary::StartBonusPoints);
    EXPECT_EQ(pBonusEffects->getRemainingNumberOfAssignableBonusEffects(), 255);
    EXPECT_EQ(pBonusEffects->getBonusEffect(0).assignedRaceId, TLocalWorldBestiary::CaveTroll);
    EXPECT_NE(pRaces->getMonsterRaceAppearanceInstance(TLocalWorldBestiary::CaveTroll), nullptr);
    EXPECT_EQ(pTracker->getTrackedMonsters()[0].name, QStringLiteral("Cave Troll"));
    EXPECT_EQ(pTracker->getTrackedMonsters()[1].raceId, TLocalWorldBestiary::Slime);
    EXPECT_TRUE(pTracker->getTrackedMonsters()[0].isFullyUnlocked);

    pHandler->openMonsterCyclopedia();
    pHandler->openMonsterClassification(QStringLiteral("Slime"));
    pHandler->openMonsterRaces({TLocalWorldBestiary::Bandit, TLocalWorldBestiary::CaveTroll});
    pHandler->openMonsterRace(TLocalWorldBestiary::Slime);
    pHandler->unlockBonusEffect(1);
    pHandler->assignBonusEffect(1, TLocalWorldBestiary::Slime);
    pTrackerHandler->trackBestiaryRace(TLocalWorldBestiary::Bandit, true);
    pTrackerHandler->trackBestiaryRace(TLocalWorldBestiary::CaveTroll, false);
    const QList<QByteArray> Expected = {
        QByteArray::fromHex("e1"),
        QByteArray::fromHex("e200") + QByteArray::fromHex("0500") + "Slime",
        QByteArray::fromHex("e20102002d002c01"),
        QByteArray::fromHex("e30c00"),
        QByteArray::fromHex("e40100"),
        QByteArray::fromHex("e401010c00"),
        QByteArray::fromHex("2a2d0001"),
        QByteArray::fromHex("2a2c0100"),
    };
    const auto cyclopediaRequests = [this]
    {
        QList<QByteArray> Requests;
        for (const QByteArray& Message : m_Server.getSessions().front()->clientMessages)
        {
            const auto Opcode = static_cast<uint8_t>(Message.at(0));
            if (Opcode == norva::test::clientopcodes::TrackBestiaryRace ||
                (Opcode >= norva::test::clientopcodes::OpenMonsterCyclopedia &&
                 Opcode <= norva::test::clientopcodes::MonsterBonusEffectAction))
            {
                Requests.append(Message);
            }
        }
        return Requests;
    };
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            process();
            return cyclopediaRequests().size() >= Expected.size() && pTracker->getTrackedMonsters().size() == 2 &&
                   pTracker->isTracked(TLocalWorldBestiary::Bandit);
        }));
    EXPECT_EQ(cyclopediaRequests(), Expected);

    // The world's answers: the slime's details, the unlocked and assigned effect, the new tracker list.
    EXPECT_FALSE(pTracker->isTracked(TLocalWorldBestiary::CaveTroll));
    EXPECT_EQ(pTracker->getTrackedMonsters()[1].name, QStringLiteral("Bandit"));
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            process();
            return pBonusEffects->getBonusEffect(1).assignedRaceId == TLocalWorldBestiary::Slime;
        }));
    EXPECT_TRUE(pBonusEffects->getBonusEffect(1).isUnlocked);
    EXPECT_EQ(pBonusEffects->getBonusPoints(), TLocalWorldBestiary::StartBonusPoints - 300);
    const auto& Races = pRaces->getMonsterRaces();
    const auto Slime = std::find_if(Races.begin(), Races.end(),
                                    [](const norva::cyclopedia::TMonsterRace& Race)
                                    { return Race.raceId == TLocalWorldBestiary::Slime; });
    ASSERT_NE(Slime, Races.end());
    EXPECT_EQ(Slime->classificationId, QStringLiteral("Slime"));
    EXPECT_TRUE(Slime->lootInformation && !Slime->combatInformation);
}

// The character's combat statistics that the local world sends on entry land in the session's
// character information storage, and a request for another character's page reaches the world as
// the wire table lays it out and comes back as an error without touching the storage.
TEST_F(GameserverGameSession, TheLocalWorldsCombatStatisticsFillTheCharacterInformation)
{
    using norva::cyclopedia::ECharacterInfoDataType;
    start();
    ASSERT_TRUE(logInAndEnterWorld());
    const auto pStorage = m_pSession->findPart<norva::cyclopedia::TCharacterInfoStorage>();
    const auto pHandler = m_pSession->findPart<norva::cyclopedia::TCyclopediaProtocolMessageHandler>();
    ASSERT_TRUE(pStorage && pHandler);
    const auto process = [this] { m_pSession->getDualConnection()->processPendingData(); };
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            process();
            return pStorage->getCombatStatistics() != nullptr;
        }));

    const norva::test::TLocalWorldCombatStatistics Sent;
    const auto pCombat = pStorage->getCombatStatistics();
    EXPECT_EQ(pCombat->getSkill(25).value, Sent.specialSkills[2].first);
    EXPECT_EQ(pCombat->getSkill(25).baseValue, Sent.specialSkills[2].second);
    for (int Kind = 32; Kind <= 40; ++Kind)
    {
        EXPECT_EQ(pCombat->getCombatBonus(Kind), Sent.bonuses[static_cast<std::size_t>(Kind - 32)]) << Kind;
    }

    QSignalSpy Errors(pStorage.get(), &norva::cyclopedia::TCharacterInfoStorage::errorReceived);
    const uint32_t OtherId = m_Server.getSessions().front()->character->creature.id + 1;
    pHandler->openCharacterInfo(OtherId, static_cast<int>(ECharacterInfoDataType::BaseInformation));
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            process();
            return Errors.count() == 1;
        }));
    EXPECT_EQ(Errors.at(0).at(0).value<ECharacterInfoDataType>(), ECharacterInfoDataType::BaseInformation);
    EXPECT_FALSE(pStorage->hasDataForCategory(ECharacterInfoDataType::BaseInformation));
    EXPECT_EQ(pStorage->getCombatStatistics(), pCombat);
    QByteArray Request = QByteArray::fromHex("e5");
    for (int Shift = 0; Shift < 32; Shift += 8)
    {
        Request.append(static_cast<char>((OtherId >> Shift) & 0xFF));
    }
    Request.append('\0');
    const std::vector<QByteArray>& Received = m_Server.getSessions().front()->clientMessages;
    EXPECT_NE(std::find(Received.begin(), Received.end(), Request), Received.end());
}

} // namespace
