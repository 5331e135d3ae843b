// The tutorial session in a game client on the generated assets: a generated dump and a hints
// document served over loopback HTTP. The replay holds at a waiting condition until the player
// does what it asks, a skip marks the hints it jumps over processed, progress reaches the web
// service in hint order, the server's tutorial hints reach the routing, and a replay that catches
// up with its download goes on and ends only at the end of the complete dump.
#include "../../client/gameclient/gameclienttestsupport.h"

#include "appearances/appearancetype.h"
#include "appearances/outfitappearanceinstance.h"
#include "assets/assetmanager.h"
#include "creatures/creature.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "client/registration/qmltyperegistration.h"
#include "client/session/tutorialsessiondumpgamesession.h"
#include "game/player/playerdata.h"
#include "game/tutorialsessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactionchangeenabled.h"
#include "input/actions/gameactionplayermovementintent.h"
#include "input/actions/gameactionsendchatmessage.h"
#include "input/actions/gameactionsessiondumpskipto.h"
#include "input/actions/gameactiontutorialhints.h"
#include "input/actions/gameactiontype.h"
#include "sessiondump/sessiondumpmetadatareader.h"
#include "sessiondump/sessiondumpplayer.h"
#include "shared/iodevicereader.h"
#include "support/assetgen/assetgenerator.h"
#include "support/buildpaths.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldmap.h"
#include "support/httpserver/httptestserver.h"
#include "support/sessiondumpgen/sessiondumptestwriter.h"
#include "support/tutorialrecorder/tutorialrecording.h"
#include "tutorial/sessiondumphints.h"
#include "tutorial/sessiondumphintsprocessor.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using norva::client::TTutorialSessiondumpGameSession;
using norva::test::TSessiondumpTestWriter;
using norva::tutorial::TSessiondumpHintBase;
using norva::tutorial::TSessiondumpHintCondition;
namespace ActionType = norva::input::GameActionType;

namespace
{

const char* const Outfits = R"("outfit": {
    "male": {"id": 128, "head": 1, "torso": 2, "legs": 3, "detail": 4, "addons": 0},
    "female": {"id": 136, "head": 1, "torso": 2, "legs": 3, "detail": 4, "addons": 0}})";

QByteArray hintsDocument(const QByteArray& Actions)
{
    return QByteArray("{") + Outfits + ", \"actions\": {" + Actions + "}}";
}

QByteArray progressHint(const char* Text)
{
    return QByteArray(R"({"type": "TUTORIAL_PROGRESS", "tutorialprogress": ")") + Text + "\"}";
}

const QByteArray TalkHi = R"({"type": "CONDITION", "conditiontype": "TALK", "conditiondata": {"text": "hi"}})";

// A dump with one ping packet every 100 ms from 0 to LastTime; Extra adds messages at a time.
QByteArray makeDump(std::uint32_t LastTime, std::uint32_t ExtraTime = 0, const QByteArray& Extra = QByteArray())
{
    TSessiondumpTestWriter Writer;
    for (std::uint32_t Time = 0; Time <= LastTime; Time += 100)
    {
        std::vector<norva::test::TSessiondumpTestMessage> Messages = {{'m', TSessiondumpTestWriter::pingMessage()}};
        if (!Extra.isEmpty() && Time == ExtraTime)
        {
            Messages.push_back({'m', Extra});
        }
        Writer.addPacket(Time, Messages);
    }
    return Writer.bytes();
}

class TutorialSession : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every type the program registers before its first QML file: the tutorial's window holds
        // the game screen with the sidebar and the minimap.
        norva::client::registerQmlTypes();
        norva::test::assetgen::installGeneratedAssets(parts.installation.baseDirectory());
        client = parts.makeClient();
        client->start();
        ASSERT_TRUE(norva::test::waitWithEvents(
            [this] { return client->getAssetManager()->getState() == norva::assets::TAssetManager::COMPLETE; }, 30000));
        http.setRoute("/progress", 200, R"({"errorCode": 0})");
    }

    void TearDown() override
    {
        ticks.stop();
        if (session)
        {
            session->stop();
        }
    }

    // Starts the tutorial on the served dump and hints and ticks it every 16 ms; every action
    // published on its router is kept.
    void startTutorial(const norva::test::THttpResponse& Dump, const QByteArray& Hints)
    {
        http.setRoute("/tutorial.dmp", Dump);
        http.setRoute("/hints.json", 200, Hints);
        session = std::make_shared<TTutorialSessiondumpGameSession>(
            client->getNorvaFileSystemHelper(), client->getAppearancesManager(), client->getAppearanceInstanceFactory(),
            client->getClientOptions(), client->getNorvaClipboardHelper(), client->getUrlTools(),
            client->getClockService(), client->getItemPriceStorage());
        auto pMetaInfo = std::make_shared<norva::game::TTutorialSessiondumpGameSessionMetaInfo>();
        pMetaInfo->sessiondumpUrl = http.url("/tutorial.dmp");
        pMetaInfo->hintsUrl = http.url("/hints.json");
        pMetaInfo->characterName = QStringLiteral("Aria");
        pMetaInfo->tutorialProgressWebServiceUrl = http.url("/progress");
        pMetaInfo->sessionKey = QStringLiteral("session-1");
        session->start(pMetaInfo);
        QObject::connect(session->getGameActionRouter()->getInternalRouter().get(),
                         &norva::game::TInternalGameActionRouter::publishGameActionInternal,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction) { actions.push_back(pAction); });
        session->activate();
        QObject::connect(&ticks, &QTimer::timeout, [this] { session->tick(); });
        ticks.start(16);
    }

    void publish(std::shared_ptr<norva::input::IGameAction> pAction)
    {
        session->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    }

    std::vector<int> actionTypes() const
    {
        std::vector<int> Types;
        for (const auto& pAction : actions)
        {
            Types.push_back(pAction->getType());
        }
        return Types;
    }

    int countOf(int Type) const
    {
        int Count = 0;
        for (const int Each : actionTypes())
        {
            Count += Each == Type ? 1 : 0;
        }
        return Count;
    }

    // The "progress" texts posted to the web service, in arrival order.
    std::vector<QString> postedProgress() const
    {
        std::vector<QString> Texts;
        for (const auto& Request : http.requests())
        {
            if (Request.path == QStringLiteral("/progress"))
            {
                Texts.push_back(QJsonDocument::fromJson(Request.body).object().value("progress").toString());
            }
        }
        return Texts;
    }

    void runFor(int Milliseconds)
    {
        norva::test::waitWithEvents([] { return false; }, Milliseconds);
    }

    norva::test::TGameClientParts parts;
    std::unique_ptr<norva::client::TGameClient> client;
    norva::test::THttpTestServer http;
    std::shared_ptr<TTutorialSessiondumpGameSession> session;
    std::vector<std::shared_ptr<norva::input::IGameAction>> actions;
    QTimer ticks;
};

} // namespace

// A waiting condition holds the replay at its time, however long the player takes, and keeps the
// hint behind it at the same time back; the player's matching action releases both, the markers
// go, and the replay runs to its end, where the session disconnects and the tutorial mode ends.
TEST_F(TutorialSession, AConditionHoldsTheReplayUntilThePlayerDoesWhatItAsks)
{
    norva::test::THttpResponse Dump;
    // The server's tutorial hint 3 rides on the packet at 200 ms.
    Dump.body = makeDump(1200, 200, QByteArray::fromHex("dc03"));
    Dump.contentType = "application/octet-stream";
    startTutorial(Dump, hintsDocument("\"0\": [" + progressHint("TutorialStart") + "], \"400\": [" + TalkHi + ", " +
                                      progressHint("AfterTalk") + "]"));
    ASSERT_EQ(countOf(ActionType::ChangeTutorialModeEnabled), 1);
    QSignalSpy paused(session->player().get(), &norva::sessiondump::TSessiondumpPlayer::paused);
    QSignalSpy disconnected(session.get(), &norva::game::IGameSession::disconnected);

    const auto pCondition = std::dynamic_pointer_cast<TSessiondumpHintCondition>(session->hints()->getHints().at(1));
    ASSERT_NE(pCondition, nullptr);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return pCondition->getState() == TSessiondumpHintCondition::Waiting; }, 10000));
    runFor(600);
    EXPECT_EQ(session->player()->progress(), 400) << "the replay stays at the condition's time";
    EXPECT_GT(paused.count(), 3) << "every tick at the condition pauses again";
    EXPECT_FALSE(session->hints()->getHints().at(2)->isProcessed()) << "the hint behind the condition waits";
    ASSERT_TRUE(http.waitForRequests(3));
    EXPECT_EQ(postedProgress(), std::vector<QString>{QStringLiteral("TutorialStart")});
    EXPECT_EQ(countOf(ActionType::RemoveAllTutorialMarkers), 0);

    // The server's hint travelled through the session's handler to the routing.
    const auto Types = actionTypes();
    const auto Hint = std::find(Types.begin(), Types.end(), ActionType::ShowTutorialHint);
    ASSERT_NE(Hint, Types.end());
    EXPECT_EQ(std::dynamic_pointer_cast<norva::input::TGameActionShowTutorialHint>(actions[Hint - Types.begin()])
                  ->getHintIndex(),
              2);

    publish(std::make_shared<norva::input::TGameActionSendChatMessageToNpc>("hello", "Aria", 1));
    runFor(200);
    EXPECT_EQ(session->player()->progress(), 400) << "another text does not fulfil the condition";

    publish(std::make_shared<norva::input::TGameActionSendChatMessageToNpc>("hi", "Aria", 1));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return session->player()->progress() > 500; }, 5000));
    EXPECT_TRUE(pCondition->isProcessed());
    EXPECT_EQ(countOf(ActionType::RemoveAllTutorialMarkers), 1);
    ASSERT_TRUE(disconnected.wait(10000));
    EXPECT_EQ(postedProgress(), (std::vector<QString>{QStringLiteral("TutorialStart"), QStringLiteral("AfterTalk")}));
    const auto Last = std::dynamic_pointer_cast<norva::input::TGameActionChangeTutorialModeEnabled>(
        *std::find_if(actions.rbegin(), actions.rend(),
                      [](const auto& pAction) { return pAction->getType() == ActionType::ChangeTutorialModeEnabled; }));
    EXPECT_FALSE(Last->isEnabled()) << "the tutorial mode ends with the replay";
    EXPECT_EQ(disconnected.count(), 1);
}

// A skip past a waiting condition and a later hint marks both processed: neither publishes
// anything more, the replay lands behind them and the hints after the target still run.
TEST_F(TutorialSession, ASkipMarksTheHintsItJumpsOverProcessed)
{
    norva::test::THttpResponse Dump;
    Dump.body = makeDump(1500);
    Dump.contentType = "application/octet-stream";
    startTutorial(Dump, hintsDocument("\"200\": [" + TalkHi + "], \"500\": [" + progressHint("Skipped") +
                                      "], \"1000\": [" + progressHint("Reached") + "]"));
    const auto Hints = session->hints()->getHints();
    const auto pCondition = std::dynamic_pointer_cast<TSessiondumpHintCondition>(Hints.at(0));
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return pCondition->getState() == TSessiondumpHintCondition::Waiting; }, 10000));

    publish(std::make_shared<norva::input::TGameActionSessiondumpSkipTo>(100));
    runFor(200);
    EXPECT_FALSE(pCondition->isProcessed()) << "a target before the current hint marks nothing";
    EXPECT_EQ(session->hintsProcessor()->currentHint(), Hints.at(0));

    publish(std::make_shared<norva::input::TGameActionSessiondumpSkipTo>(800));
    EXPECT_TRUE(pCondition->isProcessed());
    EXPECT_TRUE(Hints.at(1)->isProcessed());
    EXPECT_EQ(session->hintsProcessor()->currentHint(), Hints.at(2));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !postedProgress().empty(); }, 10000));
    EXPECT_EQ(postedProgress(), std::vector<QString>{QStringLiteral("Reached")});
    EXPECT_GE(session->player()->progress(), 1000);
    EXPECT_EQ(countOf(ActionType::RemoveAllTutorialMarkers), 0) << "a skipped condition publishes nothing more";
}

// The replay catches up with a slow download: the player's early end is only the end of the
// bytes so far, the replay goes on as they arrive, plays every packet and disconnects once, at the
// end of the complete dump.
TEST_F(TutorialSession, AReplayThatCatchesUpWithItsDownloadPlaysOnToTheRealEnd)
{
    norva::test::THttpResponse Dump;
    Dump.body = makeDump(300);
    Dump.contentType = "application/octet-stream";
    // One byte at a time, so that the bytes received end on a record's end again and again.
    Dump.throttleBytes = 1;
    Dump.throttleIntervalMilliseconds = 20;
    startTutorial(Dump, hintsDocument(""));
    QSignalSpy finished(session->player().get(), &norva::sessiondump::TSessiondumpPlayer::finished);
    QSignalSpy loaded(session->player().get(), &norva::sessiondump::TSessiondumpPlayer::finishedLoadingSessiondump);
    int messages = 0;
    QObject::connect(session->player().get(), &norva::sessiondump::TSessiondumpPlayer::gameserverMessageAvailable,
                     [&messages] { ++messages; });
    QSignalSpy disconnected(session.get(), &norva::game::IGameSession::disconnected);

    ASSERT_TRUE(norva::test::waitWithEvents([&] { return finished.count() > 0; }, 10000));
    ASSERT_EQ(loaded.count(), 0) << "the dump downloads slower than it plays";
    EXPECT_EQ(disconnected.count(), 0);
    ASSERT_TRUE(disconnected.wait(15000));
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(messages, 4) << "every packet of the dump was played";
    runFor(300);
    EXPECT_EQ(disconnected.count(), 1);
    EXPECT_EQ(countOf(ActionType::ChangeTutorialModeEnabled), 2);
}

// The tutorial's last step is reported before the session goes: at the end of the replay the
// session waits for the progress service's answer and disconnects once it came.
TEST_F(TutorialSession, TheEndWaitsForTheLastProgressReport)
{
    norva::test::THttpResponse Dump;
    Dump.body = makeDump(300);
    Dump.contentType = "application/octet-stream";
    norva::test::THttpResponse Held;
    Held.body = R"({"errorCode": 0})";
    Held.hold = true;
    http.setRoute("/progress", Held);
    startTutorial(Dump, hintsDocument("\"300\": [" + progressHint("TutorialEnd") + "]"));
    QSignalSpy finished(session->player().get(), &norva::sessiondump::TSessiondumpPlayer::finished);
    QSignalSpy disconnected(session.get(), &norva::game::IGameSession::disconnected);

    ASSERT_TRUE(http.waitForHeld(1));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return finished.count() > 0; }, 10000));
    runFor(300);
    EXPECT_EQ(disconnected.count(), 0) << "the report of the end is still on its way";
    ASSERT_TRUE(http.releaseHeld("/progress"));
    ASSERT_TRUE(disconnected.wait(20000));
    EXPECT_EQ(postedProgress(), std::vector<QString>{QStringLiteral("TutorialEnd")});
}

// The local world's recorded tutorial: the recorded newcomer is shown with the player's name and in
// the hints' outfit for the player's sex (the look the character list shows the character in),
// each time the recording's player data arrive, and with
// the level, hit points and mana that a tutorial character of the accounts file has in the world.
TEST_F(TutorialSession, TheRecordedCharacterBecomesThePlayersCharacter)
{
    const qint64 Before = QDateTime::currentSecsSinceEpoch();
    const norva::test::TLocalWorldTutorial Recorded = norva::test::recordLocalWorldTutorial();
    ASSERT_TRUE(Recorded.error.isEmpty()) << Recorded.error.toStdString();
    {
        // The recording names when it was made (the loader logs it), not the Unix epoch.
        auto pBuffer = std::make_shared<QBuffer>();
        pBuffer->setData(Recorded.dump);
        pBuffer->open(QIODevice::ReadOnly);
        norva::sessiondump::TSessiondumpMetadataReader Reader(
            std::make_shared<norva::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer));
        Reader.read();
        ASSERT_TRUE(Reader.isRead());
        const qint64 Started = Reader.metadata().startTime.toSecsSinceEpoch();
        EXPECT_GE(Started, Before);
        EXPECT_LE(Started, QDateTime::currentSecsSinceEpoch());
    }
    norva::test::THttpResponse Dump;
    Dump.body = Recorded.dump;
    Dump.contentType = "application/octet-stream";
    startTutorial(Dump, Recorded.hints.toJson());
    QSignalSpy disconnected(session.get(), &norva::game::IGameSession::disconnected);

    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            const auto pPlayer = session->getPlayerCreature().lock();
            return pPlayer && pPlayer->getDisplayName() == QStringLiteral("Aria");
        },
        10000));
    const auto pPlayer = session->getPlayerCreature().lock();
    ASSERT_NE(pPlayer->getOutfitInstance(), nullptr);
    QFile AccountsFile(QStringLiteral(NORVA_BINARY_DIR "/tests/support/loginservice/example-accounts.json"));
    ASSERT_TRUE(AccountsFile.open(QIODevice::ReadOnly));
    const QJsonObject Accounts = QJsonDocument::fromJson(AccountsFile.readAll()).object();
    // The player, of the female sex, wears what the character list shows the accounts' female
    // tutorial character in (the world dresses it the same): the hints' outfit in its colours.
    QJsonObject Newcomer;
    for (const QJsonValue& Account : Accounts.value(QStringLiteral("accounts")).toArray())
    {
        for (const QJsonValue& Character : Account.toObject().value(QStringLiteral("characters")).toArray())
        {
            if (Character.toObject().value(QStringLiteral("name")) == QStringLiteral("Newcomer"))
            {
                Newcomer = Character.toObject();
            }
        }
    }
    ASSERT_FALSE(Newcomer.value(QStringLiteral("ismale")).toBool()) << "the accounts' female tutorial character";
    EXPECT_EQ(int(pPlayer->getOutfitInstance()->getAppearanceType().getId()),
              Newcomer.value(QStringLiteral("outfitid")).toInt());
    const QJsonObject Female = Recorded.hints.object().value(QStringLiteral("outfit")).toObject().value(
        QStringLiteral("female")).toObject();
    for (const auto& [Hint, Account] : {std::pair<const char*, const char*>("head", "headcolor"),
                                        {"torso", "torsocolor"},
                                        {"legs", "legscolor"},
                                        {"detail", "detailcolor"}})
    {
        EXPECT_EQ(Female.value(QLatin1String(Hint)).toInt(-1), Newcomer.value(QLatin1String(Account)).toInt()) << Hint;
    }
    // The status bar reads the session's player data: they are those of the accounts' tutorial
    // character as the world makes it.
    std::vector<norva::test::TLocalWorldCharacterDefinition> Definitions;
    QString Error;
    ASSERT_TRUE(norva::test::TLocalWorldCharacterDefinition::fromAccounts(Accounts, 1, Definitions, Error))
        << Error.toStdString();
    const auto Novice =
        std::find_if(Definitions.cbegin(), Definitions.cend(),
                     [](const auto& Definition) { return Definition.name == QStringLiteral("Novice"); });
    ASSERT_NE(Novice, Definitions.cend());
    const auto pNovice =
        norva::test::TLocalWorldCharacter::make(norva::test::TLocalWorldMapDescription::makeDefault(), *Novice);
    const auto pData = session->getPlayerData();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pData->getMaxHitPoints() != 0; }, 10000));
    EXPECT_EQ(pData->getLevel(), pNovice->level);
    EXPECT_EQ(pData->getMaxHitPoints(), pNovice->maxHitPoints);
    EXPECT_EQ(pData->getHitPoints(), pNovice->hitPoints);
    EXPECT_EQ(pData->getMaxMana(), pNovice->maxMana);
    // The tutorial asks the player to walk up to the wall; done, the replay plays to its end.
    const norva::test::TLocalWorldPosition Wall = norva::test::TLocalWorldMapDescription::makeDefault().walls.back();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return countOf(ActionType::AddGUITutorialMarker) > 0; }, 10000));
    publish(norva::input::createMoveToCoordinateGameAction(norva::worldmap::TWorldMapCoordinate(Wall.x, Wall.y, Wall.z),
                                                           true));
    ASSERT_TRUE(disconnected.wait(15000));
    EXPECT_EQ(session->getPlayerCreature().lock()->getDisplayName(), QStringLiteral("Aria"));
    EXPECT_EQ(postedProgress(), (std::vector<QString>{QStringLiteral("TutorialStart"), QStringLiteral("TutorialEnd")}));
}
