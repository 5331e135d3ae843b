// The prey protocol handler between the server's messages and the two prey storages, the client
// messages of every prey and hunting-task request, and the game actions that become requests.
#include "preytestsupport.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "input/actions/gameactionpreysystem.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "prey/preydata.h"
#include "prey/preygameactionhandler.h"
#include "prey/preyhuntingtaskdata.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preyprotocolmessagehandler.h"
#include "prey/preystorage.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{

namespace pb = norva::protobuf::protocol;
namespace GameActionType = norva::input::GameActionType;
using namespace norva::prey;

// "slot 2 action 0 index - race - extend -": every field of a prey action, "-" where absent.
QString describePreyAction(const pb::GameclientMessagePreyAction& Message)
{
    const auto field = [](bool Present, qint64 Value)
    { return Present ? QString::number(Value) : QStringLiteral("-"); };
    return QStringLiteral("slot %1 action %2 index %3 race %4 extend %5")
        .arg(field(Message.has_slot(), Message.slot()), field(Message.has_prey_action(), Message.prey_action()),
             field(Message.has_monster_index(), Message.monster_index()),
             field(Message.has_race_id(), Message.race_id()),
             field(Message.has_auto_extend_type(), Message.auto_extend_type()));
}

QString describeTaskAction(const pb::GameclientMessagePreyHuntingTaskAction& Message)
{
    const auto field = [](bool Present, qint64 Value)
    { return Present ? QString::number(Value) : QStringLiteral("-"); };
    return QStringLiteral("task slot %1 action %2 big %3 race %4")
        .arg(field(Message.has_slot_id(), Message.slot_id()), field(Message.has_action(), Message.action()),
             field(Message.has_big_hunt_amount(), Message.big_hunt_amount()),
             field(Message.has_race_id(), Message.race_id()));
}

pb::GameserverMessagePreyData preyData(std::uint32_t Slot, int State)
{
    pb::GameserverMessagePreyData Message;
    Message.set_slot_id(Slot);
    // Through the reflection-free path that stores values outside the enumeration as they are.
    Message.set_state(static_cast<pb::PREY_STATE>(State));
    Message.set_auto_extend_type(pb::PREY_AUTO_EXTEND_TYPE(0));
    return Message;
}

pb::NameAndOutfit nameAndOutfit(const char* Name, std::uint32_t OutfitId)
{
    pb::NameAndOutfit Monster;
    Monster.set_name(Name);
    if (OutfitId != 0)
    {
        Monster.mutable_outfit()->set_outfit_type_id(OutfitId);
    }
    return Monster;
}

pb::GameserverMessagePreyHuntingTaskData taskData(std::uint32_t Slot, int State,
                                                  std::initializer_list<std::pair<std::uint32_t, bool>> Races)
{
    pb::GameserverMessagePreyHuntingTaskData Message;
    Message.set_slot_id(Slot);
    Message.set_state(static_cast<pb::PREY_HUNTING_TASK_STATE>(State));
    for (const auto& [RaceId, Unlocked] : Races)
    {
        pb::PreyHuntingTaskRaceAndUnlockState* pRace = Message.add_races();
        pRace->set_race_id(RaceId);
        pRace->set_big_hunt_amount_unlocked(Unlocked);
    }
    return Message;
}

void addReward(pb::GameserverMessagePreyHuntingTaskBaseData& Message, int Difficulty, std::uint32_t Rating,
               std::uint32_t SmallKills, std::uint32_t SmallReward)
{
    pb::PreyHuntingTaskDifficultyRewardRating* pRow = Message.add_reward_ratings();
    pRow->set_difficulty(static_cast<pb::MONSTER_DIFFICULTY>(Difficulty));
    pRow->set_reward_rating(Rating);
    pRow->mutable_small_amount()->set_amount(SmallKills);
    pRow->mutable_small_amount()->set_reward(SmallReward);
    pRow->mutable_big_amount()->set_amount(SmallKills * 3);
    pRow->mutable_big_amount()->set_reward(SmallReward * 4);
}

class PreyProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    PreyProtocolMessageHandlerTest()
    {
        QObject::connect(&m_Handler, &TPreyProtocolMessageHandler::sendPreyAction,
                         [this](const pb::GameclientMessagePreyAction& Message)
                         { m_Sent << describePreyAction(Message); });
        QObject::connect(&m_Handler, &TPreyProtocolMessageHandler::sendPreyHuntingTaskAction,
                         [this](const pb::GameclientMessagePreyHuntingTaskAction& Message)
                         { m_Sent << describeTaskAction(Message); });
    }

    TPreyData& preySlot(TPreyId Id) { return *m_pPrey->getPreyData().at(Id); }
    TPreyHuntingTaskData& taskSlot(TPreyHuntingTaskID Id) { return *m_pTasks->getHuntingTaskData().at(Id); }

    std::shared_ptr<norva::test::TPreyTestClock> m_pClock =
        std::make_shared<norva::test::TPreyTestClock>(norva::test::PreyTestNow);
    std::shared_ptr<TPreyStorage> m_pPrey = std::make_shared<TPreyStorage>(m_pClock);
    std::shared_ptr<TPreyHuntingTaskStorage> m_pTasks = std::make_shared<TPreyHuntingTaskStorage>(m_pClock);
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> m_pFactory =
        std::make_shared<norva::appearances::TAppearanceInstanceFactory>(
            std::make_shared<norva::appearances::TAppearancesManager>());
    TPreyProtocolMessageHandler m_Handler{m_pPrey, m_pTasks, m_pFactory};
    QStringList m_Sent;
};

TEST_F(PreyProtocolMessageHandlerTest, PreyDataSetsTheSlotByItsState)
{
    // A bestiary selection: race ids keep their low 16 bits, in the server's order.
    pb::GameserverMessagePreyData Bestiary = preyData(1, 5);
    Bestiary.add_race_ids(70000);
    Bestiary.add_race_ids(12);
    Bestiary.set_free_list_reroll_time(90);
    Bestiary.set_auto_extend_type(pb::PREY_AUTO_EXTEND_TYPE(2));
    m_Handler.handlePreyDataMessage(Bestiary);
    EXPECT_EQ(preySlot(1).getState(), PREY_STATE_BESTIARY_SELECTION);
    EXPECT_EQ(preySlot(1).getMonsterRaceList(), TMonsterRaceList({4464, 12}));
    EXPECT_EQ(preySlot(1).getFreeListRerollTime(), quint32(norva::test::PreyTestNow + 90));
    EXPECT_EQ(preySlot(1).getAutomaticExtendType(), PREY_LOCK_PREY);

    // An active prey: its monster's words capitalised, the bonus, the time left.
    pb::GameserverMessagePreyData Active = preyData(0, 2);
    *Active.add_monsters() = nameAndOutfit("rotworm queen", 0);
    Active.set_bonus_type(pb::PREY_BONUS(2));
    Active.set_bonus_value(70000 + 25);
    Active.set_bonus_grade(3);
    Active.set_time_left(7200);
    m_Handler.handlePreyDataMessage(Active);
    EXPECT_EQ(preySlot(0).getState(), PREY_STATE_ACTIVE);
    EXPECT_EQ(preySlot(0).getMonsterInformation().name, QStringLiteral("Rotworm Queen"));
    EXPECT_EQ(preySlot(0).getBonusType(), PREY_BONUS_XP_BONUS);
    EXPECT_EQ(preySlot(0).getBonusValue(), 4489);
    EXPECT_EQ(preySlot(0).getBonusGrade(), 3);
    EXPECT_EQ(preySlot(0).getTimeLeft(), 7200);

    // An active prey without its monster shows an empty one.
    pb::GameserverMessagePreyData Empty = preyData(0, 2);
    Empty.set_bonus_type(pb::PREY_BONUS(0));
    m_Handler.handlePreyDataMessage(Empty);
    EXPECT_EQ(preySlot(0).getState(), PREY_STATE_ACTIVE);
    EXPECT_EQ(preySlot(0).getMonsterInformation(), TPreyMonsterInfo());

    // A grid with a change of monster; a locked slot with its unlock option.
    pb::GameserverMessagePreyData Grid = preyData(2, 4);
    Grid.set_bonus_type(pb::PREY_BONUS(1));
    *Grid.add_monsters() = nameAndOutfit("rat", 0);
    *Grid.add_monsters() = nameAndOutfit("cave rat", 0);
    m_Handler.handlePreyDataMessage(Grid);
    EXPECT_EQ(preySlot(2).getState(), PREY_STATE_GRID_SELECTION_CHANGE_MONSTER);
    ASSERT_EQ(preySlot(2).getMonsterList().size(), 2u);
    EXPECT_EQ(preySlot(2).getMonsterList()[1].name, QStringLiteral("Cave Rat"));
    EXPECT_TRUE(m_pPrey->allSlotsReceived());

    // A slot number past 8 bits is no slot: it does not wrap onto slot 1.
    pb::GameserverMessagePreyData Wrapping = preyData(257, 1);
    m_Handler.handlePreyDataMessage(Wrapping);
    EXPECT_EQ(preySlot(1).getState(), PREY_STATE_BESTIARY_SELECTION);

    pb::GameserverMessagePreyData Locked = preyData(2, 0);
    Locked.set_unlock_option(pb::PREY_ONLOCK_OPTION(1));
    m_Handler.handlePreyDataMessage(Locked);
    EXPECT_EQ(preySlot(2).getState(), PREY_STATE_LOCKED);
    EXPECT_EQ(preySlot(2).getUnlockOption(), PREY_ONLOCK_OPTION_STORE);
}

TEST_F(PreyProtocolMessageHandlerTest, EveryActiveMessageMakesANewOutfitSoTheMonsterSignalsEachTime)
{
    pb::GameserverMessagePreyData Active = preyData(0, 2);
    *Active.add_monsters() = nameAndOutfit("dragon", 34);
    Active.set_bonus_type(pb::PREY_BONUS(3));
    m_Handler.handlePreyDataMessage(Active);
    const auto pFirst = preySlot(0).getMonsterInformation().outfit;
    ASSERT_TRUE(pFirst);

    QSignalSpy Monster(&preySlot(0), &TPreyData::monsterInformationChanged);
    QSignalSpy Bonus(&preySlot(0), &TPreyData::bonusChanged);
    m_Handler.handlePreyDataMessage(Active);
    EXPECT_EQ(Monster.count(), 2);
    EXPECT_EQ(Bonus.count(), 2);
    EXPECT_NE(preySlot(0).getMonsterInformation().outfit, pFirst);
}

TEST_F(PreyProtocolMessageHandlerTest, InvalidEnumerationsThrowBeforeAnythingChanges)
{
    QSignalSpy State(&preySlot(1), &TPreyData::stateChanged);
    const auto expectThrow = [](const std::function<void()>& Call, const std::string& Text, bool Runtime)
    {
        try
        {
            Call();
            ADD_FAILURE() << "no exception";
        }
        catch (const std::invalid_argument& Error)
        {
            EXPECT_FALSE(Runtime);
            EXPECT_EQ(std::string(Error.what()), Text);
        }
        catch (const std::runtime_error& Error)
        {
            EXPECT_TRUE(Runtime);
            EXPECT_EQ(std::string(Error.what()), Text);
        }
    };

    pb::GameserverMessagePreyData BadExtend = preyData(1, 3);
    *BadExtend.add_monsters() = nameAndOutfit("rat", 0);
    BadExtend.set_auto_extend_type(pb::PREY_AUTO_EXTEND_TYPE(3));
    expectThrow([&] { m_Handler.handlePreyDataMessage(BadExtend); }, "Invalid enum value", false);
    expectThrow([&] { m_Handler.handlePreyDataMessage(preyData(1, 7)); }, "Invalid enum value", false);
    pb::GameserverMessagePreyData BadBonus = preyData(1, 2);
    BadBonus.set_bonus_type(pb::PREY_BONUS(4));
    expectThrow([&] { m_Handler.handlePreyDataMessage(BadBonus); }, "Invalid enum value", false);
    pb::GameserverMessagePreyData BadUnlock = preyData(1, 0);
    BadUnlock.set_unlock_option(pb::PREY_ONLOCK_OPTION(2));
    expectThrow([&] { m_Handler.handlePreyDataMessage(BadUnlock); }, "Invalid enum value", false);
    EXPECT_EQ(State.count(), 0);
    EXPECT_EQ(preySlot(1).getState(), PREY_STATE_INACTIVE);
    EXPECT_FALSE(m_pPrey->allSlotsReceived());

    // An extension type outside 0 to 2 is not sent.
    expectThrow([&] { m_Handler.sendSetAutoPreyExtendType(0, EPreyAutomaticExtendType(3)); }, "Invalid enum value",
                false);
    EXPECT_TRUE(m_Sent.isEmpty());

    // A bad difficulty in the race list stores nothing; in the reward table it keeps the races.
    pb::GameserverMessagePreyHuntingTaskBaseData Base;
    pb::PreyHuntingTaskRaceAndDifficulty* pRace = Base.add_races();
    pRace->set_race_id(35);
    pRace->set_difficulty(pb::MONSTER_DIFFICULTY(6));
    expectThrow([&] { m_Handler.handlePreyHuntingTaskBaseDataMessage(Base); }, "unhandled enum value", true);
    EXPECT_EQ(m_pTasks->getRaceDifficulty(35), norva::cyclopedia::MonsterDifficultyUnknown);
    pRace->set_difficulty(pb::MONSTER_DIFFICULTY(4));
    addReward(Base, 4, 1, 10, 1);
    m_Handler.handlePreyHuntingTaskBaseDataMessage(Base);
    addReward(Base, 9, 2, 20, 2);
    pRace->set_difficulty(pb::MONSTER_DIFFICULTY(5));
    expectThrow([&] { m_Handler.handlePreyHuntingTaskBaseDataMessage(Base); }, "unhandled enum value", true);
    EXPECT_EQ(m_pTasks->getRaceDifficulty(35), norva::cyclopedia::MonsterDifficultyChallenging);
    EXPECT_EQ(m_pTasks->getReward(norva::cyclopedia::MonsterDifficultyHard, 1).smallHuntKills, 10);
}

TEST_F(PreyProtocolMessageHandlerTest, PricesBalancesAndServerTexts)
{
    pb::GameserverMessagePreyPrices Prices;
    Prices.set_list_reroll_price(1);
    Prices.set_bonus_reroll_price(2);
    Prices.set_select_monster_price(3);
    Prices.set_hunting_task_list_reroll_price(4);
    Prices.set_hunting_task_cancel_price(5);
    Prices.set_hunting_task_race_selection_price(6);
    Prices.set_hunting_task_reward_reroll_price(7);
    m_Handler.handlePreyPricesMessage(Prices);
    EXPECT_EQ(m_pPrey->getListRerollPrice(), 1);
    EXPECT_EQ(m_pPrey->getBonusRerollPrice(), 2);
    EXPECT_EQ(m_pPrey->getChoosePreyPrice(), 3);
    EXPECT_EQ(m_pTasks->getGoldRerollPrice(), 4);
    EXPECT_EQ(m_pTasks->getRaceSelectionPrice(), 6);
    EXPECT_EQ(m_pTasks->getCancelHuntingTaskPrice(), 5);
    EXPECT_EQ(m_pTasks->getRerollRewardPrice(), 7);

    QSignalSpy Wildcards(m_pPrey.get(), &TPreyStorage::preyWildcardAmountChanged);
    QSignalSpy BonusPossible(m_pPrey.get(), &TPreyStorage::bonusRerollPossibleChanged);
    QSignalSpy ChoosePossible(m_pPrey.get(), &TPreyStorage::choosePreyPossibleChanged);
    const auto balance = [this](int Type, std::uint64_t Amount)
    {
        pb::GameserverMessageResourceBalance Message;
        Message.set_resource_type(static_cast<pb::RESOURCE>(Type));
        Message.set_balance(Amount);
        m_Handler.handleResourceBalanceMessage(Message);
    };
    balance(10, 5);
    EXPECT_EQ(m_pPrey->getPreyWildcardAmount(), 5);
    EXPECT_EQ(Wildcards.count(), 1);
    EXPECT_EQ(BonusPossible.count(), 1);
    EXPECT_EQ(ChoosePossible.count(), 1);
    // The low 32 bits count.
    balance(50, 0x100000000ULL + 17);
    EXPECT_EQ(m_pTasks->getTokensAmount(), 17);
    balance(0, 9);
    balance(70, 9);
    EXPECT_EQ(m_pPrey->getPreyWildcardAmount(), 5);
    EXPECT_EQ(m_pTasks->getTokensAmount(), 17);
    EXPECT_EQ(Wildcards.count(), 1);

    QSignalSpy Texts(&m_Handler, &TPreyProtocolMessageHandler::requestShowMessageDialog);
    for (const int Type : {20, 21, 22, 1})
    {
        pb::GameserverMessageShowMessageDialog Message;
        Message.set_dialog_type(static_cast<pb::MESSAGE_DIALOG_TYPE>(Type));
        Message.set_message("Für <b>%1</b>: " + std::to_string(Type));
        m_Handler.handleShowMessageDialogMessage(Message);
    }
    ASSERT_EQ(Texts.count(), 2);
    EXPECT_EQ(Texts.at(0).at(0).toString(), QStringLiteral("Für <b>%1</b>: 20"));
    EXPECT_EQ(Texts.at(1).at(0).toString(), QStringLiteral("Für <b>%1</b>: 21"));
}

TEST_F(PreyProtocolMessageHandlerTest, TaskRacesCarryNamesDifficultiesAndRewardsOfTheirTime)
{
    const norva::test::TPreyMonsterTable Table({{35, "demon"}, {12, "cave rat"}});

    // Before any base data: every difficulty unknown, all rewards the default row.
    pb::GameserverMessagePreyHuntingTaskData Grid = taskData(2, 2, {{35, true}, {12, false}});
    Grid.set_free_list_reroll_time(30);
    m_Handler.handlePreyHuntingTaskDataMessage(Grid);
    EXPECT_EQ(taskSlot(2).getState(), PREY_HUNTING_TASK_STATE_SELECTION_GRID);
    EXPECT_EQ(taskSlot(2).getFreeListRerollTime(), quint32(norva::test::PreyTestNow + 30));
    auto Races = taskSlot(2).getRaces();
    ASSERT_EQ(Races.size(), 2u);
    EXPECT_EQ(Races[0].name, QStringLiteral("Demon"));
    EXPECT_EQ(Races[1].name, QStringLiteral("Cave Rat"));
    EXPECT_TRUE(Races[0].bigHuntAmountUnlocked);
    ASSERT_EQ(Races[0].rewardsByRating.size(), 5u);
    for (const auto& [Rating, Reward] : Races[0].rewardsByRating)
    {
        EXPECT_EQ(Reward, TPreyHuntingTaskReward()) << int(Rating);
    }

    // Base data: the first difficulty of a race counts, the later of two equal reward rows.
    pb::GameserverMessagePreyHuntingTaskBaseData Base;
    for (const auto& [RaceId, Difficulty] : {std::pair{35, 4}, std::pair{35, 1}, std::pair{12, 1}})
    {
        pb::PreyHuntingTaskRaceAndDifficulty* pRace = Base.add_races();
        pRace->set_race_id(RaceId);
        pRace->set_difficulty(static_cast<pb::MONSTER_DIFFICULTY>(Difficulty));
    }
    addReward(Base, 4, 3, 100, 10);
    addReward(Base, 4, 3, 200, 20);
    Base.add_reward_ratings()->set_difficulty(pb::MONSTER_DIFFICULTY(4));
    m_Handler.handlePreyHuntingTaskBaseDataMessage(Base);
    EXPECT_EQ(m_pTasks->getRaceDifficulty(35), norva::cyclopedia::MonsterDifficultyHard);
    // The races of an earlier message keep the rewards they were given.
    EXPECT_EQ(taskSlot(2).getRaces()[0].rewardsByRating.at(3), TPreyHuntingTaskReward());

    pb::GameserverMessagePreyHuntingTaskData Running = taskData(0, 4, {{35, false}});
    Running.set_big_hunt_amount_selected(true);
    Running.set_amount_to_hunt(600);
    Running.set_amount_hunted(70000);
    Running.set_reward_rating(3);
    m_Handler.handlePreyHuntingTaskDataMessage(Running);
    EXPECT_EQ(taskSlot(0).getState(), PREY_HUNTING_TASK_STATE_RUNNING);
    EXPECT_EQ(taskSlot(0).getAmountToHunt(), 600);
    EXPECT_EQ(taskSlot(0).getAmountHunted(), 4464);
    const TPreyHuntingTaskReward Reward = taskSlot(0).getRaces()[0].rewardsByRating.at(3);
    EXPECT_EQ(Reward.smallHuntKills, 200);
    EXPECT_EQ(Reward.bigHuntReward, 80);
    // A row without its amounts counts 0 and 0.
    EXPECT_EQ(taskSlot(0).getRaces()[0].rewardsByRating.at(1).difficulty, norva::cyclopedia::MonsterDifficultyUnknown);
    const TPreyHuntingTaskReward Bare = m_pTasks->getReward(norva::cyclopedia::MonsterDifficultyHard, 0);
    EXPECT_EQ(Bare.difficulty, norva::cyclopedia::MonsterDifficultyHard);
    EXPECT_EQ(Bare.smallHuntKills + Bare.smallHuntReward + Bare.bigHuntKills + Bare.bigHuntReward, 0);

    // A finished task whose message carried no race holds the default race record.
    m_Handler.handlePreyHuntingTaskDataMessage(taskData(1, 5, {}));
    EXPECT_EQ(taskSlot(1).getState(), PREY_HUNTING_TASK_STATE_FINISHED);
    ASSERT_EQ(taskSlot(1).getRaces().size(), 1u);
    EXPECT_EQ(taskSlot(1).getRaces()[0], TPreyHuntingTaskRaceInfo());

    // A state outside the range changes no slot but still sets the reroll time.
    pb::GameserverMessagePreyHuntingTaskData Odd = taskData(1, 9, {});
    Odd.set_free_list_reroll_time(5);
    m_Handler.handlePreyHuntingTaskDataMessage(Odd);
    EXPECT_EQ(taskSlot(1).getState(), PREY_HUNTING_TASK_STATE_FINISHED);
    EXPECT_EQ(taskSlot(1).getFreeListRerollTime(), quint32(norva::test::PreyTestNow + 5));
}

TEST_F(PreyProtocolMessageHandlerTest, ActivePreyAndRunningTasksMarkEachOther)
{
    const norva::test::TPreyMonsterTable Table({{35, "demon"}, {12, "rat"}});
    m_Handler.handlePreyHuntingTaskDataMessage(taskData(0, 4, {{12, false}}));
    m_Handler.handlePreyHuntingTaskDataMessage(taskData(1, 3, {{35, false}, {12, true}}));
    EXPECT_EQ(preySlot(2).getHuntingTaskRaces(), TMonsterRaceSet({12}));
    EXPECT_FALSE(taskSlot(1).getRaces()[0].isPreySelected);

    pb::GameserverMessagePreyData Active = preyData(2, 2);
    *Active.add_monsters() = nameAndOutfit("DEMON", 0);
    Active.set_bonus_type(pb::PREY_BONUS(0));
    m_Handler.handlePreyDataMessage(Active);
    EXPECT_TRUE(taskSlot(1).getRaces()[0].isPreySelected);
    EXPECT_FALSE(taskSlot(1).getRaces()[1].isPreySelected);
    EXPECT_FALSE(taskSlot(0).getRaces()[0].isPreySelected);

    // The task ends: the prey slots learn it.
    m_Handler.handlePreyHuntingTaskDataMessage(taskData(0, 1, {}));
    EXPECT_TRUE(preySlot(0).getHuntingTaskRaces().empty());
}

TEST_F(PreyProtocolMessageHandlerTest, RequestsCarryExactlyTheirFields)
{
    m_Handler.sendListReroll(2);
    m_Handler.sendBonusReroll(1);
    m_Handler.sendSelectMonsterFromList(0, 8);
    m_Handler.sendFreezeAndShowBestiaryMonsters(1);
    m_Handler.sendSelectBestiaryMonster(2, 35);
    m_Handler.sendSetAutoPreyExtendType(0, PREY_AUTO_BONUS_REROLL);
    m_Handler.sendHuntingTaskListReroll(1);
    m_Handler.sendHuntingTaskEnableRaceSelection(2);
    m_Handler.sendHuntingTaskStart(0, 35, true);
    m_Handler.sendHuntingTaskCancel(1);
    m_Handler.sendHuntingTaskRewardReroll(2);
    m_Handler.sendHuntingTaskClaimReward(0);
    EXPECT_EQ(m_Sent, QStringList({
                          "slot 2 action 0 index - race - extend -",
                          "slot 1 action 1 index - race - extend -",
                          "slot 0 action 2 index 8 race - extend -",
                          "slot 1 action 3 index - race - extend -",
                          "slot 2 action 4 index - race 35 extend -",
                          "slot 0 action 5 index - race - extend 1",
                          "task slot 1 action 0 big - race -",
                          "task slot 2 action 2 big - race -",
                          "task slot 0 action 3 big 1 race 35",
                          "task slot 1 action 4 big - race -",
                          "task slot 2 action 1 big - race -",
                          "task slot 0 action 5 big - race -",
                      }));
}

TEST_F(PreyProtocolMessageHandlerTest, TheGameActionHandlerForwardsThePreyActions)
{
    TPreyGameActionHandler Actions(std::shared_ptr<TPreyProtocolMessageHandler>(&m_Handler, [](auto*) {}));
    using namespace norva::input;
    Actions.handleGameAction(std::make_shared<TGameActionPreySystem>(GameActionType::PreyListReroll, 2));
    Actions.handleGameAction(std::make_shared<TGameActionSelectPreyMonsterFromList>(1, 4));
    Actions.handleGameAction(std::make_shared<TGameActionPreySystem>(GameActionType::PreyBonusReroll, 0));
    Actions.handleGameAction(std::make_shared<TGameActionChangeAutoPreyExtendType>(1, 2));
    Actions.handleGameAction(std::make_shared<TGameActionPreySystem>(GameActionType::PreyChooseFromBestiary, 2));
    Actions.handleGameAction(std::make_shared<TGameActionSelectPreyMonsterFromBestiary>(0, 70));
    // Nothing for no action, another type, or an extension type the protocol lacks.
    Actions.handleGameAction(nullptr);
    Actions.handleGameAction(std::make_shared<TGameActionSimple>(GameActionType::OpenPreyDialog));
    Actions.handleGameAction(std::make_shared<TGameActionChangeAutoPreyExtendType>(1, 7));
    EXPECT_EQ(m_Sent, QStringList({
                          "slot 2 action 0 index - race - extend -",
                          "slot 1 action 2 index 4 race - extend -",
                          "slot 0 action 1 index - race - extend -",
                          "slot 1 action 5 index - race - extend 2",
                          "slot 2 action 3 index - race - extend -",
                          "slot 0 action 4 index - race 70 extend -",
                      }));
}

} // namespace
