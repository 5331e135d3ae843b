// The battle-list entries of a real test session's creatures: the filter keys and sort keys with
// their tie-breaks, target cycling through the primary list, the entry model's row-by-row update
// and the sort and filter proxy over it.
#include "testgamesession.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoptions.h"
#include "config/sidebaroptions.h"
#include "creatures/battlelist/battlelistrenderprovider.h"
#include "creatures/battlelist/battlelistrules.h"
#include "creatures/creature.h"
#include "creatures/creatureothericon.h"
#include "creatures/creaturestorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/battlelist/battlelistdatamodel.h"
#include "gamewindow/battlelist/battlelistdatamodelsortfilterproxy.h"
#include "gamewindow/battlelist/battlelistgameactionhandler.h"
#include "input/actions/gameactionattacknexttarget.h"
#include "input/actions/gameactioncreature.h"
#include "input/actions/gameactiontutorialmarkers.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/locationbattlelistgameactioncontext.h"
#include "input/actions/objectcreaturegameactioncontext.h"
#include "support/tempinstallation.h"
#include "worldmap/worldmapviewport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{

namespace Filter = norva::creatures::BattleListFilterKey;
namespace Sort = norva::creatures::BattleListSortKey;
using norva::config::TBattleListWidgetOptions;
using norva::creatures::TBattleListDrawCommand;
using norva::gamewindow::TBattleListDataModel;
using norva::gamewindow::TBattleListGameActionHandler;

constexpr quint32 TargetingCharacterId = 4712;
constexpr std::uint32_t TargetingPlayerId = 0x10000002;
const norva::worldmap::TWorldMapCoordinate PlayerField{100, 100, 7};

struct TCreatureSetup
{
    std::uint32_t id = 0;
    QString name;
    std::uint8_t type = 1;
    int dx = 1;
    int dy = 0;
    std::uint8_t health = 100;
    std::uint8_t vocation = 0;
    std::uint8_t playerKiller = 0;
    std::uint8_t party = 0;
    std::uint8_t guild = 0;
};

class BattleListEntriesTest : public testing::Test
{
protected:
    BattleListEntriesTest()
    {
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pSession->getCharacterConfigurationManager()->loadCharacterConfiguration(TargetingCharacterId);
        m_pSession->getWorldMapViewport()->setCenterField(PlayerField);
        const auto pPlayer = creatures()->createCreature(TargetingPlayerId);
        pPlayer->setPosition(PlayerField);
        creatures()->setPlayerId(TargetingPlayerId);
        creatures()->setCreatureOnMap(TargetingPlayerId);
    }

    std::shared_ptr<norva::creatures::TCreatureStorage> creatures() const { return m_pSession->getCreatureStorage(); }
    std::shared_ptr<norva::config::TSidebarOptions> options() const
    {
        return m_pSession->getCharacterConfigurationManager()->getSidebarOptions();
    }

    std::shared_ptr<norva::creatures::TCreature> add(const TCreatureSetup& Setup)
    {
        const auto pCreature = creatures()->createCreature(Setup.id);
        pCreature->setName(Setup.name.isEmpty() ? QStringLiteral("c%1").arg(Setup.id) : Setup.name);
        pCreature->setCreatureType(Setup.type);
        pCreature->setPosition({PlayerField.getX() + Setup.dx, PlayerField.getY() + Setup.dy, PlayerField.getZ()});
        pCreature->setHealthPercent(Setup.health);
        pCreature->setVocation(Setup.vocation);
        pCreature->setPlayerKillerFlag(Setup.playerKiller);
        pCreature->setPartyFlag(Setup.party);
        pCreature->setGuildFlag(Setup.guild);
        creatures()->setCreatureOnMap(Setup.id);
        return pCreature;
    }

    // The primary list's options with the sort and filter keys given.
    void setPrimary(std::vector<qint32> SortKeys, std::vector<qint32> FilterKeys = {})
    {
        auto Options = options()->getPrimaryBattleListOptions();
        Options.sortOrder = std::move(SortKeys);
        Options.filters = std::move(FilterKeys);
        auto All = options()->getBattleListsOptions();
        for (auto& [Id, Entry] : All)
        {
            if (Entry.isPrimary)
            {
                Entry = Options;
            }
        }
        options()->setBattleListsOptions(All);
    }

    std::vector<std::uint32_t> ids(const std::vector<TBattleListDrawCommand>& Entries) const
    {
        std::vector<std::uint32_t> Ids;
        for (const auto& Entry : Entries)
        {
            Ids.push_back(Entry.creatureId);
        }
        return Ids;
    }

    // The ids the handler attacks on Presses presses, each press answered by the server making
    // the attacked creature the target.
    std::vector<std::uint32_t> cycle(bool Previous, int Presses)
    {
        TBattleListGameActionHandler Handler(options(), creatures(), m_pSession->getBattleListRenderProvider());
        std::vector<std::uint32_t> Attacked;
        QObject::connect(&Handler, &TBattleListGameActionHandler::publishGameAction,
                         [&](const std::shared_ptr<norva::input::IGameAction>& pAction)
                         {
                             const auto pAttack = std::dynamic_pointer_cast<norva::input::TGameActionCreature>(pAction);
                             ASSERT_TRUE(pAttack);
                             ASSERT_EQ(pAttack->getType(), norva::input::GameActionType::Attack);
                             Attacked.push_back(pAttack->getCreatureID());
                             creatures()->setAttackTarget(pAttack->getCreatureID());
                         });
        for (int Press = 0; Press < Presses; ++Press)
        {
            Handler.attackNextOrPreviousTarget(Previous);
        }
        return Attacked;
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
};

TEST_F(BattleListEntriesTest, FilterKeysHideByTheLiveCreature)
{
    struct TCase
    {
        const char* what;
        TCreatureSetup creature;
        std::vector<qint32> keys;
        bool hidden;
    };
    const std::vector<TCase> Cases = {
        {"no keys hide nothing", {1, {}, 0}, {}, false},
        {"players", {1, {}, 0}, {Filter::HidePlayers}, true},
        {"druids are vocation 4", {1, {}, 0, 1, 0, 100, 4}, {Filter::HideDruids}, true},
        {"sorcerers are vocation 3", {1, {}, 0, 1, 0, 100, 3}, {Filter::HideSorcerers}, true},
        {"the druid key leaves sorcerers", {1, {}, 0, 1, 0, 100, 3}, {Filter::HideDruids}, false},
        {"knights", {1, {}, 0, 1, 0, 100, 1}, {Filter::HideKnights}, true},
        {"paladins only among players", {1, {}, 1, 1, 0, 100, 2}, {Filter::HidePaladins}, false},
        {"npcs", {1, {}, 2}, {Filter::HideNPCs}, true},
        {"monsters", {1, {}, 1}, {Filter::HideMonsters}, true},
        {"either of two keys", {1, {}, 0}, {Filter::HideMonsters, Filter::HidePlayers}, true},
        {"unskulled player", {1, {}, 0}, {Filter::HideNonSkulledPlayers}, true},
        {"skulled player stays", {1, {}, 0, 1, 0, 100, 0, 3}, {Filter::HideNonSkulledPlayers}, false},
        {"party member flag 3", {1, {}, 0, 1, 0, 100, 0, 0, 3}, {Filter::HidePartyMembers}, true},
        {"party invitation flag 1 is no member", {1, {}, 0, 1, 0, 100, 0, 0, 1}, {Filter::HidePartyMembers}, false},
        {"summons", {1, {}, 3}, {Filter::HidePlayerSummons}, true},
        {"own guild flag 4", {1, {}, 0, 1, 0, 100, 0, 0, 0, 4}, {Filter::HideMembersOfOwnGuild}, true},
        {"other guild flag 2", {1, {}, 0, 1, 0, 100, 0, 0, 0, 2}, {Filter::HideMembersOfOwnGuild}, false},
        {"unknown keys are skipped", {1, {}, 1}, {42, -1, Filter::AfterLast}, false},
        {"unknown key before a real one", {1, {}, 1}, {42, Filter::HideMonsters}, true},
    };
    for (const TCase& Case : Cases)
    {
        const auto pCreature = add(Case.creature);
        EXPECT_EQ(norva::creatures::isHiddenByBattleListFilters(*pCreature, Case.keys), Case.hidden) << Case.what;
        creatures()->removeCreature(Case.creature.id);
    }
}

TEST_F(BattleListEntriesTest, SortKeysBreakTiesByAgeThenByCreatureId)
{
    auto entry = [](std::uint32_t Id, const char* Name, float Health, std::uint32_t Order, std::uint32_t Distance)
    {
        TBattleListDrawCommand Entry;
        Entry.creatureId = Id;
        Entry.name = QString::fromLatin1(Name);
        Entry.healthFraction = Health;
        Entry.becomesVisibleOrder = Order;
        Entry.distance = Distance;
        return Entry;
    };
    const std::vector<TBattleListDrawCommand> Entries = {
        entry(10, "bat", 0.5f, 3, 4), entry(11, "Rat", 0.5f, 1, 2), entry(12, "ant", 0.2f, 2, 2),
        entry(13, "cat", 0.9f, 1, 7), entry(9, "cat", 0.9f, 1, 7),
    };
    struct TCase
    {
        std::vector<qint32> keys;
        std::vector<std::uint32_t> order;
    };
    const std::vector<TCase> Cases = {
        // Equal ages: 9 and 13 tie on everything but the id, and 11 as well on age.
        {{Sort::ByAgeAscending}, {9, 11, 13, 12, 10}},
        {{Sort::ByAgeDescending, Sort::ByAgeAscending}, {10, 12, 9, 11, 13}},
        // 10 and 11 have equal health: the younger one (smaller order) comes first.
        {{Sort::ByHitpointsAscending, Sort::ByAgeAscending}, {12, 11, 10, 9, 13}},
        {{Sort::ByHitpointsDescending, Sort::ByAgeAscending}, {9, 13, 11, 10, 12}},
        {{Sort::ByDistanceAscending, Sort::ByAgeAscending}, {11, 12, 10, 9, 13}},
        {{Sort::ByDistanceDescending, Sort::ByAgeAscending}, {9, 13, 10, 11, 12}},
        // Code-unit order: the capital R comes before every small letter.
        {{Sort::ByNameAscending, Sort::ByAgeAscending}, {11, 12, 10, 9, 13}},
        {{Sort::ByNameDescending, Sort::ByAgeAscending}, {9, 13, 10, 12, 11}},
        {{99}, {9, 10, 11, 12, 13}},
    };
    for (const TCase& Case : Cases)
    {
        std::vector<TBattleListDrawCommand> Sorted = Entries;
        TBattleListWidgetOptions Options;
        Options.sortOrder = Case.keys;
        TBattleListGameActionHandler::sortDrawCommands(Sorted, Options);
        EXPECT_EQ(ids(Sorted), Case.order) << "first key " << Case.keys.front();
    }
}

TEST_F(BattleListEntriesTest, FilteringDropsHiddenEntriesAndCreaturesThatLeft)
{
    add({1, {}, 1});
    add({2, {}, 2});
    add({3, {}, 1});
    add({4, {}, 0});
    std::vector<TBattleListDrawCommand> Entries = m_pSession->getBattleListRenderProvider()->getDrawCommands();
    ASSERT_EQ(ids(Entries), (std::vector<std::uint32_t>{1, 2, 3, 4}));
    creatures()->removeCreature(3);
    TBattleListWidgetOptions Options;
    Options.filters = {Filter::HideNPCs};
    TBattleListGameActionHandler::filterDrawCommands(Entries, Options, *creatures());
    EXPECT_EQ(ids(Entries), (std::vector<std::uint32_t>{1, 4}));
}

TEST_F(BattleListEntriesTest, EntriesCarryDistanceAgeAndTheTutorialMarker)
{
    add({5, QStringLiteral("wolf"), 1, -3, 2, 40});
    const auto pProvider = m_pSession->getBattleListRenderProvider();
    const auto First = pProvider->getDrawCommands();
    ASSERT_EQ(First.size(), 1u);
    EXPECT_EQ(First[0].name, QStringLiteral("Wolf"));
    EXPECT_EQ(First[0].distance, 3u);
    EXPECT_FLOAT_EQ(First[0].healthFraction, 0.4f);
    EXPECT_TRUE(First[0].isInViewport);

    // A creature that stays keeps its age; one that left and came back is younger.
    add({6, {}, 1});
    const auto Second = pProvider->getDrawCommands();
    ASSERT_EQ(Second.size(), 2u);
    EXPECT_EQ(Second[0].becomesVisibleOrder, First[0].becomesVisibleOrder);
    EXPECT_GT(Second[1].becomesVisibleOrder, Second[0].becomesVisibleOrder);
    creatures()->clearCreatureOnMap(5);
    EXPECT_EQ(pProvider->getDrawCommands().size(), 1u);
    creatures()->setCreatureOnMap(5);
    const auto Third = pProvider->getDrawCommands();
    ASSERT_EQ(Third.size(), 2u);
    EXPECT_GT(Third[0].becomesVisibleOrder, Third[1].becomesVisibleOrder);

    // A marker put on a battle-list entry reaches the entry until all markers go.
    TBattleListGameActionHandler Handler(options(), creatures(), pProvider);
    Handler.handleGameAction(std::make_shared<norva::input::TGameActionAddGUITutorialMarker>(
        std::make_shared<norva::input::TLocationBattleListGameActionContext>(),
        std::make_shared<norva::input::TObjectCreatureGameActionContext>(6), 17));
    EXPECT_EQ(pProvider->getDrawCommands()[1].tutorialMarkerId, 17);
    Handler.handleGameAction(std::make_shared<norva::input::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_EQ(pProvider->getDrawCommands()[1].tutorialMarkerId, 0);
}

TEST_F(BattleListEntriesTest, TargetCyclingWalksThePrimaryListsOrderAndWraps)
{
    // By name: 3 "a", 1 "b", 2 "c".
    add({1, QStringLiteral("b")});
    add({2, QStringLiteral("c")});
    add({3, QStringLiteral("a")});
    setPrimary({Sort::ByNameAscending, Sort::ByAgeAscending});
    EXPECT_EQ(cycle(false, 4), (std::vector<std::uint32_t>{3, 1, 2, 3}));

    creatures()->setAttackTarget(0);
    // Backwards the first press attacks the last of the list's order.
    EXPECT_EQ(cycle(true, 3), (std::vector<std::uint32_t>{2, 1, 3}));
}

TEST_F(BattleListEntriesTest, TargetCyclingSkipsNpcsAndHiddenCreaturesAndNeedsAnotherCandidate)
{
    add({1, QStringLiteral("a"), 2});
    add({2, QStringLiteral("b"), 1});
    add({3, QStringLiteral("c"), 0});
    setPrimary({Sort::ByNameAscending, Sort::ByAgeAscending}, {Filter::HidePlayers});
    // The non-player character is never chosen, the hidden player neither.
    EXPECT_EQ(cycle(false, 3), (std::vector<std::uint32_t>{2}));

    // The only candidate is the current target: nothing is sent.
    creatures()->setAttackTarget(2);
    EXPECT_TRUE(cycle(false, 1).empty());
    EXPECT_TRUE(cycle(true, 1).empty());

    // The hotkey's action reaches the same cycling.
    creatures()->setAttackTarget(0);
    TBattleListGameActionHandler Handler(options(), creatures(), m_pSession->getBattleListRenderProvider());
    QSignalSpy Published(&Handler, &TBattleListGameActionHandler::publishGameAction);
    Handler.handleGameAction(std::make_shared<norva::input::TGameActionAttackNextTarget>());
    Handler.handleGameAction(nullptr);
    EXPECT_EQ(Published.count(), 1);
}

TEST_F(BattleListEntriesTest, ModelMergesRowByRowAndProxyAppliesTheListsOptions)
{
    TBattleListDataModel Model;
    norva::gamewindow::TBattleListDataModelSortFilterProxy Proxy;
    Proxy.setSourceModel(&Model);
    Proxy.setGameSession(m_pSession);
    add({4, QStringLiteral("d"), 1});
    add({2, QStringLiteral("b"), 2});
    add({7, QStringLiteral("a"), 1, 20, 0});
    add({9, QStringLiteral("e"), 0, 0, 0, 100, 0, 0, 3});
    creatures()->clearCreatureOnMap(9);
    const auto pProvider = m_pSession->getBattleListRenderProvider();
    Model.updateFromDrawCommands(pProvider->getDrawCommands());
    // 7 stands outside the visible area and is not listed; 9 is a party member far away.
    ASSERT_EQ(Model.rowCount(), 3);
    EXPECT_EQ(Model.index(0).data(TBattleListDataModel::CreatureIdRole).toUInt(), 2u);
    EXPECT_EQ(Model.roleNames().value(TBattleListDataModel::PlayerVocationRole), QByteArray("playerVocation"));
    EXPECT_EQ(Model.roleNames().value(TBattleListDataModel::CreatureIdRole), QByteArray("creatureID"));
    EXPECT_FALSE(Model.data(Model.index(0), Qt::DisplayRole).isValid());

    // The party member is only in the party view; the others only outside it.
    EXPECT_EQ(Proxy.rowCount(), 2);
    TBattleListWidgetOptions Options;
    Options.setSortOrder(Sort::ByNameDescending);
    Options.filters = {Filter::HideNPCs};
    Proxy.setOptions(Options);
    ASSERT_EQ(Proxy.rowCount(), 1);
    EXPECT_EQ(Proxy.index(0, 0).data(TBattleListDataModel::CreatureIdRole).toUInt(), 4u);
    Options.isPartyView = true;
    Proxy.setOptions(Options);
    ASSERT_EQ(Proxy.rowCount(), 1);
    EXPECT_EQ(Proxy.index(0, 0).data(TBattleListDataModel::CreatureIdRole).toUInt(), 9u);

    // A changed health reports one row with the changed roles; a gone creature one removal.
    QSignalSpy Changed(&Model, &TBattleListDataModel::dataChanged);
    QSignalSpy Removed(&Model, &TBattleListDataModel::rowsRemoved);
    QSignalSpy Inserted(&Model, &TBattleListDataModel::rowsInserted);
    creatures()->getCreature(4)->setHealthPercent(30);
    creatures()->removeCreature(2);
    Model.updateFromDrawCommands(pProvider->getDrawCommands());
    EXPECT_EQ(Removed.count(), 1);
    EXPECT_EQ(Inserted.count(), 0);
    ASSERT_EQ(Changed.count(), 1);
    const auto Roles = Changed.at(0).at(2).value<QVector<int>>();
    EXPECT_TRUE(Roles.contains(TBattleListDataModel::HealthProgressbarPercentRole));
    EXPECT_FALSE(Roles.contains(TBattleListDataModel::CreatureNameRole));
    EXPECT_EQ(Model.rowCount(), 2);
    Model.updateFromDrawCommands(pProvider->getDrawCommands());
    EXPECT_EQ(Changed.count(), 1);
    Model.updateFromDrawCommands({});
    EXPECT_EQ(Model.rowCount(), 0);
}

// The entries of the creatures with the ids given, in creature id order.
std::vector<TBattleListDrawCommand> entriesOf(const std::vector<std::uint32_t>& Ids)
{
    std::vector<TBattleListDrawCommand> Entries;
    for (const std::uint32_t Id : Ids)
    {
        TBattleListDrawCommand Entry;
        Entry.creatureId = Id;
        Entry.name = QStringLiteral("c%1").arg(Id);
        Entry.healthFraction = 1.0f;
        Entries.push_back(Entry);
    }
    return Entries;
}

// What a model announces, one line per signal: "-first..last", "+first..last" or "~row:roles".
class TBattleListModelLog
{
public:
    explicit TBattleListModelLog(TBattleListDataModel& Model)
    {
        QObject::connect(&Model, &TBattleListDataModel::rowsRemoved,
                         [this](const QModelIndex&, int First, int Last)
                         { lines.push_back("-" + std::to_string(First) + ".." + std::to_string(Last)); });
        QObject::connect(&Model, &TBattleListDataModel::rowsInserted,
                         [this](const QModelIndex&, int First, int Last)
                         { lines.push_back("+" + std::to_string(First) + ".." + std::to_string(Last)); });
        QObject::connect(&Model, &TBattleListDataModel::dataChanged,
                         [this](const QModelIndex& TopLeft, const QModelIndex&, const QVector<int>& Roles)
                         {
                             std::string Line = "~" + std::to_string(TopLeft.row()) + ":";
                             for (const int Role : Roles)
                             {
                                 Line += std::to_string(Role) + " ";
                             }
                             lines.push_back(Line);
                         });
    }

    std::vector<std::string> lines;
};

std::vector<std::uint32_t> modelIds(const QAbstractItemModel& Model)
{
    std::vector<std::uint32_t> Ids;
    for (int Row = 0; Row < Model.rowCount(); ++Row)
    {
        Ids.push_back(Model.index(Row, 0).data(TBattleListDataModel::CreatureIdRole).toUInt());
    }
    return Ids;
}

TEST(BattleListDataModelMerge, AppliesTheSmallestRowChangesWithTheChangedRolesInOrder)
{
    TBattleListDataModel Model;
    Model.updateFromDrawCommands(entriesOf({4, 1, 3}));
    ASSERT_EQ(modelIds(Model), (std::vector<std::uint32_t>{1, 3, 4}));

    TBattleListModelLog Log(Model);
    // 1 goes before 3 is compared, 4 goes when 5 is placed, 5 is appended.
    Model.updateFromDrawCommands(entriesOf({5, 3}));
    EXPECT_EQ(Log.lines, (std::vector<std::string>{"-0..0", "-1..1", "+1..1"}));
    EXPECT_EQ(modelIds(Model), (std::vector<std::uint32_t>{3, 5}));

    struct TCase
    {
        const char* what;
        std::function<void(TBattleListDrawCommand&)> change;
        std::string line;
    };
    const std::vector<TCase> Cases = {
        {"equal in every field", [](TBattleListDrawCommand&) {}, ""},
        {"fiendish alone", [](TBattleListDrawCommand& Entry) { Entry.isFiendish = true; }, "~1:278 "},
        {"health reports its colour too; selection before health",
         [](TBattleListDrawCommand& Entry)
         {
             Entry.healthFraction = 0.5f;
             Entry.name = QStringLiteral("x");
             Entry.isTemporarySelected = true;
         },
         "~1:258 275 259 260 "},
        {"state flags report the status icons", [](TBattleListDrawCommand& Entry) { Entry.stateFlags.partyFlag = 3; },
         "~1:264 "},
        {"frame colours; viewport after distance",
         [](TBattleListDrawCommand& Entry)
         {
             Entry.frameColors = {QColor(Qt::red)};
             Entry.isInViewport = true;
             Entry.distance = 2;
         },
         "~1:263 274 276 "},
    };
    for (const TCase& Case : Cases)
    {
        auto Entries = entriesOf({3, 5});
        Case.change(Entries[1]);
        Log.lines.clear();
        Model.updateFromDrawCommands(Entries);
        EXPECT_EQ(Log.lines, Case.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{Case.line})
            << Case.what;
        // The row takes the new values.
        EXPECT_EQ(Model.getEntries()[1], Entries[1]) << Case.what;
        Model.updateFromDrawCommands(entriesOf({3, 5}));
    }

    // Rows past the last new entry go in one removal.
    Log.lines.clear();
    Model.updateFromDrawCommands({});
    EXPECT_EQ(Log.lines, std::vector<std::string>{"-0..1"});
    EXPECT_EQ(Model.rowCount(), 0);
}

TEST(BattleListDataModelMerge, RolesGiveTheEntrysValuesWithTheirTypes)
{
    TBattleListDataModel Model;
    auto Entries = entriesOf({8});
    Entries[0].becomesVisibleOrder = 12;
    Entries[0].vocation = 3;
    Entries[0].statusIcons = QStringList{QString(), QString(), QString(), QString()};
    Model.updateFromDrawCommands(Entries);
    const QModelIndex Row = Model.index(0);
    EXPECT_EQ(Row.data(TBattleListDataModel::CreatureOutfitIdRole).userType(), int(QMetaType::UInt));
    EXPECT_EQ(Row.data(TBattleListDataModel::CreatureOutfitIdRole).toUInt(), 0u);
    EXPECT_EQ(Row.data(TBattleListDataModel::CreatureIdRole).userType(), int(QMetaType::UInt));
    EXPECT_EQ(Row.data(TBattleListDataModel::CreatureBecomesVisibleOrderRole).toUInt(), 12u);
    EXPECT_EQ(Row.data(TBattleListDataModel::PlayerVocationRole).toInt(), 3);
    EXPECT_EQ(Row.data(TBattleListDataModel::StatusIconsRole).toStringList().size(), 4);
    // Without an outfit the colours are black and no addon shows.
    EXPECT_EQ(Row.data(TBattleListDataModel::CreatureHeadColorRole).value<QColor>(), QColor(Qt::black));
    EXPECT_FALSE(Row.data(TBattleListDataModel::CreatureSecondAddOnRole).toBool());
    EXPECT_FALSE(Model.index(1).data(TBattleListDataModel::CreatureIdRole).isValid());
    EXPECT_EQ(Model.roleNames().size(), Model.QAbstractListModel::roleNames().size() + 23);
}

TEST(BattleListDataModelMerge, ProxyWithoutSessionShowsAllInKeyOrderThenById)
{
    TBattleListDataModel Model;
    norva::gamewindow::TBattleListDataModelSortFilterProxy Proxy;
    Proxy.setSourceModel(&Model);
    auto Entries = entriesOf({7, 3, 5});
    Entries[0].name = QStringLiteral("b");
    Entries[1].name = QStringLiteral("c");
    Entries[1].healthFraction = 0.3f;
    Entries[2].name = QStringLiteral("a");
    Model.updateFromDrawCommands(Entries);
    EXPECT_EQ(modelIds(Proxy), (std::vector<std::uint32_t>{3, 5, 7}));

    TBattleListWidgetOptions Options;
    Options.sortOrder = {Sort::ByHitpointsDescending, Sort::ByNameAscending};
    Proxy.setOptions(Options);
    // 5 and 7 have equal health: the name decides.
    EXPECT_EQ(modelIds(Proxy), (std::vector<std::uint32_t>{5, 7, 3}));
}

// The shown list follows its keys as the entries change: a creature that walks closer moves up
// under the distance keys, a newcomer goes last under the age key, and one that leaves the
// viewport is hidden.
TEST_F(BattleListEntriesTest, ProxyFollowsDistanceAgeAndViewportAsTheyChange)
{
    TBattleListDataModel Model;
    norva::gamewindow::TBattleListDataModelSortFilterProxy Proxy;
    Proxy.setSourceModel(&Model);
    Proxy.setGameSession(m_pSession);
    add({3, QStringLiteral("a"), 1, 1, 0});
    add({5, QStringLiteral("b"), 1, 3, 0});
    auto Entries = entriesOf({3, 5});
    const auto place = [&Entries](std::size_t Row, std::uint32_t Distance, std::uint32_t Order, bool InView)
    {
        Entries[Row].distance = Distance;
        Entries[Row].becomesVisibleOrder = Order;
        Entries[Row].isInViewport = InView;
    };
    place(0, 1, 20, true);
    place(1, 3, 10, true);
    Model.updateFromDrawCommands(Entries);

    TBattleListWidgetOptions Options;
    Options.sortOrder = {Sort::ByDistanceAscending};
    Proxy.setOptions(Options);
    EXPECT_EQ(modelIds(Proxy), (std::vector<std::uint32_t>{3, 5}));
    // 5 walks up to the player, 3 steps away.
    place(0, 4, 20, true);
    place(1, 1, 10, true);
    Model.updateFromDrawCommands(Entries);
    EXPECT_EQ(modelIds(Proxy), (std::vector<std::uint32_t>{5, 3}));

    Options.sortOrder = {Sort::ByAgeDescending};
    Proxy.setOptions(Options);
    EXPECT_EQ(modelIds(Proxy), (std::vector<std::uint32_t>{3, 5}));
    // 5 left and came back: it draws a later number and now is the youngest.
    place(1, 1, 30, true);
    Model.updateFromDrawCommands(Entries);
    EXPECT_EQ(modelIds(Proxy), (std::vector<std::uint32_t>{5, 3}));

    place(0, 4, 20, false);
    Model.updateFromDrawCommands(Entries);
    EXPECT_EQ(modelIds(Proxy), (std::vector<std::uint32_t>{5}));
    place(0, 4, 20, true);
    Model.updateFromDrawCommands(Entries);
    EXPECT_EQ(modelIds(Proxy), (std::vector<std::uint32_t>{5, 3}));
}

TEST_F(BattleListEntriesTest, CreaturesTheStorageNoLongerKnowsPassTheFilter)
{
    TBattleListDataModel Model;
    norva::gamewindow::TBattleListDataModelSortFilterProxy Proxy;
    Proxy.setSourceModel(&Model);
    Proxy.setGameSession(m_pSession);
    add({4, {}, 1});
    Model.updateFromDrawCommands(entriesOf({4, 40}));
    // 4 is known and its entry says it is outside the viewport; 40 is unknown.
    EXPECT_EQ(modelIds(Proxy), std::vector<std::uint32_t>{40});
}

TEST_F(BattleListEntriesTest, BecomesVisibleNumbersComeFromTheCreatureCounter)
{
    const auto pProvider = m_pSession->getBattleListRenderProvider();
    const auto pWolf = add({5, {}, 1});
    const auto pBear = add({6, {}, 1});
    const std::int32_t WolfNumber = pWolf->getSequenceNumber();

    // Without the player's creature nothing is listed and nothing is forgotten.
    creatures()->setPlayerId(0x10000099);
    EXPECT_TRUE(pProvider->getDrawCommands().empty());
    creatures()->setPlayerId(TargetingPlayerId);

    // The creatures of the first build keep the numbers they carry.
    auto Entries = pProvider->getDrawCommands();
    ASSERT_EQ(Entries.size(), 2u);
    EXPECT_EQ(Entries[0].becomesVisibleOrder, std::uint32_t(WolfNumber));
    EXPECT_EQ(Entries[1].becomesVisibleOrder, std::uint32_t(pBear->getSequenceNumber()));

    // A creature made earlier but listed later draws the next number.
    const auto pFox = add({7, {}, 1, 20, 0});
    const std::int32_t FoxMadeNumber = pFox->getSequenceNumber();
    EXPECT_EQ(pProvider->getDrawCommands().size(), 2u);
    pFox->setPosition({PlayerField.getX() + 2, PlayerField.getY(), PlayerField.getZ()});
    Entries = pProvider->getDrawCommands();
    ASSERT_EQ(Entries.size(), 3u);
    EXPECT_GT(Entries[2].becomesVisibleOrder, std::uint32_t(FoxMadeNumber));
    EXPECT_EQ(Entries[2].becomesVisibleOrder, std::uint32_t(pFox->getSequenceNumber()));
    EXPECT_EQ(Entries[0].becomesVisibleOrder, std::uint32_t(WolfNumber));

    // The player gone for one build does not renumber anyone either.
    creatures()->setPlayerId(0x10000099);
    pProvider->getDrawCommands();
    creatures()->setPlayerId(TargetingPlayerId);
    EXPECT_EQ(pProvider->getDrawCommands()[0].becomesVisibleOrder, std::uint32_t(WolfNumber));
}

TEST_F(BattleListEntriesTest, StatusIconsFlagsAndManaFollowTheCreature)
{
    const auto pOwnSummon = add({5, {}, 3});
    pOwnSummon->setSummonerId(TargetingPlayerId);
    add({6, {}, 3})->setSummonerId(0x10000077);
    const auto pFiend = add({7, {}, 1});
    pFiend->addOtherIcon({norva::creatures::TCreatureOtherIcon::PlayerIcon, 2, 0});
    pFiend->addOtherIcon({norva::creatures::TCreatureOtherIcon::CreatureIcon, 5, 3});
    add({8, {}, 0, 1, 0, 100, 1, 4, 3, 4});
    add({9, {}, 1, 1, 0, 100, 0, 0, 3});

    const auto Entries = m_pSession->getBattleListRenderProvider()->getDrawCommands();
    ASSERT_EQ(ids(Entries), (std::vector<std::uint32_t>{5, 6, 7, 8, 9}));
    const QString None;
    EXPECT_EQ(Entries[0].stateFlags.summonFlag, 1);
    EXPECT_EQ(Entries[0].statusIcons, (QStringList{"image://creaturestateflags-summon/0", None, None, None}));
    EXPECT_EQ(Entries[1].stateFlags.summonFlag, 2);
    EXPECT_EQ(Entries[1].statusIcons, (QStringList{"image://creaturestateflags-summon/1", None, None, None}));
    // Player icons stay on the map; the fiendish creature icon shows first.
    EXPECT_EQ(Entries[2].statusIcons,
              (QStringList{"image://creaturestateflags-othercreatureicons/4", None, None, None, None}));
    EXPECT_TRUE(Entries[2].isFiendish);
    EXPECT_EQ(Entries[2].stateFlags.otherIcons.size(), 2u);
    EXPECT_FALSE(Entries[3].isFiendish);
    EXPECT_EQ(Entries[3].statusIcons,
              (QStringList{None, "image://creaturestateflags-guild/3", "image://creaturestateflags-party/2",
                           "image://creaturestateflags-playerkiller/3"}));
    // Mana shows for party members that are players.
    EXPECT_TRUE(Entries[3].showMana);
    EXPECT_FALSE(Entries[4].showMana);
}

TEST_F(BattleListEntriesTest, FrameColoursFollowTheTargetOptionsForOneBuildOnly)
{
    const auto pWolf = add({5, {}, 1});
    creatures()->setAttackTarget(5);
    ASSERT_FALSE(pWolf->getMarkColors().empty());
    const auto pProvider = m_pSession->getBattleListRenderProvider();
    const auto pOptions = m_Services.pClientOptions;
    const bool SwitchBefore = norva::creatures::TCreature::isTargetMarkShown();

    struct TCase
    {
        bool frame;
        bool highlight;
        bool framed;
    };
    for (const TCase& Case : {TCase{false, false, false}, TCase{true, false, true}, TCase{false, true, true}})
    {
        pOptions->setBoolOption(norva::config::EClientOption::gameWindowShowTragetFrame, Case.frame);
        pOptions->setBoolOption(norva::config::EClientOption::gameWindowShowTargetHighlight, Case.highlight);
        const auto Entries = pProvider->getDrawCommands();
        ASSERT_EQ(Entries.size(), 1u);
        EXPECT_EQ(!Entries[0].frameColors.empty(), Case.framed) << Case.frame << Case.highlight;
        EXPECT_EQ(Entries[0].frameColorNames.size(), int(Entries[0].frameColors.size()));
        EXPECT_EQ(norva::creatures::TCreature::isTargetMarkShown(), SwitchBefore);
    }
}

// A view three floors deep, from floor 6, whose x range ends before 108.
class TThreeFloorViewport : public norva::worldmap::TWorldMapViewport
{
public:
    norva::worldmap::TWorldMapCuboid getVisibleArea() const override
    {
        return norva::worldmap::TWorldMapCuboid({93, 95, 6}, norva::worldmap::TWorldMapExtent(15, 11, 3));
    }
};

TEST_F(BattleListEntriesTest, ViewportTestShiftsLowerFloorsAndMarkersOutliveAbsences)
{
    norva::creatures::TBattleListRenderProvider Provider(creatures(), std::make_shared<TThreeFloorViewport>(),
                                                         m_Services.pClientOptions);
    // Party members are listed wherever they are: one floor below the top, x 107 shows at 108.
    add({5, {}, 0, 7, 0, 100, 0, 0, 3});
    add({6, {}, 0, 6, 0, 100, 0, 0, 3});
    Provider.setTutorialMarkerId(6, 21);
    auto Entries = Provider.getDrawCommands();
    ASSERT_EQ(ids(Entries), (std::vector<std::uint32_t>{5, 6}));
    EXPECT_FALSE(Entries[0].isInViewport);
    EXPECT_TRUE(Entries[1].isInViewport);
    EXPECT_EQ(Entries[1].tutorialMarkerId, 21);

    creatures()->getCreature(6)->setPartyFlag(0);
    creatures()->getCreature(6)->setPosition({120, 100, 7});
    EXPECT_EQ(ids(Provider.getDrawCommands()), std::vector<std::uint32_t>{5});
    creatures()->getCreature(6)->setPosition({101, 100, 7});
    Entries = Provider.getDrawCommands();
    ASSERT_EQ(Entries.size(), 2u);
    EXPECT_EQ(Entries[1].tutorialMarkerId, 21);
    Provider.removeAllTutorialMarkers();
    EXPECT_EQ(Provider.getDrawCommands()[1].tutorialMarkerId, 0);
}

} // namespace
