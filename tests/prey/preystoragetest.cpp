// The prey slots and hunting-task slots as the storages keep them: state changes that clear a slot
// first, change signals only on change, the pending slots, free reroll times and the wildcards.
#include "preytestsupport.h"

#include "prey/preydata.h"
#include "prey/preyhuntingtaskdata.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preystorage.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using namespace norva::prey;
using norva::cyclopedia::EMonsterDifficulty;

// Records the names of a prey slot's signals in the order they come.
QStringList* recordSlotSignals(TPreyData& Data, QObject& Context)
{
    auto* pNames = new QStringList;
    QObject::connect(&Context, &QObject::destroyed, [pNames]() { delete pNames; });
    const auto record = [&Data, &Context, pNames](auto Signal, const char* Name)
    { QObject::connect(&Data, Signal, &Context, [pNames, Name]() { pNames->append(QString::fromLatin1(Name)); }); };
    record(&TPreyData::stateChanged, "state");
    record(&TPreyData::unlockOptionChanged, "unlock");
    record(&TPreyData::timeLeftChanged, "timeLeft");
    record(&TPreyData::timeUntilFreeListRerollChanged, "reroll");
    record(&TPreyData::automaticExtendTypeChanged, "extend");
    record(&TPreyData::bonusChanged, "bonus");
    record(&TPreyData::monsterInformationChanged, "monster");
    record(&TPreyData::monsterListChanged, "list");
    record(&TPreyData::monsterRaceListChanged, "races");
    record(&TPreyData::huntingTaskRacesChanged, "huntingTaskRaces");
    return pNames;
}

TPreyMonsterInfo monster(const char* Name)
{
    return TPreyMonsterInfo{QString::fromLatin1(Name), nullptr};
}

class PreyStorageTest : public ::testing::Test
{
protected:
    TPreyData& slot(TPreyId Id) { return *m_Storage.getPreyData().at(Id); }

    TPreyStorage m_Storage{std::make_shared<norva::test::TPreyTestClock>(norva::test::PreyTestNow)};
    QObject m_Context;
};

TEST_F(PreyStorageTest, AFreshStorageHoldsThreeInactiveSlotsUntilEachHasBeenUpdated)
{
    const auto Slots = m_Storage.getPreyData();
    ASSERT_EQ(Slots.size(), 3u);
    for (TPreyId Id = 0; Id < 3; ++Id)
    {
        SCOPED_TRACE(int(Id));
        const TPreyData& Data = *Slots[Id];
        EXPECT_EQ(Data.getPreyId(), Id);
        EXPECT_EQ(Data.getState(), PREY_STATE_INACTIVE);
        EXPECT_EQ(Data.getUnlockOption(), PREY_ONLOCK_OPTION_NONE);
        EXPECT_EQ(Data.getBonusType(), PREY_BONUS_NONE);
        EXPECT_TRUE(Data.getMonsterList().empty());
        EXPECT_TRUE(Data.getMonsterRaceList().empty());
        EXPECT_EQ(Data.getAutomaticExtendType(), PREY_NOT_EXTENDING);
    }
    // The slot objects stay the same for the whole session.
    EXPECT_EQ(m_Storage.getPreyData()[1], Slots[1]);

    // An id past the slots changes nothing, the pending set included.
    QStringList* pNames = recordSlotSignals(slot(0), m_Context);
    m_Storage.setLocked(3, PREY_ONLOCK_OPTION_STORE);
    m_Storage.setTimeLeft(3, 10);
    m_Storage.markSlotReceived(3);
    EXPECT_TRUE(pNames->isEmpty());

    m_Storage.setInactive(0);
    m_Storage.setGridSelection(2, {monster("rat")});
    EXPECT_FALSE(m_Storage.allSlotsReceived());
    m_Storage.setLocked(1, PREY_ONLOCK_OPTION_NONE);
    EXPECT_TRUE(m_Storage.allSlotsReceived());
    m_Storage.setInactive(1);
    EXPECT_TRUE(m_Storage.allSlotsReceived());
}

TEST_F(PreyStorageTest, StateSettersClearTheSlotFirstAndSignalOnlyChanges)
{
    QStringList* pNames = recordSlotSignals(slot(1), m_Context);

    // Locked without an unlock option is inactive, which the slot already is.
    m_Storage.setLocked(1, PREY_ONLOCK_OPTION_NONE);
    EXPECT_EQ(*pNames, QStringList());
    m_Storage.setLocked(1, PREY_ONLOCK_OPTION_STORE);
    EXPECT_EQ(*pNames, QStringList({"unlock", "state"}));
    EXPECT_EQ(slot(1).getState(), PREY_STATE_LOCKED);

    // The active prey: the unlock option goes in the reset, then bonus and monster are set.
    pNames->clear();
    m_Storage.setActive(1, PREY_BONUS_XP_BONUS, 40, 7, monster("Demon"));
    EXPECT_EQ(*pNames, QStringList({"unlock", "bonus", "monster", "state"}));
    EXPECT_EQ(slot(1).getUnlockOption(), PREY_ONLOCK_OPTION_NONE);
    EXPECT_EQ(slot(1).getBonusValue(), 40);
    EXPECT_EQ(slot(1).getBonusGrade(), 7);

    // The same prey again: bonus and monster are cleared and set back, so each signals twice.
    m_Storage.setTimeLeft(1, 600);
    pNames->clear();
    m_Storage.setActive(1, PREY_BONUS_XP_BONUS, 40, 7, monster("Demon"));
    EXPECT_EQ(*pNames, QStringList({"bonus", "monster", "timeLeft", "bonus", "monster"}));
    EXPECT_EQ(slot(1).getTimeLeft(), 0);

    // Active without a bonus is inactive and drops the monster.
    pNames->clear();
    m_Storage.setActive(1, PREY_BONUS_NONE, 40, 7, monster("Demon"));
    EXPECT_EQ(*pNames, QStringList({"bonus", "monster", "state"}));
    EXPECT_EQ(slot(1).getState(), PREY_STATE_INACTIVE);
    EXPECT_EQ(slot(1).getMonsterInformation(), TPreyMonsterInfo());

    // Selections with nothing to choose from, or a change of monster without a bonus, are inactive.
    pNames->clear();
    m_Storage.setGridSelection(1, {});
    m_Storage.setBestiarySelection(1, {});
    m_Storage.setGridSelectionChangeMonster(1, PREY_BONUS_NONE, 1, 1, {monster("Rat")});
    m_Storage.setBestiarySelectionChangeMonster(1, PREY_BONUS_DAMAGE_BOOST, 1, 1, {});
    EXPECT_EQ(*pNames, QStringList());
    EXPECT_EQ(slot(1).getState(), PREY_STATE_INACTIVE);

    m_Storage.setBestiarySelectionChangeMonster(1, PREY_BONUS_DAMAGE_BOOST, 5, 2, {35, 12});
    EXPECT_EQ(*pNames, QStringList({"bonus", "races", "state"}));
    EXPECT_EQ(slot(1).getState(), PREY_STATE_BESTIARY_SELECTION_CHANGE_MONSTER);
    EXPECT_EQ(slot(1).getMonsterRaceList(), TMonsterRaceList({35, 12}));

    // The grid replaces the race list; the same grid twice is cleared and set back.
    pNames->clear();
    m_Storage.setGridSelection(1, {monster("Rat"), monster("Cave Rat")});
    m_Storage.setGridSelection(1, {monster("Rat"), monster("Cave Rat")});
    EXPECT_EQ(*pNames, QStringList({"bonus", "races", "list", "state", "list", "list"}));
    EXPECT_EQ(slot(1).getMonsterList().size(), 2u);
}

TEST_F(PreyStorageTest, FreeRerollTimesArePointsInTimeAndZeroMeansFreeNow)
{
    const struct
    {
        qint64 seconds;
        quint32 stored;
    } Cases[] = {{-5, 0}, {0, 0}, {60, quint32(norva::test::PreyTestNow + 60)}};
    TPreyHuntingTaskStorage Tasks(std::make_shared<norva::test::TPreyTestClock>(norva::test::PreyTestNow));
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.seconds);
        m_Storage.setTimeUntilFreeListReroll(2, Case.seconds);
        Tasks.setTimeUntilFreeListReroll(2, Case.seconds);
        EXPECT_EQ(slot(2).getFreeListRerollTime(), Case.stored);
        EXPECT_EQ(Tasks.getHuntingTaskData()[2]->getFreeListRerollTime(), Case.stored);
    }
    // A point past 32 bits is cut to them.
    m_Storage.setTimeUntilFreeListReroll(0, 0x100000000LL);
    EXPECT_EQ(slot(0).getFreeListRerollTime(), quint32(norva::test::PreyTestNow));

    // The same point again does not signal; a state change keeps it.
    QSignalSpy Spy(&slot(2), &TPreyData::timeUntilFreeListRerollChanged);
    m_Storage.setTimeUntilFreeListReroll(2, 60);
    m_Storage.setInactive(2);
    EXPECT_EQ(Spy.count(), 0);
    EXPECT_EQ(slot(2).getFreeListRerollTime(), quint32(norva::test::PreyTestNow + 60));
}

TEST_F(PreyStorageTest, WildcardsDecideWhatIsPossibleAndSignalInOrder)
{
    QStringList Names;
    const auto record = [this, &Names](auto Signal, const char* Name) {
        QObject::connect(&m_Storage, Signal, &m_Context, [&Names, Name]() { Names.append(QString::fromLatin1(Name)); });
    };
    record(&TPreyStorage::listRerollPriceChanged, "list");
    record(&TPreyStorage::bonusRerollPriceChanged, "bonus");
    record(&TPreyStorage::bonusRerollPossibleChanged, "bonusPossible");
    record(&TPreyStorage::choosePreyPriceChanged, "choose");
    record(&TPreyStorage::choosePreyPossibleChanged, "choosePossible");
    record(&TPreyStorage::preyWildcardAmountChanged, "wildcards");

    m_Storage.setPreyWildcardAmount(3);
    m_Storage.setBonusRerollPrice(3);
    m_Storage.setChoosePreyPrice(4);
    m_Storage.setListRerollPrice(900);
    EXPECT_EQ(Names, QStringList({"wildcards", "bonusPossible", "choosePossible", "bonus", "bonusPossible", "choose",
                                  "choosePossible", "list"}));
    EXPECT_TRUE(m_Storage.isBonusRerollPossible());
    EXPECT_FALSE(m_Storage.isChoosePreyPossible());

    Names.clear();
    m_Storage.setPreyWildcardAmount(3);
    m_Storage.setBonusRerollPrice(3);
    m_Storage.setListRerollPrice(900);
    EXPECT_EQ(Names, QStringList());

    // Both are compared as unsigned numbers: a negative price is out of reach.
    m_Storage.setBonusRerollPrice(-1);
    EXPECT_FALSE(m_Storage.isBonusRerollPossible());
    m_Storage.setPreyWildcardAmount(-1);
    EXPECT_TRUE(m_Storage.isBonusRerollPossible());
    EXPECT_TRUE(m_Storage.isChoosePreyPossible());
}

TEST_F(PreyStorageTest, ActivePreyRacesAreFoundByNameAndHuntedRacesReachEverySlot)
{
    const norva::test::TPreyMonsterTable Table({{35, "demon"}, {12, "rat"}, {99, "rat"}});
    m_Storage.setActive(0, PREY_BONUS_XP_BONUS, 1, 1, monster("Rat"));
    m_Storage.setActive(1, PREY_BONUS_XP_BONUS, 1, 1, monster("Unknown Beast"));
    m_Storage.setGridSelection(2, {monster("Demon")});
    // The first race of the name, ignoring case; a name the table lacks gives 0.
    EXPECT_EQ(m_Storage.getActivePreyRaces(), TMonsterRaceSet({12, 0}));

    QSignalSpy Spy0(&slot(0), &TPreyData::huntingTaskRacesChanged);
    QSignalSpy Spy2(&slot(2), &TPreyData::huntingTaskRacesChanged);
    m_Storage.setHuntingTaskRaces({35, 12});
    m_Storage.setHuntingTaskRaces({12, 35});
    EXPECT_EQ(Spy0.count(), 1);
    EXPECT_EQ(Spy2.count(), 1);
    EXPECT_EQ(slot(1).getHuntingTaskRaces(), TMonsterRaceSet({12, 35}));
    // A set of the same size with another race is a change.
    m_Storage.setHuntingTaskRaces({12, 36});
    EXPECT_EQ(Spy0.count(), 2);
}

class PreyHuntingTaskStorageTest : public ::testing::Test
{
protected:
    TPreyHuntingTaskData& slot(TPreyHuntingTaskID Id) { return *m_Storage.getHuntingTaskData().at(Id); }

    TPreyHuntingTaskStorage m_Storage{std::make_shared<norva::test::TPreyTestClock>(norva::test::PreyTestNow)};
};

TPreyHuntingTaskRaceInfo race(norva::cyclopedia::TMonsterRaceID RaceId)
{
    TPreyHuntingTaskRaceInfo Race;
    Race.raceId = RaceId;
    return Race;
}

TEST_F(PreyHuntingTaskStorageTest, StateSettersResetTheSlotAndAlwaysSignal)
{
    ASSERT_EQ(m_Storage.getHuntingTaskData().size(), 3u);
    EXPECT_EQ(slot(0).getState(), PREY_HUNTING_TASK_STATE_EXHAUSTED);
    EXPECT_EQ(slot(0).getUnlockOption(), PREY_ONLOCK_OPTION_NONE);
    QSignalSpy Spy(&slot(1), &TPreyHuntingTaskData::preyHuntingTaskChanged);

    m_Storage.setRunning(1, race(35), true, 400, 120, 4, false);
    EXPECT_EQ(slot(1).getState(), PREY_HUNTING_TASK_STATE_RUNNING);
    ASSERT_EQ(slot(1).getRaces().size(), 1u);
    EXPECT_EQ(slot(1).getRaces()[0].raceId, 35);
    EXPECT_TRUE(slot(1).isBigHuntAmountSelected());
    EXPECT_EQ(slot(1).getAmountToHunt(), 400);
    EXPECT_EQ(slot(1).getAmountHunted(), 120);
    EXPECT_EQ(slot(1).getRewardRating(), 4);

    m_Storage.setRunning(1, race(35), true, 400, 400, 4, true);
    EXPECT_EQ(slot(1).getState(), PREY_HUNTING_TASK_STATE_FINISHED);

    // A selection clears what the running task held.
    m_Storage.setSelection(1, {race(1), race(2), race(3)}, false);
    EXPECT_EQ(slot(1).getState(), PREY_HUNTING_TASK_STATE_SELECTION_ALL);
    EXPECT_EQ(slot(1).getRaces().size(), 3u);
    EXPECT_FALSE(slot(1).isBigHuntAmountSelected());
    EXPECT_EQ(slot(1).getAmountToHunt(), 0);
    EXPECT_EQ(slot(1).getRewardRating(), 0);

    m_Storage.setLocked(1, PREY_ONLOCK_OPTION_PREMIUM_OR_STORE);
    EXPECT_EQ(slot(1).getState(), PREY_HUNTING_TASK_STATE_LOCKED);
    EXPECT_TRUE(slot(1).getRaces().empty());
    m_Storage.setExhausted(1);
    m_Storage.setExhausted(1);
    EXPECT_EQ(slot(1).getUnlockOption(), PREY_ONLOCK_OPTION_NONE);
    EXPECT_EQ(Spy.count(), 6);

    m_Storage.setExhausted(3);
    EXPECT_EQ(Spy.count(), 6);
}

TEST_F(PreyHuntingTaskStorageTest, DifficultiesAndRewardsAnswerUnknownRacesWithDefaults)
{
    m_Storage.setRaceDifficulties({{35, norva::cyclopedia::MonsterDifficultyHard}});
    EXPECT_EQ(m_Storage.getRaceDifficulty(35), norva::cyclopedia::MonsterDifficultyHard);
    EXPECT_EQ(m_Storage.getRaceDifficulty(36), norva::cyclopedia::MonsterDifficultyUnknown);

    TPreyHuntingTaskReward First{norva::cyclopedia::MonsterDifficultyHard, 2, 100, 10, 300, 40};
    TPreyHuntingTaskReward Later{norva::cyclopedia::MonsterDifficultyHard, 2, 150, 15, 450, 60};
    m_Storage.setRewardTable({First, {norva::cyclopedia::MonsterDifficultyEasy, 2, 1, 1, 1, 1}, Later});
    EXPECT_EQ(m_Storage.getReward(norva::cyclopedia::MonsterDifficultyHard, 2), Later);
    EXPECT_EQ(m_Storage.getReward(norva::cyclopedia::MonsterDifficultyUnknown, 2), TPreyHuntingTaskReward());
    EXPECT_EQ(TPreyHuntingTaskReward().difficulty, EMonsterDifficulty(6));
}

TEST_F(PreyHuntingTaskStorageTest, PricesAlwaysSignalTokensOnlyOnChange)
{
    QSignalSpy Prices(&m_Storage, &TPreyHuntingTaskStorage::pricesChanged);
    QSignalSpy Tokens(&m_Storage, &TPreyHuntingTaskStorage::preyHuntingTaskTokensAmountChanged);
    m_Storage.setPrices(4, 6, 5, 7);
    m_Storage.setPrices(4, 6, 5, 7);
    m_Storage.setTokensAmount(20);
    m_Storage.setTokensAmount(20);
    EXPECT_EQ(Prices.count(), 2);
    EXPECT_EQ(Tokens.count(), 1);
    EXPECT_EQ(m_Storage.getGoldRerollPrice(), 4);
    EXPECT_EQ(m_Storage.getRaceSelectionPrice(), 6);
    EXPECT_EQ(m_Storage.getCancelHuntingTaskPrice(), 5);
    EXPECT_EQ(m_Storage.getRerollRewardPrice(), 7);
    EXPECT_EQ(m_Storage.getTokensAmount(), 20);
}

TEST_F(PreyHuntingTaskStorageTest, RunningRacesAndActivePreyMarks)
{
    m_Storage.setRunning(0, race(35), false, 100, 0, 1, false);
    m_Storage.setRunning(1, race(12), false, 100, 100, 1, true);
    m_Storage.setSelection(2, {race(35), race(7)}, true);
    // A finished task no longer counts.
    EXPECT_EQ(m_Storage.getRunningTaskRaces(), TMonsterRaceSet({35}));

    QSignalSpy Spy0(&slot(0), &TPreyHuntingTaskData::preyHuntingTaskChanged);
    QSignalSpy Spy2(&slot(2), &TPreyHuntingTaskData::preyHuntingTaskChanged);
    m_Storage.markActivePreyRaces({35});
    const auto Offered = slot(2).getRaces();
    EXPECT_TRUE(Offered[0].isPreySelected);
    EXPECT_FALSE(Offered[1].isPreySelected);
    EXPECT_TRUE(slot(0).getRaces()[0].isPreySelected);
    m_Storage.markActivePreyRaces({35});
    EXPECT_EQ(Spy0.count(), 2);
    EXPECT_EQ(Spy2.count(), 2);
    m_Storage.markActivePreyRaces({});
    EXPECT_FALSE(slot(2).getRaces()[0].isPreySelected);
}

} // namespace
