// The replayed game session in the game client: a recording the live session's recorder made on
// the local world replays through the session-dump start action into the same world, and the
// session's own rules (its description, frames before the metadata, loading errors, key-point
// resets) hold.
#include "../../client/gameclient/gameclienttestsupport.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancetype.h"
#include "assets/assetmanager.h"
#include "authentication/types/characterlogindata.h"
#include "authentication/types/gameserverloginrequestdata.h"
#include "chat/chatchannel.h"
#include "chat/chatchannelstorage.h"
#include "client/session/gameservergamesession.h"
#include "client/session/sessiondumpgamesession.h"
#include "container/container.h"
#include "container/containerstorage.h"
#include "creatures/creature.h"
#include "game/gameservergamesessionmetainfo.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/gamewindowtestsupport.h"
#include "input/actions/gameactionsessiondumpstart.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "sessiondump/recorder/clientsessiondumprecorder.h"
#include "sessiondump/sessiondumpplayer.h"
#include "sessiondump/sessiondumpprogressclockservice.h"
#include "support/assetgen/assetgenerator.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/httpserver/httptestserver.h"
#include "support/sessiondumpgen/sessiondumptestwriter.h"
#include "worldmap/model/worldmapstorage.h"
#include "worldmap/nextframetimestamppredictor.h"
#include "worldmap/worldmapcoordinate.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

using norva::client::TGameClient;
using norva::client::TSessiondumpGameSession;
using norva::test::TSessiondumpTestWriter;
using norva::worldmap::TWorldMapCoordinate;

namespace
{

// What the world map shows: per stored field, the appearance ids of its things bottom up.
std::map<TWorldMapCoordinate, std::vector<int>> mapContents(const norva::worldmap::TWorldMapStorage& Storage)
{
    std::map<TWorldMapCoordinate, std::vector<int>> Contents;
    for (const auto& [Coordinate, pField] : Storage.getFieldsInCuboid(Storage.getStoredVolume()))
    {
        std::vector<int> Ids;
        for (std::uint8_t Stack = 0; Stack < 10; ++Stack)
        {
            const auto pInstance = Storage.getAppearanceInstanceAt(Coordinate, Stack);
            if (!pInstance)
            {
                break;
            }
            Ids.push_back(pInstance->getAppearanceType().getId());
        }
        if (!Ids.empty())
        {
            Contents[Coordinate] = Ids;
        }
    }
    return Contents;
}

// A game client on the generated assets, with frames as the window would ask for them.
class ReplayedSession : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The window's dialogs, which a replay that ends in an error shows, as the program registers them.
        norva::test::registerGameWindowQmlTypes();
        norva::test::assetgen::installGeneratedAssets(parts.installation.baseDirectory());
    }

    void startClient()
    {
        client = parts.makeClient();
        client->start();
        ASSERT_TRUE(norva::test::waitWithEvents(
            [this] { return client->getAssetManager()->getState() == norva::assets::TAssetManager::COMPLETE; }, 30000));
        QObject::connect(&frames, &QTimer::timeout,
                         [this]
                         {
                             if (const auto pSession = client->getCurrentGameSession())
                             {
                                 pSession->onPrepareNextFrameToRender(pSession->getCurrentTime());
                             }
                         });
        frames.start(16);
    }

    // Replays the dump at Url through the client's session-dump start action.
    std::shared_ptr<TSessiondumpGameSession> replay(const QUrl& Url)
    {
        client->handleGameAction(std::make_shared<norva::input::TGameActionSessiondumpStart>(Url, QUrl(), 0, 0, 0, 0));
        return std::dynamic_pointer_cast<TSessiondumpGameSession>(client->getCurrentGameSession());
    }

    // A replayed session on the client's services whose recording never arrives, started with the
    // frames stopped: the test hands it what the player would.
    std::unique_ptr<TSessiondumpGameSession> startStandingReplay()
    {
        startClient();
        frames.stop();
        auto pSession = std::make_unique<TSessiondumpGameSession>(
            client->getNorvaFileSystemHelper(), client->getAppearancesManager(), client->getAppearanceInstanceFactory(),
            client->getClientOptions(), client->getNorvaClipboardHelper(), client->getUrlTools(),
            client->getClockService(), client->getItemPriceStorage());
        auto pMetaInfo = std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>();
        pMetaInfo->sessiondumpUrl = QUrl("http://127.0.0.1:1/none.dmp");
        pSession->start(pMetaInfo);
        return pSession;
    }

    norva::test::TGameClientParts parts;
    std::unique_ptr<TGameClient> client;
    QTimer frames;
    QTemporaryDir folder;
};

} // namespace

TEST_F(ReplayedSession, ARecordingOfTheLocalWorldReplaysIntoTheSameWorld)
{
    const norva::test::TLocalWorldRsaKey key = norva::test::TLocalWorldRsaKey::generate();
    norva::test::TLocalWorldDescription world;
    world.worldName = QStringLiteral("Lumen");
    world.sessionKey = QStringLiteral("session-key");
    norva::test::TLocalWorldServer server(key, world);
    ASSERT_TRUE(server.listen(QHostAddress::AnyIPv4)) << server.errorString().toStdString();
    parts.installation.writeFile("conf/config.ini",
                                 "[NETWORK]\ngameserverRsaPublicKey=" + key.getModulusHex().toLatin1() + "\n");
    startClient();

    norva::authentication::TGameserverLoginRequestData credentials;
    credentials.email = QStringLiteral("player@example.org");
    credentials.password = QStringLiteral("secret");
    credentials.sessionKey = world.sessionKey;
    norva::authentication::TCharacterLoginData character;
    character.characterName = QStringLiteral("Aria");
    character.worldName = world.worldName;
    character.protectedAddress = QStringLiteral("127.0.0.1");
    character.protectedPort = server.getPort();
    character.unprotectedAddress = QStringLiteral("127.0.0.2");
    character.unprotectedPort = server.getPort();
    client->queueGameSessionsOfLogin(credentials, {character});
    const auto live = std::dynamic_pointer_cast<norva::client::TGameserverGameSession>(client->getCurrentGameSession());
    ASSERT_NE(live, nullptr);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return live->getPlayerCreature().lock() != nullptr; }, 20000));
    const auto livePlayer = live->getPlayerCreature().lock();
    const TWorldMapCoordinate livePosition = livePlayer->getPosition();
    const auto liveMap = mapContents(*live->getWorldMapStorage());
    ASSERT_FALSE(liveMap.empty());

    QFile file(folder.filePath("aria.dmp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(live->requirePart<norva::sessiondump::TClientSessiondumpRecorder>()->recording());
    file.close();

    const auto replayed = replay(QUrl::fromLocalFile(file.fileName()));
    ASSERT_NE(replayed, nullptr);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            const auto pPlayer = replayed->getPlayerCreature().lock();
            return pPlayer && pPlayer->getPosition() == livePosition &&
                   mapContents(*replayed->getWorldMapStorage()) == liveMap;
        },
        20000))
        << "fields live " << liveMap.size() << ", replayed " << mapContents(*replayed->getWorldMapStorage()).size();
    const auto replayedPlayer = replayed->getPlayerCreature().lock();
    EXPECT_EQ(replayedPlayer->getDisplayName(), livePlayer->getDisplayName());
    // The replay read the recording its live session made.
    EXPECT_EQ(replayed->player()->metadata().characterName, QStringLiteral("Aria"));
    EXPECT_GT(replayed->getPreparedFrameCount(), 0);
    // Frames are timed on the replay's clock, which shows the recording's start plus the progress.
    const std::int64_t replayNow = replayed->progressClockService()->nowMilliseconds();
    EXPECT_LT(std::llabs(client->getNextFrameTimestampPredictor()->predictNextFrameTimestamp() - replayNow), 1000);
    const std::int64_t recordingStart = replayed->player()->metadata().startTime.toMSecsSinceEpoch();
    EXPECT_LT(std::llabs(replayNow - recordingStart - replayed->player()->progress()), 1000);
}

// A description of another kind is refused; before the metadata frames leave the world alone and
// only the housekeeping tick schedules a replay step; a download error becomes the session's
// connection error with the reply's text.
TEST_F(ReplayedSession, WaitsForTheMetadataAndEndsOnLoadingErrors)
{
    startClient();
    frames.stop();
    norva::test::THttpTestServer http;
    http.setRoute("/missing.dmp", 404, "gone");

    TSessiondumpGameSession session(client->getNorvaFileSystemHelper(), client->getAppearancesManager(),
                                    client->getAppearanceInstanceFactory(), client->getClientOptions(),
                                    client->getNorvaClipboardHelper(), client->getUrlTools(), client->getClockService(),
                                    client->getItemPriceStorage());
    try
    {
        session.start(std::make_shared<norva::game::TGameserverGameSessionMetaInfo>());
        ADD_FAILURE() << "a live description was taken";
    }
    catch (const std::invalid_argument& Error)
    {
        EXPECT_EQ(std::string(Error.what()), "wrong type of TGameSessionMetaInfo submitted");
    }

    auto pMetaInfo = std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>();
    pMetaInfo->sessiondumpUrl = http.url("/missing.dmp");
    pMetaInfo->durationMilliseconds = 90000;
    session.start(pMetaInfo);
    QSignalSpy connected(&session, &norva::game::IGameSession::connected);
    QSignalSpy error(&session, &norva::game::IGameSession::connectionError);
    session.activate();
    EXPECT_EQ(connected.count(), 1);
    EXPECT_EQ(session.player()->totalDuration(), 90000);
    EXPECT_EQ(session.getClockService(), session.progressClockService());

    session.onPrepareNextFrameToRender(0);
    EXPECT_EQ(session.getPreparedFrameCount(), 0);
    EXPECT_FALSE(session.isReplayStepScheduled());
    session.tick();
    EXPECT_TRUE(session.isReplayStepScheduled());

    ASSERT_TRUE(error.wait(10000));
    EXPECT_TRUE(error.front().front().toString().contains("Not Found"))
        << error.front().front().toString().toStdString();
    EXPECT_FALSE(session.player()->isMetadataLoaded());
    session.stop();
}

// A damaged dump ends the replay like a lost connection, whether the loader finds the damage (a
// wrong header, a download that ends inside a packet), the decoding does (a message cut short) or a handler whose
// errors reach the packet processing cannot take a message (a login success with a tournament type the client does not
// know), and never leaves the event loop with the error.
TEST_F(ReplayedSession, ADamagedDumpEndsTheReplayWithAConnectionError)
{
    startClient();
    QByteArray cutShort = TSessiondumpTestWriter::loginErrorMessage("a text that is cut short");
    cutShort.chop(10);
    TSessiondumpTestWriter decodingDamage;
    decodingDamage.addPacket(100, {{'m', TSessiondumpTestWriter::pingMessage()}});
    decodingDamage.addPacket(200, {{'m', cutShort}});
    norva::test::TLocalWorldDescription tournamentWorld;
    tournamentWorld.tournamentType = 3;
    TSessiondumpTestWriter handlingDamage;
    handlingDamage.addPacket(100, {{'m', TSessiondumpTestWriter::pingMessage()}});
    handlingDamage.addPacket(200, {{'m', norva::test::TLocalWorldServer::loginSuccessMessage(tournamentWorld)}});
    TSessiondumpTestWriter cutOff;
    cutOff.addPacket(100, {{'m', TSessiondumpTestWriter::pingMessage()}});
    cutOff.addPacket(200, {{'m', TSessiondumpTestWriter::pingMessage()}});
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"wrong header", QByteArray("xyz") + QByteArray(40, '\0'), ""},
        {"message cut short", decodingDamage.bytes(), ""},
        {"login success of an unknown tournament type", handlingDamage.bytes(),
         "EWorldTournamentType 3 couldn't be converted"},
        {"dump cut off inside its last packet", cutOff.bytes().chopped(2), "ends inside a record"},
    };
    for (const auto& testCase : cases)
    {
        QFile file(folder.filePath(QString::fromLatin1(testCase.name) + ".dmp"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testCase.bytes);
        file.close();
        const auto replayed = replay(QUrl::fromLocalFile(file.fileName()));
        ASSERT_NE(replayed, nullptr) << testCase.name;
        QSignalSpy error(replayed.get(), &norva::game::IGameSession::connectionError);
        QSignalSpy disconnected(client.get(), &TGameClient::currentGamesessionDisconnected);
        EXPECT_TRUE(disconnected.wait(10000)) << testCase.name;
        ASSERT_EQ(error.count(), 1) << testCase.name;
        EXPECT_FALSE(error.front().front().toString().isEmpty()) << testCase.name;
        EXPECT_TRUE(error.front().front().toString().contains(QLatin1String(testCase.reason)))
            << testCase.name << ": " << error.front().front().toString().toStdString();
    }
}

// Moving to a key point closes every open container of the old position and empties every chat
// channel of its messages.
TEST_F(ReplayedSession, AKeyPointResetClosesTheContainersAndEmptiesTheChatChannels)
{
    const auto pSession = startStandingReplay();
    TSessiondumpGameSession& session = *pSession;
    const auto pContainers = session.getContainerStorage();
    for (const norva::container::TContainerID Id : {0, 3})
    {
        norva::container::TContainer::TDescription Description;
        Description.containerId = Id;
        pContainers->addContainer(std::make_shared<norva::container::TContainer>(Description));
    }
    ASSERT_NE(pContainers->getContainer(3), nullptr);
    const auto pChat = session.getChatChannelStorage();
    ASSERT_NE(pChat, nullptr);
    pChat->addLocalChatTalk(QDateTime::currentDateTime(), Qt::yellow, QStringLiteral("old position"),
                            QStringLiteral("Speaker"), 8, false, 1);
    pChat->addTextToServerLogChannels(QDateTime::currentDateTime(), Qt::white, QStringLiteral("old log"));
    ASSERT_EQ(pChat->getLocalChatChannel()->getEntryCount(), 1u);
    ASSERT_EQ(pChat->getServerLogChannel()->getEntryCount(), 1u);
    const int Channels = pChat->getChannelCount();
    emit session.player()->requestResetOfStorages();
    EXPECT_EQ(pContainers->getContainer(0), nullptr);
    EXPECT_EQ(pContainers->getContainer(3), nullptr);
    EXPECT_EQ(pChat->getLocalChatChannel()->getEntryCount(), 0u);
    EXPECT_EQ(pChat->getServerLogChannel()->getEntryCount(), 0u);
    // The channels themselves stay open.
    EXPECT_EQ(pChat->getChannelCount(), Channels);
}

// A recorded envelope reaches the handlers by the payload it holds, in the queue's dispatch order,
// whatever its type field says: one that names its second payload still yields its first.
TEST_F(ReplayedSession, ARecordedEnvelopeGoesByItsPayloadsAndNotByItsTypeField)
{
    const auto pSession = startStandingReplay();
    TSessiondumpGameSession& session = *pSession;
    const auto pQueue = session.getProtocolMessageQueue();
    ASSERT_NE(pQueue, nullptr);
    int Pings = 0;
    int PingBacks = 0;
    QObject::connect(pQueue.get(), &norva::protocol::TProtocolMessageQueue::receivedPingMessage,
                     [&](const auto&) { ++Pings; });
    QObject::connect(pQueue.get(), &norva::protocol::TProtocolMessageQueue::receivedPingBackMessage,
                     [&](const auto&) { ++PingBacks; });
    namespace pb = norva::protobuf::protocol;
    struct TCase
    {
        const char* name;
        pb::EGameserverMessageType type;
        bool ping;
        bool pingBack;
        int pings;
        int pingBacks;
    };
    const TCase Cases[] = {
        {"both payloads, the type names the second", pb::GAMESERVER_MESSAGE_TYPE_PINGBACK, true, true, 1, 0},
        {"the second alone under the first's type", pb::GAMESERVER_MESSAGE_TYPE_PING, false, true, 0, 1},
        {"the second under its own type", pb::GAMESERVER_MESSAGE_TYPE_PINGBACK, false, true, 0, 1},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        Pings = 0;
        PingBacks = 0;
        auto pEnvelope = std::make_shared<pb::GameserverMessage>();
        pEnvelope->set_message_type(Case.type);
        if (Case.ping)
        {
            pEnvelope->MutableExtension(pb::GameserverMessagePing::extension);
        }
        if (Case.pingBack)
        {
            pEnvelope->MutableExtension(pb::GameserverMessagePingBack::extension);
        }
        emit session.player()->gameserverMessageAvailable(pEnvelope);
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return Pings + PingBacks > 0; }, 5000));
        QCoreApplication::processEvents();
        EXPECT_EQ(Pings, Case.pings);
        EXPECT_EQ(PingBacks, Case.pingBacks);
    }
}
