// The local world's prey system: its messages' wire bytes, and the prey slots, hunting tasks and
// balances it sends on entering the world read through the live session's network pipeline into
// the client's own prey handler and storages, with the prey requests it answers.
#include "support/gameserver/localworld/localworldprey.h"
#include "support/clientprocess.h"

#include "cyclopedia/staticdata.h"
#include "prey/preydata.h"
#include "prey/preyhuntingtaskdata.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preyprotocolmessagehandler.h"
#include "prey/preystorage.h"
#include "protobuf/protocol/gameclient_store.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/testgameserver.h"
#include "support/localworldlink/localworldlink.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using norva::test::TLocalWorldPrey;

// A slot's wait for its free list reroll counts down with the clock, so a slot the world told
// to wait is free once the wait is over, as the client's countdown shows it, and the slot's
// message carries the seconds still left.
TEST(LocalWorldPreyWait, TheFreeRerollWaitCountsDownToAFreeReroll)
{
    TLocalWorldPrey::TPreySlot Slot;
    Slot.state = TLocalWorldPrey::PreyGrid;
    EXPECT_EQ(Slot.freeReroll.secondsLeft(), 0u) << "a slot that never waited";
    Slot.freeReroll = 2;
    EXPECT_EQ(Slot.freeReroll.secondsLeft(), 2u);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Slot.freeReroll.secondsLeft() == 1u; }));
    const QByteArray Waiting = TLocalWorldPrey::preyDataMessage(0, Slot);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Slot.freeReroll.secondsLeft() == 0u; }));
    const QByteArray Free = TLocalWorldPrey::preyDataMessage(0, Slot);
    ASSERT_EQ(Waiting.size(), Free.size());
    // The message ends with the free reroll's seconds (32 bits, least significant first) and the
    // extension type.
    EXPECT_EQ(Waiting.right(5).toHex(), QByteArray("0100000000"));
    EXPECT_EQ(Free.right(5).toHex(), QByteArray("0000000000"));
}

TEST(LocalWorldPreyWire, EachMessageHasTheWireLayout)
{
    TLocalWorldPrey::TPreySlot Active;
    Active.state = TLocalWorldPrey::PreyActive;
    Active.monsters = {{TLocalWorldPrey::Slime, QStringLiteral("slime"), 129}};
    Active.bonusType = 2;
    Active.bonusValue = 40;
    Active.bonusGrade = 5;
    Active.timeLeft = 3600;
    Active.freeReroll = 1200;
    TLocalWorldPrey::TPreySlot Bestiary;
    Bestiary.state = TLocalWorldPrey::PreyBestiaryChangeMonster;
    Bestiary.bonusType = 1;
    Bestiary.bonusValue = 30;
    Bestiary.bonusGrade = 3;
    Bestiary.races = {12, 300};
    Bestiary.extendType = 2;
    TLocalWorldPrey::TTaskSlot Running;
    Running.state = TLocalWorldPrey::TaskRunning;
    Running.races = {{TLocalWorldPrey::Bandit, true}};
    Running.bigAmount = true;
    Running.toHunt = 600;
    Running.hunted = 35;
    Running.rating = 3;

    const struct
    {
        const char* what;
        QByteArray message;
        QByteArray expected;
    } Cases[] = {
        // Slot, state, the monster with outfit 129, colours and no add-ons, the bonus, the time
        // left, then the free reroll and the automatic extension every slot ends with.
        {"active prey", TLocalWorldPrey::preyDataMessage(0, Active),
         QByteArray::fromHex("e8 00 02 0500") + "slime" +
             QByteArray::fromHex("8100 4e453a4c 00 02 2800 05 100e b0040000 00")},
        {"bestiary with a change of monster", TLocalWorldPrey::preyDataMessage(2, Bestiary),
         QByteArray::fromHex("e8 02 06 01 1e00 03 0200 0c00 2c01 00000000 02")},
        // The goal before the progress.
        {"running task", TLocalWorldPrey::huntingTaskDataMessage(1, Running),
         QByteArray::fromHex("bb 01 04 2d00 01 5802 2300 03 00000000")},
        {"prices", TLocalWorldPrey::preyPricesMessage(),
         QByteArray::fromHex("e9 dc050000 01 05 d0070000 b80b0000 01 01")},
        {"wildcards", TLocalWorldPrey::resourceBalanceMessage(10, 3), QByteArray::fromHex("ee 0a 0300000000000000")},
        {"time left", TLocalWorldPrey::preyTimeLeftMessage(1, 90), QByteArray::fromHex("e7 01 5a00")},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Case.message.toHex().toStdString(), Case.expected.toHex().toStdString()) << Case.what;
    }

    // Client messages name their fields; a cut or overlong one is refused.
    EXPECT_EQ(TLocalWorldPrey::describeClientMessage(QByteArray::fromHex("eb 01 02 04")),
              QStringLiteral("prey action slot 1 action 2 index 4"));
    EXPECT_EQ(TLocalWorldPrey::describeClientMessage(QByteArray::fromHex("ba 00 03 01 2300")),
              QStringLiteral("hunting task action slot 0 action 3 big 1 race 35"));
    for (const char* Bad : {"eb 01", "eb 01 04 2300 00", "eb 00 05 03", "eb 00 06", "ba 00 03 01", "ba 00 00 00"})
    {
        EXPECT_THROW(TLocalWorldPrey::describeClientMessage(QByteArray::fromHex(Bad)), std::runtime_error) << Bad;
    }
}

class LocalWorldPrey : public testing::Test, protected norva::test::TLocalWorldClientLink
{
protected:
    void SetUp() override
    {
        norva::cyclopedia::storeStaticContentInformation(
            norva::cyclopedia::parseStaticData(norva::test::assetgen::makeStaticData()));
    }
    void TearDown() override { norva::cyclopedia::storeStaticContentInformation({}); }

    // Signs in with the client's prey handler on the pipeline's queue, as a session wires it, and
    // waits for the last task slot; the character has BankGold in the bank.
    void enterWorld(uint64_t BankGold = 1000)
    {
        norva::test::TLocalWorldDescription description;
        description.worldName = norva::test::LocalWorldName;
        norva::test::TLocalWorldCharacterDefinition Character;
        Character.name = QStringLiteral("Mira Stonehand");
        Character.id = description.playerCreatureId;
        Character.level = description.map.playerLevel;
        Character.vocation = description.map.playerVocation;
        Character.bankGold = BankGold;
        description.characters = {Character};
        pServer = std::make_unique<norva::test::TListeningLocalWorldServer>(description);
        QObject::connect(pServer.get(), &norva::test::TLocalWorldServer::logLine,
                         [this](const QString& Line) { worldLines.append(Line); });
        buildPipeline();
        using Queue = norva::protocol::TProtocolMessageQueue;
        using Handler = norva::prey::TPreyProtocolMessageHandler;
        Handler* pHandler = handler.get();
        QObject::connect(queue.get(), &Queue::receivedPreyDataMessage, pHandler, &Handler::handlePreyDataMessage);
        QObject::connect(queue.get(), &Queue::receivedPreyTimeLeftMessage, pHandler,
                         &Handler::handlePreyTimeLeftMessage);
        QObject::connect(queue.get(), &Queue::receivedPreyPricesMessage, pHandler, &Handler::handlePreyPricesMessage);
        QObject::connect(queue.get(), &Queue::receivedResourceBalanceMessage, pHandler,
                         &Handler::handleResourceBalanceMessage);
        QObject::connect(queue.get(), &Queue::receivedShowMessageDialogMessage, pHandler,
                         &Handler::handleShowMessageDialogMessage);
        QObject::connect(queue.get(), &Queue::receivedPreyHuntingTaskDataMessage, pHandler,
                         &Handler::handlePreyHuntingTaskDataMessage);
        QObject::connect(queue.get(), &Queue::receivedPreyHuntingTaskBaseDataMessage, pHandler,
                         &Handler::handlePreyHuntingTaskBaseDataMessage);
        QObject::connect(pHandler, &Handler::sendPreyAction, queue.get(), &Queue::sendPreyAction);
        QObject::connect(pHandler, &Handler::sendPreyHuntingTaskAction, queue.get(), &Queue::sendPreyHuntingTaskAction);
        QObject::connect(pHandler, &Handler::requestShowMessageDialog,
                         [this](const QString& Text) { serverTexts.append(Text); });
        ASSERT_TRUE(signIn(*pServer, QStringLiteral("Mira Stonehand")));
        ASSERT_TRUE(norva::test::waitWithEvents(
            [this] { return task(2).getState() == norva::prey::PREY_HUNTING_TASK_STATE_LOCKED; }))
            << output();
    }

    const norva::prey::TPreyData& prey(int Id) const { return *preyStorage->getPreyData().at(Id); }
    const norva::prey::TPreyHuntingTaskData& task(int Id) const { return *taskStorage->getHuntingTaskData().at(Id); }
    bool wait(const std::function<bool()>& Condition) { return norva::test::waitWithEvents(Condition); }
    std::string output() const { return worldLines.join('\n').toStdString(); }

    std::shared_ptr<norva::prey::TPreyStorage> preyStorage = std::make_shared<norva::prey::TPreyStorage>();
    std::shared_ptr<norva::prey::TPreyHuntingTaskStorage> taskStorage =
        std::make_shared<norva::prey::TPreyHuntingTaskStorage>();
    std::shared_ptr<norva::prey::TPreyProtocolMessageHandler> handler =
        std::make_shared<norva::prey::TPreyProtocolMessageHandler>(preyStorage, taskStorage, nullptr);
    std::unique_ptr<norva::test::TListeningLocalWorldServer> pServer;
    QStringList worldLines;
    QStringList serverTexts;
};

TEST_F(LocalWorldPrey, EnteringBringsThreePreySlotsTheBalancesAndThreeHuntingTasks)
{
    const qint64 Entered = QDateTime::currentSecsSinceEpoch();
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    EXPECT_TRUE(preyStorage->allSlotsReceived());
    EXPECT_EQ(prey(0).getState(), norva::prey::PREY_STATE_ACTIVE);
    EXPECT_EQ(prey(0).getMonsterInformation().name, QStringLiteral("Slime"));
    EXPECT_EQ(prey(0).getBonusType(), norva::prey::PREY_BONUS_XP_BONUS);
    EXPECT_EQ(prey(0).getBonusValue(), 40);
    EXPECT_EQ(prey(0).getBonusGrade(), 5);
    EXPECT_EQ(prey(0).getTimeLeft(), 3600);
    EXPECT_GE(prey(0).getFreeListRerollTime(), quint32(Entered + 1200));
    ASSERT_EQ(prey(1).getMonsterList().size(), 3u);
    EXPECT_EQ(prey(1).getState(), norva::prey::PREY_STATE_GRID_SELECTION);
    EXPECT_EQ(prey(1).getMonsterList()[0].name, QStringLiteral("Cave Troll"));
    EXPECT_EQ(prey(1).getFreeListRerollTime(), 0u);
    EXPECT_EQ(prey(2).getState(), norva::prey::PREY_STATE_LOCKED);
    EXPECT_EQ(prey(2).getUnlockOption(), norva::prey::PREY_ONLOCK_OPTION_STORE);

    EXPECT_EQ(preyStorage->getListRerollPrice(), int(TLocalWorldPrey::ListRerollPrice));
    EXPECT_EQ(preyStorage->getChoosePreyPrice(), TLocalWorldPrey::ChoosePreyPrice);
    EXPECT_EQ(taskStorage->getCancelHuntingTaskPrice(), int(TLocalWorldPrey::TaskCancelPrice));
    EXPECT_EQ(taskStorage->getRaceSelectionPrice(), TLocalWorldPrey::TaskRaceSelectionPrice);
    EXPECT_EQ(preyStorage->getPreyWildcardAmount(), int(TLocalWorldPrey::StartWildcards));
    EXPECT_EQ(taskStorage->getTokensAmount(), int(TLocalWorldPrey::StartTokens));
    EXPECT_TRUE(preyStorage->isBonusRerollPossible());
    EXPECT_TRUE(preyStorage->isChoosePreyPossible());

    // The races to choose from, named from the static data; the active prey's race is marked.
    const auto Offered = task(0).getRaces();
    ASSERT_EQ(Offered.size(), 3u);
    EXPECT_EQ(Offered[0].name, QStringLiteral("Cave Troll"));
    EXPECT_TRUE(Offered[1].isPreySelected);
    EXPECT_FALSE(Offered[0].isPreySelected);
    EXPECT_TRUE(Offered[2].bigHuntAmountUnlocked);
    // The running bandit hunt with the easy rows of the base data's rewards.
    EXPECT_EQ(task(1).getState(), norva::prey::PREY_HUNTING_TASK_STATE_RUNNING);
    EXPECT_EQ(task(1).getAmountToHunt(), 200);
    EXPECT_EQ(task(1).getAmountHunted(), 35);
    EXPECT_EQ(task(1).getRewardRating(), 3);
    EXPECT_EQ(task(1).getRaces()[0].rewardsByRating.at(3).smallHuntReward, 40);
    EXPECT_EQ(task(1).getRaces()[0].rewardsByRating.at(3).bigHuntKills, 600);
    EXPECT_EQ(prey(0).getHuntingTaskRaces(), norva::prey::TMonsterRaceSet({TLocalWorldPrey::Bandit}));
    EXPECT_EQ(task(2).getUnlockOption(), norva::prey::PREY_ONLOCK_OPTION_PREMIUM_OR_STORE);

    EXPECT_TRUE(worldLines.contains(QStringLiteral(
        "prey: sent prey data slot 1 state 3 monsters cave troll, slime, bandit free reroll 0 extend 0")))
        << output();
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join('\n').toStdString();
}

TEST_F(LocalWorldPrey, PreyAndHuntingTaskRequestsAreAnsweredAndLogged)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    // A list reroll brings the next list; a choice from it makes the slot active.
    handler->sendListReroll(1);
    ASSERT_TRUE(wait([this] { return prey(1).getMonsterList().at(0).name == QStringLiteral("Slime"); })) << output();
    EXPECT_NE(prey(1).getFreeListRerollTime(), 0u);
    // The next one is no longer free: its 1,500 gold are more than the character has.
    handler->sendListReroll(1);
    ASSERT_TRUE(wait([this] { return serverTexts.size() == 1; })) << output();
    EXPECT_EQ(serverTexts.takeFirst(),
              QStringLiteral("You do not have enough gold: the list reroll costs 1,500 gold, you have 1,250 gold."));
    EXPECT_EQ(prey(1).getMonsterList().at(0).name, QStringLiteral("Slime"));
    handler->sendSelectMonsterFromList(1, 2);
    ASSERT_TRUE(wait([this] { return prey(1).getState() == norva::prey::PREY_STATE_ACTIVE; })) << output();
    EXPECT_EQ(prey(1).getMonsterInformation().name, QStringLiteral("Cave Troll"));
    EXPECT_EQ(prey(1).getTimeLeft(), TLocalWorldPrey::PreyDuration);

    // A bonus reroll costs a wildcard; after two the bestiary's five are out of reach.
    handler->sendBonusReroll(0);
    ASSERT_TRUE(wait([this] { return preyStorage->getPreyWildcardAmount() == 5; })) << output();
    EXPECT_EQ(prey(0).getBonusType(), norva::prey::PREY_BONUS_IMPROVED_LOOT);
    handler->sendBonusReroll(0);
    ASSERT_TRUE(wait([this] { return preyStorage->getPreyWildcardAmount() == 4; })) << output();
    EXPECT_EQ(prey(0).getBonusType(), norva::prey::PREY_BONUS_DAMAGE_BOOST);
    handler->sendFreezeAndShowBestiaryMonsters(0);
    ASSERT_TRUE(wait([this] { return !serverTexts.isEmpty(); })) << output();
    EXPECT_EQ(serverTexts, QStringList({"You do not have enough prey wildcards."}));
    EXPECT_EQ(prey(0).getState(), norva::prey::PREY_STATE_ACTIVE);

    handler->sendSetAutoPreyExtendType(0, norva::prey::PREY_LOCK_PREY);
    ASSERT_TRUE(wait([this] { return prey(0).getAutomaticExtendType() == norva::prey::PREY_LOCK_PREY; })) << output();

    // A task on the bandit with the big amount, which it has unlocked.
    handler->sendHuntingTaskStart(0, TLocalWorldPrey::Bandit, true);
    ASSERT_TRUE(wait([this] { return task(0).getState() == norva::prey::PREY_HUNTING_TASK_STATE_RUNNING; }))
        << output();
    EXPECT_TRUE(task(0).isBigHuntAmountSelected());
    EXPECT_EQ(task(0).getAmountToHunt(), 600);
    // The unfinished task pays nothing; cancelling it costs more gold than the character has.
    handler->sendHuntingTaskClaimReward(1);
    ASSERT_TRUE(wait([this] { return serverTexts.size() == 2; })) << output();
    handler->sendHuntingTaskCancel(1);
    ASSERT_TRUE(wait([this] { return serverTexts.size() == 3; })) << output();
    EXPECT_EQ(serverTexts.last(), QStringLiteral("You do not have enough gold: cancelling the hunting task costs "
                                                 "3,000 gold, you have 1,250 gold."));
    EXPECT_EQ(task(1).getState(), norva::prey::PREY_HUNTING_TASK_STATE_RUNNING);
    EXPECT_EQ(taskStorage->getTokensAmount(), int(TLocalWorldPrey::StartTokens));

    for (const char* Line :
         {"prey: received prey action slot 1 action 0", "prey: received prey action slot 1 action 2 index 2",
          "prey: received prey action slot 0 action 1", "prey: received prey action slot 0 action 3",
          "prey: received prey action slot 0 action 5 extend 2",
          "prey: received hunting task action slot 0 action 3 big 1 race 45",
          "prey: received hunting task action slot 1 action 5", "prey: sent resource balance 10: 4",
          "prey: sent message dialog 21: The hunting task is not finished yet."})
    {
        EXPECT_TRUE(worldLines.contains(QString::fromLatin1(Line))) << Line << "\n" << output();
    }
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join('\n').toStdString();
}

// The prey dialog's balance requests for the wildcards and the tokens are answered with the
// character's balances, which the client's storages take.
TEST_F(LocalWorldPrey, TheWildcardsAndTokensBalancesAreAnsweredOnRequest)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    // A bonus reroll spends a wildcard, so that the answer differs from what entering sent.
    handler->sendBonusReroll(0);
    ASSERT_TRUE(wait([this] { return preyStorage->getPreyWildcardAmount() == int(TLocalWorldPrey::StartWildcards) - 1; }))
        << output();
    worldLines.clear();
    for (const auto Kind : {norva::protobuf::protocol::RESOURCE_PREY_WILDCARDS,
                            norva::protobuf::protocol::RESOURCE_PREY_HUNTING_TASK_TOKENS})
    {
        norva::protobuf::protocol::GameclientMessageRequestResourceBalance Request;
        Request.set_resource_type(Kind);
        queue->sendRequestResourceBalance(Request);
    }
    const QStringList Answers{
        QStringLiteral("prey: sent resource balance 10: %1").arg(TLocalWorldPrey::StartWildcards - 1),
        QStringLiteral("prey: sent resource balance 50: %1").arg(TLocalWorldPrey::StartTokens)};
    ASSERT_TRUE(wait([&] { return worldLines.filter(QStringLiteral("prey: sent resource balance")) == Answers; }))
        << output();
    EXPECT_EQ(preyStorage->getPreyWildcardAmount(), int(TLocalWorldPrey::StartWildcards) - 1);
    EXPECT_EQ(taskStorage->getTokensAmount(), int(TLocalWorldPrey::StartTokens));
}

// The free reroll's wait runs from when it started, across sign-ins: the character that signs in
// again is sent what is left of it, not the whole wait.
TEST_F(LocalWorldPrey, TheFreeRerollWaitRunsOnAcrossSignIns)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    QElapsedTimer SinceEntry;
    SinceEntry.start();
    const QString First = QStringLiteral("prey: sent prey data slot 0 state 2 monster slime bonus 2 value 40 grade 5 "
                                         "time left 3600 free reroll %1 extend 0");
    ASSERT_TRUE(worldLines.contains(First.arg(1200))) << output();
    queue->sendQuitGame(norva::protobuf::protocol::GameclientMessageQuitGame());
    ASSERT_TRUE(wait([this] { return pServer->countCharactersInWorld() == 0; })) << output();
    // More than a second of the wait has passed before the character is back.
    ASSERT_TRUE(wait([&SinceEntry] { return SinceEntry.elapsed() > 1000; }));
    worldLines.clear();
    norva::test::TLocalWorldClientLink Again;
    Again.buildPipeline();
    ASSERT_TRUE(Again.signIn(*pServer, QStringLiteral("Mira Stonehand")));
    ASSERT_TRUE(wait([this] { return !worldLines.filter(QStringLiteral("prey: sent prey data slot 0 ")).isEmpty(); }))
        << output();
    // What is left is the whole wait less the time since the first entry (give or take the second
    // the wait began before it), in whole seconds.
    const qint64 AtLeast = 1200 - (SinceEntry.elapsed() + 999) / 1000 - 1;
    const QStringList Sent = worldLines.filter(QStringLiteral("prey: sent prey data slot 0 "));
    ASSERT_EQ(Sent.size(), 1) << output();
    const QRegularExpressionMatch Wait = QRegularExpression(QStringLiteral("free reroll (\\d+) ")).match(Sent.front());
    ASSERT_TRUE(Wait.hasMatch()) << Sent.front().toStdString();
    EXPECT_GE(Wait.captured(1).toLongLong(), AtLeast) << Sent.front().toStdString();
    EXPECT_LT(Wait.captured(1).toLongLong(), 1200) << Sent.front().toStdString();
}

TEST_F(LocalWorldPrey, CancellingAHuntingTaskTakesItsPriceFromTheCarriedGoldThenTheBank)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld(5000));
    ASSERT_EQ(task(1).getState(), norva::prey::PREY_HUNTING_TASK_STATE_RUNNING);
    handler->sendHuntingTaskCancel(1);
    ASSERT_TRUE(wait([this] { return task(1).getState() == norva::prey::PREY_HUNTING_TASK_STATE_SELECTION_GRID; }))
        << output();
    EXPECT_TRUE(serverTexts.isEmpty()) << serverTexts.join('\n').toStdString();
    // 250 carried and 2,750 of the bank's 5,000.
    EXPECT_TRUE(worldLines.contains(QStringLiteral("prey: sent resource balance 0: 2250"))) << output();
    EXPECT_TRUE(worldLines.contains(QStringLiteral("prey: sent resource balance 1: 0"))) << output();
}

} // namespace
