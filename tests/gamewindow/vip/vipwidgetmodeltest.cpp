// The VIP widget's rows over a real VIP storage and the proxy that orders and filters them: rows
// per group, the ungrouped section, the offline filter, the three sort keys and the highlight of
// a login.
#include "support/englishtexts.h"

#include "creatures/vip/vipstorage.h"
#include "gamewindow/vip/viprenderinfo.h"
#include "gamewindow/vip/vipwidgetdatamodel.h"
#include "gamewindow/vip/vipwidgetdatamodelsortfilterproxy.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

// A namespace of its own: the area's test files compile as one unit.
namespace norva::test::vipwidgetmodel
{

using namespace norva::creatures;
using norva::gamewindow::TVipWidgetDataModel;
using Proxy = norva::gamewindow::TVipWidgetDataModelSortFilterProxy;

class VipWidgetModelTest : public testing::Test
{
protected:
    VipWidgetModelTest()
    {
        m_Proxy.setDynamicSortFilter(true);
        m_Proxy.sort(0, Qt::AscendingOrder);
        m_Proxy.setSourceModel(&m_Model);
        m_pStorage->setVipGroups({{2, QStringLiteral("beta"), true},
                                  {5, QStringLiteral("Alpha"), true},
                                  {7, QStringLiteral("gamma"), false}},
                                 3);
    }

    void addVip(TCharacterID Id, const char* Name, std::uint8_t Icon, EVipState State,
                std::vector<std::uint8_t> Groups = {})
    {
        m_pStorage->addOrUpdateVip(Id, QString::fromLatin1(Name), QString(), Icon, false, State, Groups);
    }

    // "name" per shown row, or "group/name" while the groups are shown.
    std::vector<std::string> shown() const
    {
        std::vector<std::string> Rows;
        for (int Row = 0; Row < m_Proxy.rowCount(); ++Row)
        {
            const QModelIndex Index = m_Proxy.index(Row, 0);
            QString Text = Index.data(TVipWidgetDataModel::VipNameRole).toString();
            if (m_Proxy.getShowGroups())
            {
                Text = Index.data(TVipWidgetDataModel::GroupNameRole).toString() + QLatin1Char('/') + Text;
            }
            Rows.push_back(Text.toStdString());
        }
        return Rows;
    }

    TEnglishTexts m_Texts;
    std::shared_ptr<TVipStorage> m_pStorage = std::make_shared<TVipStorage>();
    TVipWidgetDataModel m_Model;
    Proxy m_Proxy;
    const std::string m_Ungrouped = qtTrId("vip_ungrouped_group_name").toStdString();
};

TEST_F(VipWidgetModelTest, AVipHasARowPerGroupAndTheGroupsDecideWhatIsShown)
{
    ASSERT_TRUE(m_Texts.isInstalled());
    addVip(30, "Cora", 1, BUDDY_STATUS_ONLINE, {7, 2, 9});
    addVip(10, "abel", 2, BUDDY_STATUS_OFFLINE);
    addVip(20, "Bodo", 0, BUDDY_STATUS_ONLINE, {5});
    m_Model.setVipStorage(m_pStorage);

    // Character id order; Cora's unknown group 9 is listed as ungrouped.
    ASSERT_EQ(m_Model.rowCount(), 5);
    const std::vector<std::pair<std::string, bool>> Expected = {
        {"abel", true}, {"Bodo", true}, {"Cora", true}, {"Cora", false}, {"Cora", false}};
    for (int Row = 0; Row < 5; ++Row)
    {
        const QModelIndex Index = m_Model.index(Row);
        EXPECT_EQ(Index.data(TVipWidgetDataModel::VipNameRole).toString().toStdString(), Expected[Row].first);
        EXPECT_EQ(Index.data(TVipWidgetDataModel::FirstRowOfVipRole).toBool(), Expected[Row].second);
    }
    EXPECT_EQ(m_Model.index(4).data(TVipWidgetDataModel::GroupNameRole).toString().toStdString(), m_Ungrouped);
    EXPECT_FALSE(m_Model.roleNames().contains(TVipWidgetDataModel::FirstRowOfVipRole));
    EXPECT_FALSE(m_Model.index(0).data(Qt::UserRole + 50).isValid());

    // Without groups each VIP once, in source order while no key is chosen.
    EXPECT_EQ(shown(), (std::vector<std::string>{"abel", "Bodo", "Cora"}));

    // With groups: named groups without regard to case, the ungrouped section last.
    QSignalSpy GroupsShown(&m_Proxy, &Proxy::showGroupsChanged);
    QSignalSpy Config(&m_Proxy, &Proxy::configChanged);
    m_Proxy.changeShowGroups(true);
    m_Proxy.changeShowGroups(true);
    EXPECT_EQ(GroupsShown.count(), 1);
    EXPECT_EQ(Config.count(), 1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Alpha/Bodo", "beta/Cora", "gamma/Cora", m_Ungrouped + "/abel",
                                                 m_Ungrouped + "/Cora"}));

    // A group named like the ungrouped section sorts with it; a rebuild follows the group change.
    m_pStorage->setVipGroups({{2, QString::fromStdString(m_Ungrouped), true}, {7, QStringLiteral("Zeta"), false}}, 0);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Zeta/Cora", m_Ungrouped + "/abel", m_Ungrouped + "/Bodo",
                                                 m_Ungrouped + "/Cora", m_Ungrouped + "/Cora"}));

    // A removed VIP loses every row.
    m_pStorage->removeVip(30);
    EXPECT_EQ(m_Model.rowCount(), 2);
}

TEST_F(VipWidgetModelTest, HiddenOfflineVipsLeaveAndComeBackWithTheirState)
{
    addVip(1, "Ann", 0, BUDDY_STATUS_ONLINE);
    addVip(2, "Ben", 0, BUDDY_STATUS_OFFLINE);
    addVip(3, "Cid", 0, BUDDY_STATUS_PENDING);
    m_Model.setVipStorage(m_pStorage);
    m_Proxy.changeHideOffline(true);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Ann", "Cid"}));
    m_pStorage->setVipState(1, BUDDY_STATUS_OFFLINE);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Cid"}));
    m_pStorage->setVipState(2, BUDDY_STATUS_ONLINE);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Ben", "Cid"}));
    m_Proxy.changeHideOffline(false);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Ann", "Ben", "Cid"}));
}

struct SortCase
{
    const char* Name;
    std::vector<int> Chosen;
    std::vector<int> Keys;
    std::vector<std::string> Rows;
};

TEST_F(VipWidgetModelTest, ChosenKeysGoFirstAndDecideInTheirOrder)
{
    // Ids against names so that the id order is none of the others.
    addVip(1, "dora", 3, BUDDY_STATUS_OFFLINE);
    addVip(2, "Bea", 1, BUDDY_STATUS_EXERCISEWEAPONTRAINING);
    addVip(3, "carl", 1, BUDDY_STATUS_PENDING);
    addVip(4, "Abe", 3, BUDDY_STATUS_ONLINE);
    m_Model.setVipStorage(m_pStorage);
    const std::vector<SortCase> Cases = {
        {"no key keeps the id order", {}, {}, {"dora", "Bea", "carl", "Abe"}},
        {"by name, without case", {Proxy::ByName}, {0}, {"Abe", "Bea", "carl", "dora"}},
        {"state after name: online and training first",
         {Proxy::ByName, Proxy::ByState},
         {2, 0},
         {"Abe", "Bea", "carl", "dora"}},
        {"state alone keeps the id order in each part", {Proxy::ByState}, {2}, {"Bea", "Abe", "dora", "carl"}},
        {"type, then name", {Proxy::ByName, Proxy::ByType}, {1, 0}, {"Bea", "carl", "Abe", "dora"}},
        {"choosing a key again moves it to the front",
         {Proxy::ByType, Proxy::ByState, Proxy::ByType},
         {1, 2},
         {"Bea", "carl", "Abe", "dora"}},
    };
    for (const SortCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        m_Proxy.restoreOptions({}, false, false);
        QSignalSpy Order(&m_Proxy, &Proxy::sortOrderChanged);
        for (const int Key : Case.Chosen)
        {
            m_Proxy.chooseSortKey(Key);
        }
        EXPECT_EQ(Order.count(), int(Case.Chosen.size()));
        EXPECT_EQ(m_Proxy.getSortKeys(), Case.Keys);
        EXPECT_EQ(shown(), Case.Rows);
    }
}

TEST_F(VipWidgetModelTest, ALoginHighlightsTheVipsRowsForASecond)
{
    addVip(1, "Ann", 0, BUDDY_STATUS_OFFLINE, {2, 5});
    m_Model.setVipStorage(m_pStorage);
    QSignalSpy Changed(&m_Model, &TVipWidgetDataModel::dataChanged);
    m_pStorage->setVipState(1, BUDDY_STATUS_OFFLINE);
    EXPECT_EQ(Changed.count(), 0);
    m_pStorage->setVipState(1, BUDDY_STATUS_ONLINE);
    // Each of the two rows announces the change for every row of the VIP.
    EXPECT_EQ(Changed.count(), 4);
    for (const auto& pRow : m_Model.getRows())
    {
        EXPECT_TRUE(pRow->isHighlighted());
        EXPECT_TRUE(pRow->isHighlightTimerActive());
        EXPECT_EQ(pRow->getState(), BUDDY_STATUS_ONLINE);
    }
    EXPECT_TRUE(m_Model.index(0).data(TVipWidgetDataModel::VipHighlightedRole).toBool());
    // Pending to online is no login.
    m_pStorage->setVipState(1, BUDDY_STATUS_PENDING);
    EXPECT_FALSE(m_Model.getRows().front()->isHighlightTimerActive());
    const auto pRow = m_Model.getRows().front();
    int RowChanges = 0;
    QObject::connect(pRow.get(), &norva::gamewindow::TVipRenderInfo::vipRenderInfoChanged,
                     [&RowChanges] { ++RowChanges; });
    m_pStorage->setVipState(1, BUDDY_STATUS_ONLINE);
    EXPECT_FALSE(pRow->isHighlightTimerActive());
    ASSERT_EQ(RowChanges, 1);

    // The timer clears the highlight.
    m_pStorage->setVipState(1, BUDDY_STATUS_OFFLINE);
    m_pStorage->setVipState(1, BUDDY_STATUS_ONLINE);
    ASSERT_TRUE(pRow->isHighlightTimerActive());
    EXPECT_TRUE(pRow->isHighlighted());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pRow->isHighlighted(); },
                                3 * norva::gamewindow::TVipRenderInfo::HighlightMilliseconds));
    EXPECT_EQ(RowChanges, 4);
}

} // namespace norva::test::vipwidgetmodel
