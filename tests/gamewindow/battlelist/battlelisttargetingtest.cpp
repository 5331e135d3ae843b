// The battle-list entries of a real test session's creatures: the filter keys and sort keys with
// their tie-breaks, target cycling through the primary list, the entry model's row-by-row update
// and the sort and filter proxy over it.
#include "testgamesession.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "creatures/battlelist/battlelistrenderprovider.h"
#include "creatures/battlelist/battlelistrules.h"
#include "creatures/creature.h"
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
    Model.update(pProvider->getDrawCommands());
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
    Model.update(pProvider->getDrawCommands());
    EXPECT_EQ(Removed.count(), 1);
    EXPECT_EQ(Inserted.count(), 0);
    ASSERT_EQ(Changed.count(), 1);
    const auto Roles = Changed.at(0).at(2).value<QVector<int>>();
    EXPECT_TRUE(Roles.contains(TBattleListDataModel::HealthProgressbarPercentRole));
    EXPECT_FALSE(Roles.contains(TBattleListDataModel::CreatureNameRole));
    EXPECT_EQ(Model.rowCount(), 2);
    Model.update(pProvider->getDrawCommands());
    EXPECT_EQ(Changed.count(), 1);
    Model.update({});
    EXPECT_EQ(Model.rowCount(), 0);
}

} // namespace
