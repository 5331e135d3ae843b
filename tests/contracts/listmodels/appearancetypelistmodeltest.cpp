#include "listmodelstestsupport.h"

#include "config/clientoptions.h"
#include "container/objectcountstorage.h"
#include "contracts/listmodels/appearancetypelistmodel.h"
#include "contracts/listmodels/appearancetypelistmodelsortfilterproxy.h"
#include "game/player/playerdata.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using namespace norva;
using TTypeListModel = contracts::TAppearanceTypeListModel;
using TProxy = contracts::TAppearanceTypeListModelSortFilterProxy;
using TEntry = appearances::TUpgradeableAppearanceType;
using TFields = test::TListTypeFields;

TEntry entry(const TFields& Fields, std::optional<std::uint8_t> Tier = std::nullopt)
{
    return {test::makeListType(Fields), Tier};
}

std::vector<int> typeIds(const QAbstractItemModel& Model)
{
    std::vector<int> Ids;
    for (int Row = 0; Row < Model.rowCount(); ++Row)
    {
        Ids.push_back(Model.index(Row, 0).data(TTypeListModel::TypeIDRole).toInt());
    }
    return Ids;
}

// Records the structural signals of a model as text, in order.
class TSignalLog : public QObject
{
public:
    explicit TSignalLog(QAbstractItemModel& Model)
    {
        connect(&Model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int First, int Last)
                { m_Events << QString("insert %1-%2").arg(First).arg(Last); });
        connect(&Model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex&, int First, int Last)
                { m_Events << QString("remove %1-%2").arg(First).arg(Last); });
        connect(&Model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& From, const QModelIndex& To)
                { m_Events << QString("change %1-%2").arg(From.row()).arg(To.row()); });
        connect(&Model, &QAbstractItemModel::modelReset, this, [this] { m_Events << "reset"; });
    }

    QStringList take()
    {
        QStringList Events = m_Events;
        m_Events.clear();
        return Events;
    }

private:
    QStringList m_Events;
};

class AppearanceTypeListModelTest : public ::testing::Test
{
protected:
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
};

TEST_F(AppearanceTypeListModelTest, PartialUpdateMergesByIdentifierAndTier)
{
    TTypeListModel Model(false, true, false, m_pOptions);
    QAbstractItemModelTester Tester(&Model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    TSignalLog Log(Model);

    const std::vector<TEntry> Given{entry(TFields(30, "C")), entry(TFields(10, "A")), entry(TFields(20, "B"))};
    Model.setEntries(Given);
    EXPECT_EQ(Log.take(), QStringList{"insert 0-2"});
    EXPECT_EQ(typeIds(Model), (std::vector<int>{10, 20, 30}));
    // The given list keeps its order.
    EXPECT_EQ(Given.front().Type.getId(), 30);

    Model.setEntries({entry(TFields(20, "B")), entry(TFields(30, "C")), entry(TFields(10, "A"))});
    EXPECT_EQ(Log.take(), QStringList{});

    Model.setEntries({entry(TFields(30, "C")), entry(TFields(10, "A")), entry(TFields(25, "D")),
                      entry(TFields(20, "B"), 0), entry(TFields(20, "B"), 3)});
    // 20 without tier and 20 with tier 0 order alike, so that row is overwritten; tier 3 follows.
    EXPECT_EQ(Log.take(), (QStringList{"change 1-1", "insert 2-2", "insert 3-3"}));
    EXPECT_EQ(typeIds(Model), (std::vector<int>{10, 20, 20, 25, 30}));
    EXPECT_EQ(Model.index(2, 0).data(TTypeListModel::TierRole).toInt(), 3);

    Model.setEntries({entry(TFields(5, "E")), entry(TFields(25, "D"))});
    EXPECT_EQ(Log.take(), (QStringList{"insert 0-0", "remove 1-1", "remove 1-1", "remove 1-1", "remove 2-2"}));
    EXPECT_EQ(typeIds(Model), (std::vector<int>{5, 25}));

    Model.setEntries(
        {entry(TFields(5, "E")), entry(TFields(25, "D")), entry(TFields(40, "F")), entry(TFields(50, "G"))});
    EXPECT_EQ(Log.take(), (QStringList{"insert 2-2", "insert 3-3"}));

    Model.setEntries({entry(TFields(5, "E"))});
    EXPECT_EQ(Log.take(), QStringList{"remove 1-3"});

    Model.setEntries({});
    EXPECT_EQ(Log.take(), QStringList{"remove 0-0"});
    EXPECT_EQ(Model.rowCount(), 0);
}

TEST_F(AppearanceTypeListModelTest, RolesByTheConstructionFlags)
{
    // 700 trades as itself and the market shows it as 701; 702 is not on the market.
    const std::vector<TEntry> Entries{entry(TFields(700, "Magic Sword", 20).showAs(701).classification(2), 1),
                                      entry(TFields(702, ""))};
    auto pCounts = std::make_shared<container::TObjectCountStorage>();
    pCounts->setObjectCounts({{{700, 1}, 70000}, {{700, 0}, 4}, {{702, 0}, 9}});
    auto pTracking = std::make_shared<test::TSetItemTrackingStorage>();
    pTracking->Tracked = {700};

    TTypeListModel Depot(false, true, false, m_pOptions);
    TTypeListModel Market(true, false, true, m_pOptions);
    QAbstractItemModelTester DepotTester(&Depot, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester MarketTester(&Market, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (TTypeListModel* pModel : {&Depot, &Market})
    {
        pModel->setEntries(Entries);
        // Without a count storage nothing is owned and the tooltip is the bare name.
        EXPECT_EQ(pModel->index(0, 0).data(TTypeListModel::TypeCountRole).toUInt(), 0u);
        EXPECT_EQ(pModel->index(0, 0).data(TTypeListModel::CountAndNameTooltipRole).toString(), "Magic Sword");
        pModel->setStorages(nullptr, pTracking, pCounts);
    }
    const QModelIndex Sword = Depot.index(0, 0);
    const QModelIndex Unnamed = Depot.index(1, 0);
    EXPECT_EQ(Sword.data(TTypeListModel::TypeIDRole).toInt(), 700);
    EXPECT_EQ(Sword.data(TTypeListModel::DisplayTypeIDRole).toInt(), 700);
    EXPECT_EQ(Market.index(0, 0).data(TTypeListModel::DisplayTypeIDRole).toInt(), 701);
    EXPECT_EQ(Unnamed.data(TTypeListModel::DisplayTypeIDRole).toInt(), 702);
    EXPECT_EQ(Market.index(1, 0).data(TTypeListModel::DisplayTypeIDRole).toInt(), 702);

    EXPECT_EQ(Sword.data(TTypeListModel::TypeCountRole).toUInt(), 70000u);
    EXPECT_EQ(Sword.data(TTypeListModel::CumulativeCountRole).toInt(), 255);
    EXPECT_EQ(Sword.data(TTypeListModel::CountStringRole).toString().split(QChar(0x9C)),
              (QStringList{"70,000", "70000", "70k", "0kk"}));
    EXPECT_EQ(Market.index(0, 0).data(TTypeListModel::CountStringRole).toString(), "65k+");
    EXPECT_EQ(Sword.data(TTypeListModel::CountAndNameTooltipRole).toString(), "70,000x Magic Sword");
    EXPECT_EQ(Market.index(0, 0).data(TTypeListModel::CountAndNameTooltipRole).toString(), "65k+x Magic Sword");
    // Counted by trade-as id, the unlisted type owns nothing; by its own id it owns 9.
    EXPECT_EQ(Unnamed.data(TTypeListModel::TypeCountRole).toUInt(), 0u);
    EXPECT_EQ(Market.index(1, 0).data(TTypeListModel::TypeCountRole).toUInt(), 9u);
    EXPECT_EQ(Unnamed.data(TTypeListModel::CountAndNameTooltipRole).toString(), QString());
    EXPECT_EQ(Unnamed.data(TTypeListModel::TypeNameRole).toString(), "dummy_unknown");
    EXPECT_EQ(Sword.data(TTypeListModel::TypeNameRole).toString(), "Magic Sword");

    EXPECT_TRUE(Sword.data(TTypeListModel::HighlightTextRole).toBool());
    EXPECT_FALSE(Market.index(0, 0).data(TTypeListModel::HighlightTextRole).toBool());
    EXPECT_FALSE(Unnamed.data(TTypeListModel::HighlightTextRole).toBool());
    EXPECT_EQ(Sword.data(TTypeListModel::ClassificationRole).toInt(), 2);
    EXPECT_EQ(Unnamed.data(TTypeListModel::ClassificationRole).toInt(), 0);
    EXPECT_EQ(Sword.data(TTypeListModel::TierRole).toInt(), 1);
    EXPECT_EQ(Unnamed.data(TTypeListModel::TierRole).toInt(), 0);
    EXPECT_EQ(Sword.data(TTypeListModel::MarketCategoryRole).toInt(), 20);
    EXPECT_FALSE(Sword.data(Qt::DisplayRole).isValid());
    EXPECT_EQ(Depot.roleNames().value(269), "marketcategory");
    EXPECT_EQ(Depot.roleNames().value(262), "countAndNameTooltip");

    // The storages' signals refresh their roles over all rows.
    QSignalSpy Changed(&Depot, &QAbstractItemModel::dataChanged);
    pTracking->track(702);
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Changed.at(0).at(2).value<QVector<int>>(), QVector<int>{TTypeListModel::HighlightTextRole});
    EXPECT_EQ(Changed.at(0).at(1).toModelIndex().row(), 1);
    Changed.clear();
    pCounts->setObjectCounts({});
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Changed.at(0).at(2).value<QVector<int>>(),
              (QVector<int>{TTypeListModel::CumulativeCountRole, TTypeListModel::TypeCountRole,
                            TTypeListModel::CountStringRole, TTypeListModel::CountAndNameTooltipRole}));
    Depot.resetStorages();
    Changed.clear();
    pTracking->track(700);
    EXPECT_EQ(Changed.count(), 0);
}

// Types of several categories with names that need a numeric, case-blind sort.
class AppearanceTypeProxyTest : public AppearanceTypeListModelTest
{
protected:
    void SetUp() override
    {
        m_Types = {
            test::makeListType(TFields(1, "sword 10", 20)),
            test::makeListType(TFields(2, "Sword 2", 20)),
            test::makeListType(TFields(3, "Axe", 17).classification(1)),
            test::makeListType(TFields(4, "Weapon Kit", 9).category(29)),
            test::makeListType(TFields(5, "Arrow", 16).classification(3)),
            test::makeListType(TFields(6, "Boots", 3).minimumLevel(50)),
            test::makeListType(TFields(7, "Sword Stand", 5).showAs(2)),
        };
        m_pPlayer->setLevel(20);
        m_Proxy.setAppearanceTypes(m_Types);
        m_Proxy.setStorages(m_pPlayer, nullptr, nullptr, m_pCounts);
    }

    std::vector<appearances::TAppearanceType> m_Types;
    std::shared_ptr<game::TPlayerData> m_pPlayer = std::make_shared<game::TPlayerData>();
    std::shared_ptr<container::TObjectCountStorage> m_pCounts = std::make_shared<container::TObjectCountStorage>();
    // The market form: counts and display ids by the type's own id.
    TProxy m_Proxy{true, false, true, m_pOptions};
    QAbstractItemModelTester m_Tester{&m_Proxy, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(AppearanceTypeProxyTest, FiltersAndNameOrder)
{
    contracts::TAppearanceTypeFilterOptions ByLevel;
    ByLevel.FilterByLevel = true;
    struct TCase
    {
        const char* What;
        int Category;
        QString Name;
        std::uint16_t DisplayType;
        bool ShowAll;
        contracts::TAppearanceTypeFilterOptions Options;
        std::vector<int> Expected;
    };
    const TCase Cases[] = {
        {"nothing chosen", -1, "", 0, false, {}, {}},
        {"show all", -1, "", 0, true, {}, {5, 3, 6, 2, 1, 7, 4}},
        {"name in capitals", -1, "SWORD", 0, false, {}, {2, 1, 7}},
        {"name inside a word", -1, "oot", 0, false, {}, {6}},
        {"all weapons", 29, "", 0, false, {}, {5, 3, 2, 1, 4}},
        {"axes with all weapons", 17, "", 0, false, {}, {3, 4}},
        {"ammunition with all weapons", 16, "", 0, false, {}, {5, 4}},
        {"swords", 20, "", 0, false, {}, {2, 1, 4}},
        {"boots", 3, "", 0, false, {}, {6}},
        {"decoration", 5, "", 0, false, {}, {7}},
        {"display type", -1, "", 2, false, {}, {2, 7}},
        {"display type and name", -1, "stand", 2, false, {}, {7}},
        {"level too low", 3, "", 0, false, ByLevel, {}},
    };
    for (const TCase& Case : Cases)
    {
        m_Proxy.resetFilters();
        m_Proxy.setShowAllWithoutFilter(Case.ShowAll);
        if (Case.Category != -1)
        {
            m_Proxy.setCategoryFilter(Case.Category, Case.Options, false);
        }
        if (!Case.Name.isEmpty())
        {
            m_Proxy.setNameFilter(Case.Name, Case.Options, false);
        }
        m_Proxy.setDisplayTypeFilter(Case.DisplayType);
        EXPECT_EQ(typeIds(m_Proxy), Case.Expected) << Case.What;
    }

    m_pPlayer->setLevel(50);
    m_Proxy.resetFilters();
    m_Proxy.setCategoryFilter(3, ByLevel, false);
    EXPECT_EQ(typeIds(m_Proxy), std::vector<int>{6});
    EXPECT_EQ(m_Proxy.getDisplayTypeIdOfRow(0), 6);
}

TEST_F(AppearanceTypeProxyTest, WithoutAPlayerNothingIsListed)
{
    m_Proxy.setShowAllWithoutFilter(true);
    ASSERT_EQ(m_Proxy.rowCount(), 7);
    m_Proxy.resetStorages();
    EXPECT_EQ(m_Proxy.rowCount(), 0);
    m_Proxy.setStorages(m_pPlayer, nullptr, nullptr, nullptr);
    EXPECT_EQ(m_Proxy.rowCount(), 7);
}

TEST_F(AppearanceTypeProxyTest, LockerOnlyListsOwnedTypesAndNameFilterAnnouncesIt)
{
    m_pCounts->setObjectCounts({{{2, 0}, 1}, {{7, 0}, 3}});
    QSignalSpy LockerOnly(&m_Proxy, &TProxy::showLockerOnlyChanged);

    m_Proxy.setCategoryFilter(20, {}, true);
    EXPECT_EQ(typeIds(m_Proxy), std::vector<int>{2});
    EXPECT_TRUE(m_Proxy.getShowLockerOnly());
    // The category filter stores the flag silently; an unchanged call changes nothing.
    EXPECT_EQ(LockerOnly.count(), 0);
    m_Proxy.setCategoryFilter(20, {}, true);
    EXPECT_EQ(typeIds(m_Proxy), std::vector<int>{2});

    m_Proxy.setNameFilter("sword", {}, true);
    EXPECT_EQ(typeIds(m_Proxy), (std::vector<int>{2, 7}));
    EXPECT_EQ(LockerOnly.count(), 0);
    // Only the flag differs: it is stored and announced, the name stays.
    m_Proxy.setNameFilter("sword", {}, false);
    EXPECT_EQ(LockerOnly.count(), 1);
    EXPECT_FALSE(m_Proxy.getShowLockerOnly());
    EXPECT_EQ(typeIds(m_Proxy), (std::vector<int>{2, 1, 7}));

    // Counts arriving later change what the locker shows.
    m_Proxy.setNameFilter("sword", {}, true);
    m_pCounts->setObjectCounts({{{1, 0}, 1}});
    m_Proxy.invalidate();
    EXPECT_EQ(typeIds(m_Proxy), std::vector<int>{1});
}

TEST_F(AppearanceTypeProxyTest, ClassifiedTypesAreFoundPerCategoryInTheUnfilteredList)
{
    EXPECT_EQ(m_Proxy.rowCount(), 0);
    const std::pair<int, bool> Cases[] = {{17, true}, {16, true}, {29, true}, {20, false}, {3, false}, {-1, false}};
    for (const auto& [Category, Expected] : Cases)
    {
        EXPECT_EQ(m_Proxy.hasClassifiedTypesInCategory(Category), Expected) << Category;
    }
}

TEST_F(AppearanceTypeProxyTest, SettingTheSameTypesAgainChangesNothing)
{
    m_Proxy.setShowAllWithoutFilter(true);
    TSignalLog Log(*m_Proxy.getAppearanceTypeListModel());
    m_Proxy.setAppearanceTypes(m_Types);
    EXPECT_EQ(Log.take(), QStringList{});
    EXPECT_EQ(m_Proxy.rowCount(), 7);
}

} // namespace
