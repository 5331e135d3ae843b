// The item summary page's model and filter: places, name filter, ordering by name and tier, and
// the loot value markers the client options ask for (frame f of a strip is its image f - 1).
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "cyclopedia/ui/characterinfolists/itemsummarymodel.h"
#include "cyclopedia/ui/characterinfolists/itemsummarymodelsortfilterproxy.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace itemsummarymodeltest
{
namespace
{

using norva::cyclopedia::TItemInformation;
using norva::cyclopedia::TItemSummaryModel;
using norva::cyclopedia::TItemSummaryModelSortFilterProxy;

// A row with the amounts inventory, stash, depot, inbox, store inbox.
TItemInformation item(const QString& Name, int Inventory, int Stash = 0, int Depot = 0, int Inbox = 0,
                      int StoreInbox = 0)
{
    TItemInformation Item;
    Item.name = Name;
    Item.inventoryAmount = Inventory;
    Item.stashAmount = Stash;
    Item.depotAmount = Depot;
    Item.inboxAmount = Inbox;
    Item.storeInboxAmount = StoreInbox;
    return Item;
}

TItemInformation tiered(const QString& Name, uint8_t Tier)
{
    TItemInformation Item = item(Name, 1);
    Item.hasUpgradeTier = true;
    Item.upgradeTier = Tier;
    return Item;
}

// The shown rows' values of a role, in the proxy's order, after the tab's sorting.
QStringList shown(TItemSummaryModelSortFilterProxy& Proxy, int Role = TItemSummaryModel::NameRole)
{
    Proxy.sort(0, Qt::AscendingOrder);
    QStringList Values;
    for (int Row = 0; Row < Proxy.rowCount(); ++Row)
    {
        Values << Proxy.index(Row, 0).data(Role).toString();
    }
    return Values;
}

class ItemSummaryProxy : public testing::Test
{
protected:
    ItemSummaryProxy() { m_Proxy.setItems(m_Items); }

    std::shared_ptr<norva::config::TClientOptions> m_pOptions = std::make_shared<norva::config::TClientOptions>();
    TItemSummaryModelSortFilterProxy m_Proxy{m_pOptions};
    std::vector<TItemInformation> m_Items{
        item("Backpack", 1),        item("Shield", 0, 2),         item("Rope", 0, 0, 3),
        item("Letter", 0, 0, 0, 4), item("Token", 0, 0, 0, 0, 5), item("Nothing", 0),
    };
};

TEST_F(ItemSummaryProxy, EachPlaceFlagListsTheRowsWithAnAmountThere)
{
    EXPECT_EQ(shown(m_Proxy), QStringList{"Backpack"}) << "the defaults show the inventory only";

    struct TCase
    {
        void (TItemSummaryModelSortFilterProxy::*setter)(bool);
        const char* added;
    };
    const TCase Cases[] = {
        {&TItemSummaryModelSortFilterProxy::setShowStash, "Shield"},
        {&TItemSummaryModelSortFilterProxy::setShowDepot, "Rope"},
        {&TItemSummaryModelSortFilterProxy::setShowInbox, "Letter"},
        {&TItemSummaryModelSortFilterProxy::setShowStoreInbox, "Token"},
    };
    m_Proxy.setShowInventory(false);
    EXPECT_TRUE(shown(m_Proxy).isEmpty());
    for (const TCase& Case : Cases)
    {
        (m_Proxy.*Case.setter)(true);
        EXPECT_EQ(shown(m_Proxy), QStringList{Case.added});
        (m_Proxy.*Case.setter)(false);
    }
}

TEST_F(ItemSummaryProxy, AFlagSignalsOnlyWhenItChanges)
{
    QSignalSpy Changed(&m_Proxy, &TItemSummaryModelSortFilterProxy::filterChanged);
    m_Proxy.setShowInventory(true);
    m_Proxy.setShowStash(false);
    EXPECT_EQ(Changed.count(), 0);
    m_Proxy.setShowStash(true);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_TRUE(m_Proxy.getShowStash());
}

TEST_F(ItemSummaryProxy, TheNameFilterMatchesPartsOfNamesWithoutRegardToCaseAndSignalsNothing)
{
    m_Proxy.setItems({item("Small Sword", 1), item("Sword", 1), item("Axe", 1)});
    QSignalSpy Changed(&m_Proxy, &TItemSummaryModelSortFilterProxy::filterChanged);
    m_Proxy.updateNameFilter("SWO");
    EXPECT_EQ(shown(m_Proxy), (QStringList{"Small Sword", "Sword"}));
    m_Proxy.updateNameFilter(QString());
    EXPECT_EQ(shown(m_Proxy).size(), 3);
    EXPECT_EQ(Changed.count(), 0);
}

TEST_F(ItemSummaryProxy, NamesSortWithoutRegardToCaseAndEqualNamesByTier)
{
    m_Proxy.setItems({tiered("Sword", 2), item("axe", 1), tiered("sword", 1), item("Bow", 1)});
    EXPECT_EQ(shown(m_Proxy), (QStringList{"axe", "Bow", "sword", "Sword"}));
    EXPECT_EQ(shown(m_Proxy, TItemSummaryModel::UpgradeTierRole), (QStringList{"0", "0", "1", "2"}));

    // A tier without its flag counts as no tier.
    TItemInformation Untiered = item("Sword", 1);
    Untiered.upgradeTier = 7;
    m_Proxy.setItems({tiered("Sword", 3), Untiered});
    EXPECT_EQ(shown(m_Proxy, TItemSummaryModel::UpgradeTierRole), (QStringList{"0", "3"}));
}

TEST_F(ItemSummaryProxy, RolesGiveTheAmountsAndTheirSum)
{
    const int Large = std::numeric_limits<int32_t>::max();
    TItemInformation Item = item("Gold", Large, Large, 3, 4, 5);
    Item.appearanceTypeId = 3031;
    m_Proxy.setItems({Item});
    const QModelIndex Row = m_Proxy.getModel()->index(0, 0);
    EXPECT_EQ(Row.data(TItemSummaryModel::AppearanceTypeIdRole).toInt(), 3031);
    EXPECT_EQ(Row.data(TItemSummaryModel::StashAmountRole).toInt(), Large);
    EXPECT_EQ(Row.data(TItemSummaryModel::DepotAmountRole).toInt(), 3);
    EXPECT_EQ(Row.data(TItemSummaryModel::InboxAmountRole).toInt(), 4);
    EXPECT_EQ(Row.data(TItemSummaryModel::StoreInboxAmountRole).toInt(), 5);
    EXPECT_EQ(Row.data(TItemSummaryModel::TotalAmountRole).toLongLong(), 2LL * Large + 12);
    EXPECT_FALSE(Row.data(Qt::DisplayRole).isValid());
    EXPECT_FALSE(m_Proxy.getModel()->index(1, 0).data(TItemSummaryModel::NameRole).isValid());

    const auto Names = m_Proxy.getModel()->roleNames();
    EXPECT_EQ(Names.value(257), "appearanceTypeID");
    EXPECT_EQ(Names.value(265), "totalAmount");
    EXPECT_EQ(Names.value(267), "lootValueSourceOver");
}

TEST_F(ItemSummaryProxy, TheLootValueMarkerFollowsTheColorizeStyle)
{
    struct TCase
    {
        int style;
        int32_t lootClass;
        QString under;
        QString over;
    };
    const TCase Cases[] = {
        {1, 3, "image://containerslot-glowingborders/2", QString()},
        {2, 3, QString(), "image://containerslot-coloredges/2"},
        {0, 3, QString(), QString()},
        {1, 0, QString(), QString()},
        {2, 0, QString(), QString()},
    };
    for (const TCase& Case : Cases)
    {
        m_pOptions->setIntOption(norva::config::EClientOption::colorizeLootStyle, Case.style);
        TItemInformation Item = item("Ring", 1);
        Item.lootValueClass = Case.lootClass;
        m_Proxy.setItems({Item});
        const QModelIndex Row = m_Proxy.getModel()->index(0, 0);
        EXPECT_EQ(Row.data(TItemSummaryModel::LootValueSourceUnderRole).toString(), Case.under)
            << "style " << Case.style << " class " << Case.lootClass;
        EXPECT_EQ(Row.data(TItemSummaryModel::LootValueSourceOverRole).toString(), Case.over)
            << "style " << Case.style << " class " << Case.lootClass;
    }
}

} // namespace
} // namespace itemsummarymodeltest
