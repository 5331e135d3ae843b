// The prey slot view and the hunting-task slot view over real prey storages: state flags, bonus
// texts and stars, time texts and ratios, the proposed monsters' replacement, the bestiary and race
// lists' order and filters, and the requests and game actions of the player's clicks.
#include "support/englishtexts.h"
#include "support/graphicsresource.h"

#include "cyclopedia/staticdata.h"
#include "input/actions/gameactionopenstore.h"
#include "input/actions/gameactionpreysystem.h"
#include "prey/preydata.h"
#include "prey/preyhuntingtaskdata.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preystorage.h"
#include "prey/ui/listrerollentryinfo.h"
#include "prey/ui/preybestiaryselectionmodel.h"
#include "prey/ui/preyhuntingtaskracemodel.h"
#include "prey/ui/preyrenderinfo.h"
#include "prey/ui/singlepreyhuntingtaskcontroller.h"
#include "shared/timeformatting.h"

#include <QImage>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

// A namespace of its own: the area's test files compile as one unit.
namespace norva::test::preyslotviews
{

using norva::prey::TPreyRenderInfo;
using norva::prey::TSinglePreyHuntingTaskController;
using namespace norva::prey;

enum : norva::cyclopedia::TMonsterRaceID
{
    DragonRace = 21,
    AmazonRace = 22,
    CyclopsRace = 23,
    OrcRace = 24,
    OrcShamanRace = 25,
    UnknownRace = 99,
};

// The monster names the bestiary lists take their names from.
void storePreyMonsterNames()
{
    norva::cyclopedia::TStaticContentInformation Information;
    const std::vector<std::pair<norva::cyclopedia::TMonsterRaceID, const char*>> Names = {
        {DragonRace, "dragon"},
        {AmazonRace, "amazon"},
        {CyclopsRace, "Cyclops"},
        {OrcRace, "orc"},
        {OrcShamanRace, "Orc shaman"}};
    for (const auto& [Race, Name] : Names)
    {
        norva::cyclopedia::TStaticMonster Monster;
        Monster.RaceId = Race;
        Monster.Name = QString::fromLatin1(Name);
        Information.Monsters.push_back(Monster);
    }
    norva::cyclopedia::storeStaticContentInformation(std::move(Information));
}

// Every row of a model as "value of role A|value of role B".
std::vector<std::string> preyModelRows(const QAbstractItemModel& Model, int FirstRole, int SecondRole)
{
    std::vector<std::string> Rows;
    for (int Row = 0; Row < Model.rowCount(); ++Row)
    {
        const QModelIndex Index = Model.index(Row, 0);
        Rows.push_back((Index.data(FirstRole).toString() + "|" + Index.data(SecondRole).toString()).toStdString());
    }
    return Rows;
}

std::vector<std::shared_ptr<norva::input::IGameAction>> publishedActions(const QSignalSpy& Spy)
{
    std::vector<std::shared_ptr<norva::input::IGameAction>> Actions;
    for (const auto& Arguments : Spy)
    {
        Actions.push_back(Arguments.front().value<std::shared_ptr<norva::input::IGameAction>>());
    }
    return Actions;
}

class PreyRenderInfoTest : public ::testing::Test
{
protected:
    PreyRenderInfoTest() { storePreyMonsterNames(); }

    // The view of slot 1, which keeps its own id in every request.
    std::shared_ptr<TPreyData> slotData() const { return m_Storage.getPreyData().at(1); }

    TEnglishTexts m_Texts;
    TPreyStorage m_Storage;
    TPreyRenderInfo m_View{slotData()};
};

TEST_F(PreyRenderInfoTest, EmptySlotDataIsRefused)
{
    try
    {
        TPreyRenderInfo View(nullptr);
        FAIL() << "constructed";
    }
    catch (const std::invalid_argument& Error)
    {
        EXPECT_STREQ(Error.what(), "PreyRenderInfo created without PreyData");
    }
}

TEST_F(PreyRenderInfoTest, StateFlagsFollowTheSlotState)
{
    const TPreyMonsterList Grid = {{QStringLiteral("Rat"), nullptr}};
    const TMonsterRaceList Races = {OrcRace};
    struct TCase
    {
        const char* Name;
        std::function<void(TPreyStorage&)> Set;
        int State;
        // locked, inactive, active, selecting, grid, bestiary
        std::array<bool, 6> Flags;
        TPreyRenderInfo::EQmlPreyUnlockOption Unlock;
    };
    const std::vector<TCase> Cases = {
        {"locked for the store",
         [](TPreyStorage& S) { S.setLocked(1, PREY_ONLOCK_OPTION_STORE); },
         0,
         {true, false, false, false, false, false},
         TPreyRenderInfo::UNLOCK_OPTION_STORE},
        {"locked for premium",
         [](TPreyStorage& S) { S.setLocked(1, PREY_ONLOCK_OPTION_PREMIUM_OR_STORE); },
         0,
         {true, false, false, false, false, false},
         TPreyRenderInfo::UNLOCK_OPTION_PREMIUM_OR_STORE},
        {"inactive",
         [](TPreyStorage& S) { S.setInactive(1); },
         1,
         {false, true, false, false, false, false},
         TPreyRenderInfo::UNLOCK_OPTION_NONE},
        {"active",
         [](TPreyStorage& S) {
             S.setActive(1, PREY_BONUS_XP_BONUS, 20, 2, {QStringLiteral("Orc"), nullptr});
         },
         2,
         {false, false, true, false, false, false},
         TPreyRenderInfo::UNLOCK_OPTION_NONE},
        {"grid",
         [&Grid](TPreyStorage& S) { S.setGridSelection(1, Grid); },
         3,
         {false, true, false, true, true, false},
         TPreyRenderInfo::UNLOCK_OPTION_NONE},
        {"grid changing the monster",
         [&Grid](TPreyStorage& S) { S.setGridSelectionChangeMonster(1, PREY_BONUS_DAMAGE_BOOST, 5, 1, Grid); },
         4,
         {false, false, false, true, true, false},
         TPreyRenderInfo::UNLOCK_OPTION_NONE},
        {"bestiary",
         [&Races](TPreyStorage& S) { S.setBestiarySelection(1, Races); },
         5,
         {false, true, false, true, false, true},
         TPreyRenderInfo::UNLOCK_OPTION_NONE},
        {"bestiary changing the monster",
         [&Races](TPreyStorage& S) { S.setBestiarySelectionChangeMonster(1, PREY_BONUS_DAMAGE_BOOST, 5, 1, Races); },
         6,
         {false, false, false, true, false, true},
         TPreyRenderInfo::UNLOCK_OPTION_NONE},
    };
    for (const TCase& Case : Cases)
    {
        const int StateBefore = int(slotData()->getState());
        QSignalSpy StateChanged(&m_View, &TPreyRenderInfo::stateChanged);
        Case.Set(m_Storage);
        ASSERT_EQ(int(slotData()->getState()), Case.State) << Case.Name;
        const std::array<bool, 6> Flags = {m_View.isLocked(),        m_View.isInactive(),
                                           m_View.isActive(),        m_View.isSelecting(),
                                           m_View.isGridSelecting(), m_View.isBestiarySelecting()};
        EXPECT_EQ(Flags, Case.Flags) << Case.Name;
        EXPECT_EQ(m_View.getUnlockOption(), Case.Unlock) << Case.Name;
        EXPECT_EQ(StateChanged.count(), StateBefore != Case.State ? 1 : 0) << Case.Name;
        // Through QML's property system too.
        EXPECT_EQ(m_View.property("isSelecting").toBool(), Case.Flags[3]) << Case.Name;
    }
}

TEST_F(PreyRenderInfoTest, BonusTextsStarsAndIcons)
{
    // Every icon the view names is a picture of the program's resource.
    const norva::test::TGraphicsResource Graphics;
    ASSERT_TRUE(Graphics.isRegistered());
    const auto drawn = [](const QString& Path) { return !QImage(QLatin1Char(':') + Path).isNull(); };
    // A fresh slot has no bonus.
    EXPECT_EQ(m_View.getBonusValueText(), QStringLiteral("+??%"));
    EXPECT_EQ(m_View.getBonusIcon(), QStringLiteral("/images/prey-bonus-none.png"));
    EXPECT_EQ(m_View.getBonusIconSmall(), QStringLiteral("/images/prey-bonus-none-small.png"));
    EXPECT_TRUE(drawn(m_View.getBonusIcon()));
    EXPECT_TRUE(drawn(m_View.getBonusIconSmall()));
    EXPECT_EQ(m_View.getBonusTypeText(), qtTrId("prey_bonus_type_name_none"));
    EXPECT_EQ(m_View.getPreyDescription(), qtTrId("prey_bonus_description_name_none"));
    EXPECT_EQ(m_View.getBonusGradeText(), QString(10, QChar(0x2606)));
    EXPECT_EQ(m_View.getMaximumBonusGrade(), 10u);

    struct TCase
    {
        EPreyBonusType Type;
        quint16 Value;
        quint8 Grade;
        const char* Icon;
        const char* TypeId;
        const char* DescriptionId;
        int Stars;
    };
    const std::vector<TCase> Cases = {
        {PREY_BONUS_DAMAGE_BOOST, 7, 3, "damage-boost", "prey_bonus_type_damage_boost",
         "prey_bonus_description_damage_boost", 3},
        {PREY_BONUS_DAMAGE_REDUCTION, 25, 10, "damage-reduction", "prey_bonus_type_damage_reduction",
         "prey_bonus_description_damage_reduction", 10},
        {PREY_BONUS_XP_BONUS, 40, 12, "improved-xp", "prey_bonus_type_bonus_xp", "prey_bonus_description_bonus_xp", 10},
        {PREY_BONUS_IMPROVED_LOOT, 13, 0, "improved-loot", "prey_bonus_type_improved_loot",
         "prey_bonus_description_improved_loot", 0},
    };
    for (const TCase& Case : Cases)
    {
        QSignalSpy BonusChanged(&m_View, &TPreyRenderInfo::bonusChanged);
        m_Storage.setActive(1, Case.Type, Case.Value, Case.Grade, {QStringLiteral("Orc"), nullptr});
        EXPECT_GE(BonusChanged.count(), 1) << Case.Icon;
        EXPECT_EQ(m_View.getBonusValueText(), QStringLiteral("+%1%").arg(Case.Value)) << Case.Icon;
        EXPECT_EQ(m_View.getBonusIcon(), QStringLiteral("/images/prey-bonus-%1.png").arg(Case.Icon));
        EXPECT_EQ(m_View.getBonusIconSmall(), QStringLiteral("/images/prey-bonus-%1-small.png").arg(Case.Icon));
        EXPECT_TRUE(drawn(m_View.getBonusIcon())) << Case.Icon;
        EXPECT_TRUE(drawn(m_View.getBonusIconSmall())) << Case.Icon;
        EXPECT_EQ(m_View.getBonusTypeText(), qtTrId(Case.TypeId)) << Case.Icon;
        EXPECT_EQ(m_View.getPreyDescription(), qtTrId(Case.DescriptionId).arg(Case.Value)) << Case.Icon;
        EXPECT_TRUE(m_View.getPreyDescription().contains(QString::number(Case.Value))) << Case.Icon;
        EXPECT_EQ(m_View.getBonusGrade(), uint(Case.Grade));
        EXPECT_EQ(m_View.getBonusGradeText(),
                  QString(Case.Stars, QChar(0x2605)) + QString(10 - Case.Stars, QChar(0x2606)))
            << Case.Icon;
        EXPECT_EQ(m_View.getMonsterName(), QStringLiteral("Orc"));
    }
    // A monster without an outfit shows none.
    EXPECT_EQ(m_View.getMonsterOutfitId(), 0u);
    EXPECT_EQ(m_View.getMonsterHeadColor(), QColor(Qt::black));
    EXPECT_FALSE(m_View.getMonsterFirstAddOn());
}

TEST_F(PreyRenderInfoTest, TimeLeftAndFreeListRerollTexts)
{
    m_Storage.setActive(1, PREY_BONUS_XP_BONUS, 20, 2, {QStringLiteral("Orc"), nullptr});
    QSignalSpy TimeLeftChanged(&m_View, &TPreyRenderInfo::timeLeftChanged);
    const std::vector<std::tuple<qint64, QString, double>> TimeLeftCases = {
        {59, qtTrId("time_less_than_one_minute"), 59 / 7200.0},
        {0, QString(), 0.0},
        {-3, QString(), -3 / 7200.0},
        {3600, QStringLiteral("01:00"), 0.5},
        {7200, QStringLiteral("02:00"), 1.0},
        {60, QStringLiteral("00:01"), 60 / 7200.0},
    };
    for (const auto& [Seconds, Text, Progress] : TimeLeftCases)
    {
        m_Storage.setTimeLeft(1, Seconds);
        EXPECT_EQ(m_View.getTimeLeft(), Text) << Seconds;
        EXPECT_DOUBLE_EQ(m_View.getTimeLeftProgress(), Progress) << Seconds;
    }
    EXPECT_EQ(TimeLeftChanged.count(), int(TimeLeftCases.size()));

    // A free reroll ten hours away is half of the longest wait; the clock may tick once meanwhile.
    QSignalSpy RerollChanged(&m_View, &TPreyRenderInfo::timeUntilFreeListRerollChanged);
    m_Storage.setTimeUntilFreeListReroll(1, 36000);
    EXPECT_EQ(RerollChanged.count(), 1);
    EXPECT_FALSE(m_View.hasFreeListReroll());
    EXPECT_NEAR(m_View.getTimeToFreeListRerollProgress(), 0.5, 2 / 72000.0);
    EXPECT_NE(m_View.getTimeToFreeListReroll(), ::shared::formatPreyRerollCountdown(0));

    m_Storage.setTimeUntilFreeListReroll(1, 0);
    EXPECT_TRUE(m_View.hasFreeListReroll());
    EXPECT_DOUBLE_EQ(m_View.getTimeToFreeListRerollProgress(), 0.0);
    EXPECT_EQ(m_View.getTimeToFreeListReroll(), ::shared::formatPreyRerollCountdown(0));
}

TEST_F(PreyRenderInfoTest, AutomaticExtensionTexts)
{
    const std::vector<std::tuple<EPreyAutomaticExtendType, TPreyRenderInfo::EQMLPreyAutomaticExtendType, QString>>
        Cases = {
            {PREY_AUTO_BONUS_REROLL, TPreyRenderInfo::BONUS_REROLL,
             qtTrId("prey_auto_reroll") + ": " + qtTrId("enabled")},
            {PREY_LOCK_PREY, TPreyRenderInfo::LOCK_PREY, qtTrId("prey_lock_prey") + ": " + qtTrId("enabled")},
            {PREY_NOT_EXTENDING, TPreyRenderInfo::NOT_EXTENDING,
             qtTrId("prey_auto_extend") + ": " + qtTrId("disabled")},
        };
    for (const auto& [Type, QmlType, Text] : Cases)
    {
        QSignalSpy Changed(&m_View, &TPreyRenderInfo::automaticExtendTypeChanged);
        m_Storage.setAutomaticExtendType(1, Type);
        EXPECT_EQ(Changed.count(), 1);
        EXPECT_EQ(m_View.getAutomaticPreyExtendType(), QmlType);
        EXPECT_EQ(m_View.getAutomaticExtendTypeText(), Text);
    }
}

TEST_F(PreyRenderInfoTest, ClicksBecomeRequestsAndGameActionsOfTheSlot)
{
    QSignalSpy Published(&m_View, &TPreyRenderInfo::publishGameAction);
    // "signal slot" per request.
    std::vector<std::string> Requests;
    std::vector<std::pair<int, int>> AutoExtend;
    QObject Receiver;
    const auto Record = [&](const char* Name, void (TPreyRenderInfo::*Signal)(TPreyId))
    {
        QObject::connect(&m_View, Signal, &Receiver,
                         [&Requests, Name](TPreyId Id) { Requests.push_back(Name + std::to_string(Id)); });
    };
    Record("bonus reroll ", &TPreyRenderInfo::requestBonusReroll);
    Record("list reroll ", &TPreyRenderInfo::requestListReroll);
    Record("choose prey ", &TPreyRenderInfo::requestChoosePrey);
    QObject::connect(&m_View, &TPreyRenderInfo::requestChangeAutoExtendType, &Receiver,
                     [&AutoExtend](TPreyId Id, EPreyAutomaticExtendType Type) { AutoExtend.emplace_back(Id, Type); });

    m_View.rerollPreyBonusClicked();
    m_View.listRerollClicked();
    m_View.choosePreyClicked();
    for (const auto QmlType : {TPreyRenderInfo::BONUS_REROLL, TPreyRenderInfo::LOCK_PREY,
                               TPreyRenderInfo::NOT_EXTENDING, TPreyRenderInfo::EQMLPreyAutomaticExtendType(3)})
    {
        m_View.autoExtendPreydClicked(QmlType);
    }
    EXPECT_EQ(Requests, (std::vector<std::string>{"bonus reroll 1", "list reroll 1", "choose prey 1"}));
    EXPECT_EQ(AutoExtend, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 0}, {1, 0}}));
    EXPECT_EQ(Published.count(), 0);

    // Indexes and race ids are cut to their wire widths.
    m_View.confirmGridPreyCreatureClicked(260);
    m_View.confirmBestiaryPreyCreatureClicked(65536 + OrcRace);
    m_View.unlockPermanentlyClicked();
    m_View.unlockWithPermiumClicked();
    const auto Actions = publishedActions(Published);
    ASSERT_EQ(Actions.size(), 4u);
    const auto pGrid = std::dynamic_pointer_cast<norva::input::TGameActionSelectPreyMonsterFromList>(Actions[0]);
    ASSERT_NE(pGrid, nullptr);
    EXPECT_EQ(pGrid->getType(), 203);
    EXPECT_EQ(pGrid->getPreyId(), 1);
    EXPECT_EQ(pGrid->getListIndex(), 4);
    const auto pBestiary =
        std::dynamic_pointer_cast<norva::input::TGameActionSelectPreyMonsterFromBestiary>(Actions[1]);
    ASSERT_NE(pBestiary, nullptr);
    EXPECT_EQ(pBestiary->getType(), 207);
    EXPECT_EQ(pBestiary->getPreyId(), 1);
    EXPECT_EQ(pBestiary->getMonsterRaceID(), OrcRace);

    using norva::store::TStoreOpenParameters;
    const auto pOffer = std::dynamic_pointer_cast<norva::input::TGameActionOpenStore>(Actions[2]);
    ASSERT_NE(pOffer, nullptr);
    TStoreOpenParameters Offer;
    Offer.openType = TStoreOpenParameters::OpenOfferDeeplink;
    Offer.categoryDeeplink = -1;
    Offer.offerDeeplink = 0;
    EXPECT_TRUE(pOffer->getParameters() == Offer);
    const auto pPremium = std::dynamic_pointer_cast<norva::input::TGameActionOpenStore>(Actions[3]);
    ASSERT_NE(pPremium, nullptr);
    TStoreOpenParameters Premium;
    Premium.openType = TStoreOpenParameters::OpenCategoryDeeplink;
    Premium.categoryDeeplink = 0;
    Premium.offerDeeplink = -1;
    EXPECT_TRUE(pPremium->getParameters() == Premium);
}

TEST_F(PreyRenderInfoTest, ProposedMonstersAreReplacedWithoutQmlSeeingDeletedEntries)
{
    m_Storage.setGridSelection(1, {{QStringLiteral("Rat"), nullptr}, {QStringLiteral("Cave Rat"), nullptr}});
    ASSERT_EQ(m_View.getListRerollData().size(), 2);
    QPointer<QObject> pOldEntry = m_View.getListRerollData().front();
    EXPECT_EQ(pOldEntry->property("monsterName").toString(), QStringLiteral("Rat"));
    EXPECT_EQ(pOldEntry->property("monsterOutfitId").toUInt(), 0u);

    // What QML reads at each announcement: first an empty list while the old entries still
    // live, then the new entries after the old ones are gone.
    struct TSeen
    {
        int Size;
        bool OldEntryAlive;
        QStringList Names;
    };
    std::vector<TSeen> Seen;
    QObject Receiver;
    QObject::connect(&m_View, &TPreyRenderInfo::listRerollDataChanged, &Receiver,
                     [&]
                     {
                         QStringList Names;
                         for (QObject* pEntry : m_View.property("listRerollData").value<QList<QObject*>>())
                         {
                             Names << pEntry->property("monsterName").toString();
                         }
                         Seen.push_back({int(Names.size()), !pOldEntry.isNull(), Names});
                     });
    m_Storage.setGridSelection(
        1, {{QStringLiteral("Orc"), nullptr}, {QStringLiteral("Troll"), nullptr}, {QStringLiteral("Goblin"), nullptr}});

    // The reset and the new list each rebuild the entries.
    ASSERT_GE(Seen.size(), 2u);
    EXPECT_EQ(Seen.front().Size, 0);
    EXPECT_TRUE(Seen.front().OldEntryAlive);
    EXPECT_EQ(Seen.back().Names, (QStringList{"Orc", "Troll", "Goblin"}));
    EXPECT_FALSE(Seen.back().OldEntryAlive);
    EXPECT_TRUE(pOldEntry.isNull());

    // The inactive slot keeps no entries.
    m_Storage.setInactive(1);
    EXPECT_TRUE(m_View.getListRerollData().isEmpty());
}

TEST_F(PreyRenderInfoTest, BestiaryRacesListHuntedRacesFirstThenByNameAndFilter)
{
    auto& Proxy = m_View.getBestiarySelectionProxy();
    ASSERT_EQ(m_View.getBestiarySelectionModel(), &Proxy);
    using Model = norva::prey::TPreyBestiarySelectionModel;
    const auto Rows = [&Proxy] { return preyModelRows(Proxy, Model::NameRole, Model::IsHuntingTaskSelectedRole); };
    QSignalSpy Count(&Proxy.getBestiarySelectionModel(), &Model::rowCountChanged);

    m_Storage.setBestiarySelection(1, {DragonRace, CyclopsRace, AmazonRace, UnknownRace});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"|false", "Amazon|false", "Cyclops|false", "Dragon|false"}));
    EXPECT_EQ(Proxy.getBestiarySelectionModel().property("count").toInt(), 4);
    EXPECT_GE(Count.count(), 1);
    EXPECT_EQ(Proxy.index(1, 0).data(Model::IdRole).toUInt(), uint(AmazonRace));
    EXPECT_FALSE(Proxy.index(1, 0).data(Model::IdRole + 10).isValid());

    // A race of a running hunting task comes first.
    QSignalSpy DataChanged(&m_View, &TPreyRenderInfo::bestiarySelectionDataChanged);
    m_Storage.setHuntingTaskRaces({DragonRace});
    EXPECT_EQ(DataChanged.count(), 1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Dragon|true", "|false", "Amazon|false", "Cyclops|false"}));

    // The filter keeps names containing it in any letter case; the same filter again rebuilds
    // nothing.
    m_Storage.setBestiarySelection(1, {OrcShamanRace, DragonRace, OrcRace, AmazonRace});
    DataChanged.clear();
    m_View.setMonsterRacesFilter(QStringLiteral("ORC"));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Orc|false", "Orc Shaman|false"}));
    m_View.setMonsterRacesFilter(QStringLiteral("ORC"));
    EXPECT_EQ(DataChanged.count(), 1);
    m_View.setMonsterRacesFilter(QString());
    EXPECT_EQ(Proxy.rowCount(), 4);
}

class SinglePreyHuntingTaskTest : public ::testing::Test
{
protected:
    SinglePreyHuntingTaskTest() { storePreyMonsterNames(); }

    // A race whose rewards for rating n are (10n kills, n tokens) small and (20n kills, 40n tokens)
    // big; Ratings lists the ratings it has.
    static TPreyHuntingTaskRaceInfo race(norva::cyclopedia::TMonsterRaceID Id, const char* Name,
                                         std::vector<quint8> Ratings = {1, 2, 3, 4, 5})
    {
        TPreyHuntingTaskRaceInfo Race;
        Race.raceId = Id;
        Race.name = QString::fromLatin1(Name);
        for (const quint8 Rating : Ratings)
        {
            TPreyHuntingTaskReward Reward;
            Reward.rating = Rating;
            Reward.smallHuntKills = quint16(10 * Rating);
            Reward.smallHuntReward = Rating;
            Reward.bigHuntKills = quint16(20 * Rating);
            Reward.bigHuntReward = quint16(40 * Rating);
            Race.rewardsByRating[Rating] = Reward;
        }
        return Race;
    }

    std::shared_ptr<TPreyHuntingTaskData> slotData() const { return m_Storage.getHuntingTaskData().at(2); }

    TEnglishTexts m_Texts;
    TPreyHuntingTaskStorage m_Storage;
    TSinglePreyHuntingTaskController m_View{slotData()};
};

TEST_F(SinglePreyHuntingTaskTest, SlotStatesAndRewardTokens)
{
    EXPECT_EQ(m_View.getSlotState(), 1);
    struct TCase
    {
        const char* Name;
        std::function<void(TPreyHuntingTaskStorage&)> Set;
        int State;
        int Tokens;
    };
    const auto Dragon = race(DragonRace, "Dragon");
    const std::vector<TCase> Cases = {
        {"locked", [](TPreyHuntingTaskStorage& S) { S.setLocked(2, PREY_ONLOCK_OPTION_STORE); }, 0, 0},
        {"exhausted", [](TPreyHuntingTaskStorage& S) { S.setExhausted(2); }, 1, 0},
        {"grid", [&](TPreyHuntingTaskStorage& S) { S.setSelection(2, {Dragon}, true); }, 2, 0},
        {"all races", [&](TPreyHuntingTaskStorage& S) { S.setSelection(2, {Dragon}, false); }, 3, 0},
        {"running big, rating 3", [&](TPreyHuntingTaskStorage& S) { S.setRunning(2, Dragon, true, 60, 12, 3, false); },
         4, 120},
        {"running small, rating 3",
         [&](TPreyHuntingTaskStorage& S) { S.setRunning(2, Dragon, false, 30, 12, 3, false); }, 4, 3},
        {"finished big, rating 5",
         [&](TPreyHuntingTaskStorage& S) { S.setRunning(2, Dragon, true, 100, 100, 5, true); }, 5, 200},
        {"running with a rating the race lacks",
         [&](TPreyHuntingTaskStorage& S) { S.setRunning(2, race(DragonRace, "Dragon", {1}), true, 60, 0, 3, false); },
         4, 0},
        {"running without a race",
         [](TPreyHuntingTaskStorage& S) { S.setRunning(2, TPreyHuntingTaskRaceInfo(), true, 60, 0, 3, false); }, 4, 0},
    };
    for (const TCase& Case : Cases)
    {
        QSignalSpy SlotChanged(&m_View, &TSinglePreyHuntingTaskController::slotChanged);
        QSignalSpy StateChanged(&m_View, &TSinglePreyHuntingTaskController::slotStateChanged);
        Case.Set(m_Storage);
        EXPECT_EQ(SlotChanged.count(), 1) << Case.Name;
        EXPECT_EQ(StateChanged.count(), 1) << Case.Name;
        EXPECT_EQ(m_View.getSlotState(), Case.State) << Case.Name;
        EXPECT_EQ(m_View.property("slotState").toInt(), Case.State) << Case.Name;
        EXPECT_EQ(m_View.getRewardTokens(), Case.Tokens) << Case.Name;
    }
    EXPECT_EQ(m_View.getAmountToHunt(), 60);
    EXPECT_EQ(m_View.getRewardRating(), 3);
    EXPECT_TRUE(m_View.getBigHuntAmountSelected());

    m_Storage.setLocked(2, PREY_ONLOCK_OPTION_PREMIUM_OR_STORE);
    EXPECT_EQ(m_View.getUnlockOption(), TPreyRenderInfo::UNLOCK_OPTION_PREMIUM_OR_STORE);
    m_Storage.setLocked(2, PREY_ONLOCK_OPTION_NONE);
    EXPECT_EQ(m_View.getUnlockOption(), TPreyRenderInfo::UNLOCK_OPTION_NONE);
}

TEST_F(SinglePreyHuntingTaskTest, RacesSortPreyFirstThenByNameAndTheFilterClearsOnChange)
{
    auto& Proxy = m_View.getRaceProxy();
    ASSERT_EQ(m_View.getRaces(), &Proxy);
    using Model = norva::prey::TPreyHuntingTaskRaceInfoModel;
    const auto Names = [&Proxy] { return preyModelRows(Proxy, Model::NameRole, Model::IsPreySelectedRole); };

    m_Storage.setSelection(2, {race(DragonRace, "Dragon"), race(AmazonRace, "amazon"), race(CyclopsRace, "Cyclops")},
                           true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"amazon|false", "Cyclops|false", "Dragon|false"}));
    EXPECT_EQ(Proxy.getRaceInfoModel().property("count").toInt(), 3);

    m_Storage.markActivePreyRaces({DragonRace});
    EXPECT_EQ(Names(), (std::vector<std::string>{"Dragon|true", "amazon|false", "Cyclops|false"}));

    m_View.setRacesFilter(QStringLiteral("CYC"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Cyclops|false"}));
    // Any change of the slot shows every race again.
    m_Storage.markActivePreyRaces({});
    EXPECT_EQ(Proxy.getFilterText(), QString());
    EXPECT_EQ(Names(), (std::vector<std::string>{"amazon|false", "Cyclops|false", "Dragon|false"}));
}

TEST_F(SinglePreyHuntingTaskTest, RaceRolesReadTheLowestAndHighestRatings)
{
    auto Partial = race(OrcRace, "Orc", {2, 3});
    Partial.bigHuntAmountUnlocked = true;
    m_Storage.setSelection(2, {race(DragonRace, "Dragon"), Partial}, false);
    auto& Proxy = m_View.getRaceProxy();
    using Model = norva::prey::TPreyHuntingTaskRaceInfoModel;
    const std::vector<int> Roles = {Model::IdRole,
                                    Model::SmallHuntAmountRole,
                                    Model::BigHuntAmountRole,
                                    Model::SmallHuntAmountMinimumRewardRole,
                                    Model::BigHuntAmountMinimumRewardRole,
                                    Model::SmallHuntAmountMaximumRewardRole,
                                    Model::BigHuntAmountMaximumRewardRole,
                                    Model::BigHuntAmountUnlockedRole};
    const auto RowValues = [&](int Row)
    {
        std::vector<int> Values;
        for (const int Role : Roles)
        {
            Values.push_back(Proxy.index(Row, 0).data(Role).toInt());
        }
        return Values;
    };
    // Dragon: rating 1 gives 10 and 20 kills, 1 and 40 tokens; rating 5 gives 5 and 200 tokens.
    EXPECT_EQ(RowValues(0), (std::vector<int>{DragonRace, 10, 20, 1, 40, 5, 200, 0}));
    // A race without ratings 1 and 5 shows 0 for them.
    EXPECT_EQ(RowValues(1), (std::vector<int>{OrcRace, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_FALSE(Proxy.index(0, 0).data(Model::IsPreySelectedRole + 1).isValid());
    const auto RoleNames = Proxy.getRaceInfoModel().roleNames();
    EXPECT_EQ(RoleNames.value(257), QByteArray("id"));
    EXPECT_EQ(RoleNames.value(263), QByteArray("smallHuntAmountMaximumReward"));
    EXPECT_EQ(RoleNames.value(266), QByteArray("isPreySelected"));
}

TEST_F(SinglePreyHuntingTaskTest, ActionsRequestWithTheSlotIdAndTheFreeRerollCountsDown)
{
    std::vector<std::tuple<int, int, bool>> Starts;
    QObject Receiver;
    QObject::connect(&m_View, &TSinglePreyHuntingTaskController::requestStartHunt, &Receiver,
                     [&Starts](TPreyHuntingTaskID Slot, norva::cyclopedia::TMonsterRaceID Race, bool Big)
                     { Starts.emplace_back(Slot, Race, Big); });
    m_View.startPreyHuntTask(65537, true);
    EXPECT_EQ(Starts, (std::vector<std::tuple<int, int, bool>>{{2, 1, true}}));

    using TRequest = void (TSinglePreyHuntingTaskController::*)(TPreyHuntingTaskID);
    using TAction = void (TSinglePreyHuntingTaskController::*)();
    const std::vector<std::pair<TAction, TRequest>> Requests = {
        {&TSinglePreyHuntingTaskController::rerollRaces, &TSinglePreyHuntingTaskController::requestRerollRaces},
        {&TSinglePreyHuntingTaskController::selectAllRaces, &TSinglePreyHuntingTaskController::requestRaceSelection},
        {&TSinglePreyHuntingTaskController::cancelHuntingTask, &TSinglePreyHuntingTaskController::requestCancelHunt},
        {&TSinglePreyHuntingTaskController::rerollReward, &TSinglePreyHuntingTaskController::requestRerollReward},
        {&TSinglePreyHuntingTaskController::claimReward, &TSinglePreyHuntingTaskController::requestClaimReward},
        {&TSinglePreyHuntingTaskController::unlockSlotPermanently,
         &TSinglePreyHuntingTaskController::requestUnlockPermanently},
        {&TSinglePreyHuntingTaskController::unlockSlotWithPremium,
         &TSinglePreyHuntingTaskController::requestUnlockWithPremium},
    };
    std::vector<int> Slots;
    for (const auto& [Action, Request] : Requests)
    {
        const auto Connection =
            QObject::connect(&m_View, Request, &Receiver, [&Slots](TPreyHuntingTaskID Slot) { Slots.push_back(Slot); });
        (m_View.*Action)();
        QObject::disconnect(Connection);
    }
    EXPECT_EQ(Slots, std::vector<int>(Requests.size(), 2));

    QSignalSpy Reroll(&m_View, &TSinglePreyHuntingTaskController::freeListRerollChangedChanged);
    m_Storage.setTimeUntilFreeListReroll(2, 36000);
    EXPECT_EQ(Reroll.count(), 1);
    EXPECT_FALSE(m_View.isFreeListRerollAvailable());
    EXPECT_NEAR(m_View.getTimeToFreeListRerollProgress(), 0.5, 2 / 72000.0);
    m_Storage.setTimeUntilFreeListReroll(2, -5);
    EXPECT_TRUE(m_View.isFreeListRerollAvailable());
    EXPECT_DOUBLE_EQ(m_View.getTimeToFreeListRerollProgress(), 0.0);
    EXPECT_EQ(m_View.getTimeToFreeListReroll(), ::shared::formatPreyRerollCountdown(0));
}

} // namespace norva::test::preyslotviews
