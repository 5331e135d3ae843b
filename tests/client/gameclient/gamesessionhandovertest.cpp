#include "gameclienttestsupport.h"

#include "chat/chatmodemanager.h"
#include "chat/whiteblacklist.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "creatures/vip/vipstorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "client/session/gameservergamesession.h"
#include "client/session/testgamesession.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactionsessiondumpstart.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontrytoswitchhotkeyset.h"
#include "minimap/minimapprotocolmessagehandler.h"
#include "shared/crashhandler.h"
#include "support/clientprocess.h"
#include "support/httpserver/httptestserver.h"
#include "systemsurvey/fpshistory.h"
#include "worldmap/nextframetimestamppredictor.h"

#include <QSignalSpy>

#include <thread>

#include <gtest/gtest.h>

namespace norva::test
{
namespace
{

using norva::authentication::TCharacterLoginData;
using norva::authentication::TGameserverLoginRequestData;
using norva::client::TGameClient;
using norva::game::IGameSession;

std::shared_ptr<TTestGameSession> makeSession(const TGameClient& Client)
{
    return std::make_shared<TTestGameSession>(Client.getNorvaFileSystemHelper(), Client.getAppearancesManager(),
                                              Client.getAppearanceInstanceFactory(), Client.getClientOptions(),
                                              Client.getNorvaClipboardHelper(), Client.getUrlTools(),
                                              Client.getClockService(), Client.getItemPriceStorage());
}

// The action types a router's handlers receive.
std::vector<int32_t>& recordActions(const norva::game::TGameActionRouter& Router, std::vector<int32_t>& Types)
{
    QObject::connect(
        Router.getInternalRouter().get(), &norva::game::TInternalGameActionRouter::publishGameActionInternal,
        [&Types](const std::shared_ptr<norva::input::IGameAction>& pAction) { Types.push_back(pAction->getType()); });
    return Types;
}

void publishOn(const norva::game::TGameActionRouter& Router, int32_t Type)
{
    Router.getInternalRouter()->handleGameActionInternal(std::make_shared<norva::input::TGameActionSimple>(Type));
}

// The last session the test kind started.
std::shared_ptr<TTestGameSession> LastStartedSession;

// A client whose queue can start live sessions, as the test session kind.
class TTestKindGameClient : public TGameClient
{
public:
    using TGameClient::TGameClient;

protected:
    const std::vector<norva::client::TGameSessionKindRow>& getGameSessionKinds() const override
    {
        static const std::vector<norva::client::TGameSessionKindRow> Kinds = {
            {norva::game::TGameSessionMetaInfo::Gameserver,
             [](TGameClient& Client, const std::shared_ptr<norva::game::TGameSessionMetaInfo>& pMetaInfo)
             {
                 auto pSession = makeSession(Client);
                 pSession->start(pMetaInfo);
                 Client.setCurrentGameSession(pSession);
                 pSession->activate();
                 LastStartedSession = pSession;
             }},
        };
        return Kinds;
    }
};

class GameSessionHandOver : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pClient = m_Parts.makeClient<TTestKindGameClient>();
        m_pClient->init();
    }
    void TearDown() override { LastStartedSession.reset(); }

    std::shared_ptr<TTestGameSession> startedSession() const
    {
        auto pSession = makeSession(*m_pClient);
        pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        return pSession;
    }

    static bool hasMinimapHandler(const TTestGameSession& Session)
    {
        return Session.getParts().find<norva::minimap::TMinimapProtocolMessageHandler>() != nullptr;
    }

    TGameClientParts m_Parts;
    std::unique_ptr<TGameClient> m_pClient;
};

TEST_F(GameSessionHandOver, TheCurrentSessionIsLinkedAndServedAndTheOldOneStoppedAndEmptied)
{
    const auto pFirst = startedSession();
    m_pClient->setCurrentGameSession(pFirst);
    EXPECT_EQ(m_pClient->getCurrentGameSession(), pFirst);
    EXPECT_EQ(pFirst->getCyclopediaMapStorage()->getStaticDataStorage(),
              m_pClient->getCyclopediaMapStaticDataStorage());
    EXPECT_TRUE(hasMinimapHandler(*pFirst));

    const auto& ClientRouter = *m_pClient->getGameActionRouter();
    std::vector<int32_t> ClientTypes;
    std::vector<int32_t> FirstTypes;
    recordActions(ClientRouter, ClientTypes);
    recordActions(*pFirst->getGameActionRouter(), FirstTypes);
    publishOn(ClientRouter, 1);
    publishOn(*pFirst->getGameActionRouter(), 2);
    EXPECT_EQ(ClientTypes, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(FirstTypes, (std::vector<int32_t>{1, 2}));

    const auto pSecond = startedSession();
    std::vector<int32_t> SecondTypes;
    recordActions(*pSecond->getGameActionRouter(), SecondTypes);
    m_pClient->setCurrentGameSession(pSecond);
    EXPECT_EQ(pFirst->log, QStringList{"stop"});
    EXPECT_EQ(pFirst->getCyclopediaMapStorage()->getStaticDataStorage(), nullptr);
    EXPECT_FALSE(hasMinimapHandler(*pFirst));
    EXPECT_TRUE(hasMinimapHandler(*pSecond));
    publishOn(ClientRouter, 3);
    publishOn(*pFirst->getGameActionRouter(), 4);
    EXPECT_EQ(SecondTypes, std::vector<int32_t>{3});
    EXPECT_EQ(FirstTypes, (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(ClientTypes, (std::vector<int32_t>{1, 2, 3}));

    m_pClient->setCurrentGameSession(nullptr);
    EXPECT_EQ(pSecond->log, QStringList{"stop"});
    EXPECT_EQ(m_pClient->getCurrentGameSession(), nullptr);
    publishOn(ClientRouter, 5);
    EXPECT_EQ(SecondTypes, std::vector<int32_t>{3});
}

// The allow list lets the VIPs of the current session through, and no longer those of a session
// that was replaced.
TEST_F(GameSessionHandOver, TheAllowListAsksTheVipListOfTheCurrentSession)
{
    const auto pList = m_pClient->getWhiteBlacklist();
    ASSERT_NE(pList, nullptr);
    pList->setAllowVips(true);
    const auto pFirst = startedSession();
    pFirst->getVipStorage()->addOrUpdateVip(3, QStringLiteral("Anna Bell"), QString(), 0, false,
                                            norva::creatures::BUDDY_STATUS_ONLINE, {});
    EXPECT_FALSE(pList->isAllowed(QStringLiteral("anna bell")));
    m_pClient->setCurrentGameSession(pFirst);
    EXPECT_TRUE(pList->isAllowed(QStringLiteral("anna bell")));

    m_pClient->setCurrentGameSession(startedSession());
    EXPECT_FALSE(pList->isAllowed(QStringLiteral("anna bell")));
    m_pClient->setCurrentGameSession(nullptr);
}

TEST_F(GameSessionHandOver, OnlyTheFirstEventsOfTheCurrentSessionReachTheClientOnTheNextTurn)
{
    const auto pOld = startedSession();
    const auto pSession = startedSession();
    m_pClient->setCurrentGameSession(pOld);
    m_pClient->setCurrentGameSession(pSession);
    QSignalSpy Connected(&m_pClient->getGameSessionConnectedRelay(), &::shared::TQtConnectionWrapper::signal);
    QSignalSpy LoggedIn(&m_pClient->getGameSessionLoginSuccessfulRelay(), &::shared::TQtConnectionWrapper::signal);
    QSignalSpy Disconnected(m_pClient.get(), &TGameClient::currentGamesessionDisconnected);

    // The replaced session no longer reaches the client.
    emit pOld->connected();
    emit pOld->disconnected();
    emit pSession->connected();
    emit pSession->connected();
    emit pSession->gameLoginSuccessful();
    EXPECT_EQ(Connected.count(), 0);
    EXPECT_EQ(LoggedIn.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Connected.count(), 1);
    EXPECT_EQ(LoggedIn.count(), 1);
    EXPECT_EQ(Disconnected.count(), 0);
    emit pSession->connected();
    QCoreApplication::processEvents();
    EXPECT_EQ(Connected.count(), 1);

    // A connection error and the disconnect after it are one event; with nothing queued the
    // client is left without a session.
    emit pSession->connectionError(QStringLiteral("refused"));
    emit pSession->disconnected();
    EXPECT_EQ(m_pClient->getCurrentGameSession(), pSession);
    QCoreApplication::processEvents();
    EXPECT_EQ(Disconnected.count(), 1);
    EXPECT_EQ(m_pClient->getCurrentGameSession(), nullptr);
    EXPECT_EQ(pSession->log, QStringList{"stop"});
}

TEST_F(GameSessionHandOver, AnEventOfTheReplacedSessionStillOnItsWayDoesNotReachTheNextSession)
{
    const auto pOld = startedSession();
    const auto pNext = startedSession();
    m_pClient->setCurrentGameSession(pOld);
    QSignalSpy Connected(&m_pClient->getGameSessionConnectedRelay(), &::shared::TQtConnectionWrapper::signal);
    QSignalSpy Disconnected(m_pClient.get(), &TGameClient::currentGamesessionDisconnected);

    // The old session fails and connects in one turn; before the next turn the player's next
    // session takes its place.
    emit pOld->connected();
    emit pOld->connectionError(QStringLiteral("unreadable packet"));
    m_pClient->setCurrentGameSession(pNext);
    QCoreApplication::processEvents();
    EXPECT_EQ(Disconnected.count(), 0);
    EXPECT_EQ(Connected.count(), 0);
    EXPECT_EQ(m_pClient->getCurrentGameSession(), pNext);
    EXPECT_TRUE(pNext->log.isEmpty()) << pNext->log.join(',').toStdString();

    // The next session's own events still arrive.
    emit pNext->connected();
    QCoreApplication::processEvents();
    EXPECT_EQ(Connected.count(), 1);
}

TEST_F(GameSessionHandOver, FramesAndNetworkHousekeepingDriveTheCurrentSession)
{
    m_pClient->onBeforeRenderFrameMainThread();
    EXPECT_EQ(m_pClient->getFrameWatchdog().interval(), 100);

    const auto pSession = startedSession();
    m_pClient->setCurrentGameSession(pSession);
    m_pClient->onBeforeRenderFrameMainThread();
    m_pClient->onBeforeRenderFrameMainThread();
    EXPECT_EQ(m_pClient->getFrameWatchdog().interval(), 500);
    EXPECT_EQ(pSession->getPreparedFrameCount(), 2);
    // Each frame wakes the walk once the world has moved and again after the window's objects.
    EXPECT_EQ(pSession->log, (QStringList{"hook 1", "wake", "wake", "hook 2", "wake", "wake"}));

    // A swapped frame wakes it too: at once on the GUI thread, on the GUI thread's next turn when
    // Qt's render thread swaps.
    pSession->log.clear();
    m_pClient->onRenderThreadFrameSwapped();
    EXPECT_EQ(pSession->log, QStringList{"wake"});
    std::thread RenderThread([this] { m_pClient->onRenderThreadFrameSwapped(); });
    RenderThread.join();
    EXPECT_EQ(pSession->log, QStringList{"wake"});
    QCoreApplication::processEvents();
    EXPECT_EQ(pSession->log, (QStringList{"wake", "wake"}));

    const QTimer& Housekeeping = m_pClient->getNetworkHousekeepingTimer();
    EXPECT_EQ(Housekeeping.interval(), 50);
    EXPECT_EQ(Housekeeping.timerType(), Qt::PreciseTimer);
    const_cast<QTimer&>(Housekeeping).start();
    EXPECT_TRUE(norva::test::waitWithEvents([&pSession] { return pSession->ticks >= 2; }, 30000));
}

// A chat opened for one message does not stay open into the next session.
TEST_F(GameSessionHandOver, TheEndOfTheCurrentSessionClosesAChatOpenedForOneMessage)
{
    using norva::chat::TChatModeManager;
    const auto pChatMode = m_pClient->findService<TChatModeManager>();
    ASSERT_NE(pChatMode, nullptr);
    const auto pSession = startedSession();
    m_pClient->setCurrentGameSession(pSession);
    pChatMode->setChatMode(TChatModeManager::ChatOnForOneMessage);

    emit pSession->disconnected();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pClient->getCurrentGameSession(), nullptr);
    EXPECT_EQ(pChatMode->getChatMode(), TChatModeManager::ChatOff);
}

// While the login service asks for frame-rate tracking, the end of a session sends the frame-rate
// history gathered during it.
TEST(GameSessionEnd, SendsTheTrackedFrameRateHistory)
{
    THttpTestServer Diagnostics;
    Diagnostics.setRoute(QStringLiteral("/diagnostics"), 200, "{}");
    TGameClientParts Parts;
    Parts.installation.writeFile(
        "conf/config.ini",
        "[URLS]\nfpsHistoryRecipient=" + Diagnostics.url(QStringLiteral("/diagnostics")).toString().toLatin1() + "\n");
    const auto pClient = Parts.makeClient<TTestKindGameClient>();
    pClient->init();
    pClient->onFpsTrackingActiveChanged(true);
    const auto pSession = makeSession(*pClient);
    pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    pClient->setCurrentGameSession(pSession);
    for (int Frame = 0; Frame < 3; ++Frame)
    {
        pClient->onBeforeRenderFrameMainThread();
    }
    ASSERT_NE(pClient->getFPSHistory(), nullptr);
    pClient->getFPSHistory()->sampleCurrentFPSInformationAndClearFPSCounter();
    EXPECT_FALSE(Diagnostics.waitForRequests(1, 200)) << "nothing is sent while the session runs";

    emit pSession->disconnected();
    ASSERT_TRUE(Diagnostics.waitForRequests(1, 10000));
    EXPECT_EQ(Diagnostics.requests().front().method, QByteArray("POST"));
}

// A replay's world runs on its own clock: the frames are predicted on the current session's.
TEST_F(GameSessionHandOver, FramesArePredictedOnTheClockOfTheCurrentSession)
{
    struct TStillClock : ::shared::IClockService
    {
        int64_t elapsedNanoseconds() const override { return 5'000'000'000; }
        QDateTime currentDateTime() const override { return QDateTime::fromSecsSinceEpoch(0, Qt::UTC); }
    };
    const auto pSessionClock = std::make_shared<TStillClock>();
    const auto pPredictor = m_pClient->getNextFrameTimestampPredictor();
    ASSERT_NE(pPredictor, nullptr);
    EXPECT_EQ(pPredictor->getClockService(), m_pClient->getClockService());

    const auto pSession = std::make_shared<TTestGameSession>(
        m_pClient->getNorvaFileSystemHelper(), m_pClient->getAppearancesManager(),
        m_pClient->getAppearanceInstanceFactory(), m_pClient->getClientOptions(), m_pClient->getNorvaClipboardHelper(),
        m_pClient->getUrlTools(), pSessionClock, m_pClient->getItemPriceStorage());
    pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    m_pClient->setCurrentGameSession(pSession);
    pPredictor->setExpectedFrameDuration(16000);
    EXPECT_EQ(pPredictor->predictNextFrameTimestamp(), 5016);

    // Without a session the predictions go back to the client's own clock.
    m_pClient->setCurrentGameSession(nullptr);
    EXPECT_EQ(pPredictor->getClockService(), m_pClient->getClockService());
}

TEST_F(GameSessionHandOver, QueuedDescriptionsStartTheirKindAndOthersAreDropped)
{
    TGameserverLoginRequestData Credentials;
    Credentials.sessionKey = "session-key";
    TCharacterLoginData Character;
    Character.characterName = "Aria";
    Character.worldName = "Lumen";

    m_pClient->queueGameSessionsOfLogin(Credentials, {Character});
    ASSERT_NE(LastStartedSession, nullptr);
    EXPECT_EQ(m_pClient->getCurrentGameSession(), LastStartedSession);
    EXPECT_EQ(LastStartedSession->log, QStringList{"activate"});

    // The program's own table starts a live session; a tutorial replay, a kind without a row
    // there, is dropped and the client keeps what it has.
    TGameClientParts PlainParts;
    auto pPlainClient = PlainParts.makeClient();
    pPlainClient->init();
    pPlainClient->queueGameSessionsOfLogin(Credentials, {Character});
    const auto pLive =
        std::dynamic_pointer_cast<norva::client::TGameserverGameSession>(pPlainClient->getCurrentGameSession());
    ASSERT_NE(pLive, nullptr);
    pPlainClient->handleGameAction(std::make_shared<norva::input::TGameActionSessiondumpStart>(
        QUrl("https://replays.example/a.dump"), QUrl(), 4096, 90000, 1, 0));
    EXPECT_TRUE(pPlainClient->getSessionQueue().empty());
    EXPECT_EQ(pPlainClient->getCurrentGameSession(), pLive);
}

TEST_F(GameSessionHandOver, TheCrashInformationNamesTheLoggedInCharacterOnlyWhileItsSessionIsCurrent)
{
    ::shared::TCrashHandler& CrashHandler = ::shared::TCrashHandler::getInstance();
    const auto namedKeys = [&CrashHandler]
    {
        QStringList Keys;
        for (const char* Key : {"Character", "Server", "Position"})
        {
            if (CrashHandler.getCrashInformation().contains(Key))
            {
                Keys.append(Key);
            }
        }
        return Keys;
    };

    // Without a session, keys set before are taken away.
    CrashHandler.setCrashInformation("Character", "Stale");
    CrashHandler.setCrashInformation("Server", "Old world");
    CrashHandler.setCrashInformation("Position", "[1,2,7]");
    m_pClient->onGameSessionDisconnected();
    EXPECT_EQ(namedKeys(), QStringList());

    // A session without a character of a login names none.
    const auto pReplay = startedSession();
    m_pClient->setCurrentGameSession(pReplay);
    emit pReplay->gameLoginSuccessful();
    QCoreApplication::processEvents();
    EXPECT_EQ(namedKeys(), QStringList());

    TCharacterLoginData Character;
    Character.characterName = "Aria";
    Character.worldName = "Lumen";
    m_pClient->queueGameSessionsOfLogin(TGameserverLoginRequestData(), {Character});
    ASSERT_NE(LastStartedSession, nullptr);
    emit LastStartedSession->gameLoginSuccessful();
    QCoreApplication::processEvents();
    EXPECT_EQ(CrashHandler.getCrashInformation().value("Character"), "Aria");
    EXPECT_EQ(CrashHandler.getCrashInformation().value("Server"), "Lumen");

    // The session ends with nothing queued: the character, its world and its position go.
    CrashHandler.setCrashInformation("Position", "[100,200,7]");
    emit LastStartedSession->disconnected();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pClient->getCurrentGameSession(), nullptr);
    EXPECT_EQ(namedKeys(), QStringList());
}

TEST_F(GameSessionHandOver, ThePlayersCreatureSwitchesToItsHotkeySet)
{
    const auto pSession = startedSession();
    m_pClient->setCurrentGameSession(pSession);
    QStringList PresetNames;
    QObject::connect(pSession->getGameActionRouter()->getInternalRouter().get(),
                     &norva::game::TInternalGameActionRouter::publishGameActionInternal,
                     [&PresetNames](const std::shared_ptr<norva::input::IGameAction>& pAction)
                     {
                         if (const auto* pSwitch =
                                 dynamic_cast<const norva::input::TGameActionTryToSwitchHotkeySet*>(pAction.get()))
                         {
                             PresetNames.append(pSwitch->getPresetName());
                         }
                     });

    auto pPlayer = std::make_shared<norva::creatures::TCreature>();
    pPlayer->setName(QStringLiteral("Aria"));
    pSession->getCreatureStorage()->announcePlayer(pPlayer);
    EXPECT_EQ(PresetNames, QStringList{pPlayer->getDisplayName()});
}

} // namespace
} // namespace norva::test
