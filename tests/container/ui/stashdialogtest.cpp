// The stash dialog on a real test game session: the server's stash message through the session's
// protocol handler opens it, its filters and their texts, the order of its entries, the free
// slots, the announcements the storage coalesces, closing and reopening, and the stow confirmation
// between the container request handling and the player.
#include "depottestsession.h"
#include "dialogtestwindow.h"

#include "appearances/ui/objectcategories.h"
#include "container/presentation/qmlitemslotdata.h"
#include "container/protocol/containerprotocolmessagehandler.h"
#include "container/stashstorage.h"
#include "container/ui/stashdialogcontroller.h"
#include "input/actions/gameactionmarketbrowse.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactionstash.h"
#include "input/actions/gameactionstashdialogs.h"
#include "input/actions/gameactiontype.h"
#include "protobuf/protocol/gameserver_container.pb.h"
#include "shared/imageproviders.h"

#include "support/legibility.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{

using namespace norva::test::depot;
using norva::container::TStashDialogController;
using norva::test::TDialogTestWindow;
namespace ppb = norva::protobuf::protocol;

class StashDialogTest : public testing::Test
{
protected:
    StashDialogTest()
    {
        ::shared::registerImageProviders(m_Window.engine());
        m_Controller.setGameSession(m_Depot.pSession);
        QObject::connect(&m_Controller, &TStashDialogController::publishGameAction,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         { m_Published.push_back(pAction); });
    }

    ~StashDialogTest() override
    {
        m_Controller.setGameSession(nullptr);
        TDialogTestWindow::settle();
    }

    // The server's stash message: the stowed types with their counts and the free slots.
    void receiveStash(const std::vector<std::pair<std::uint16_t, std::uint32_t>>& Entries, std::uint32_t FreeSlots)
    {
        ppb::GameserverMessageStash Message;
        for (const auto& [TypeId, Count] : Entries)
        {
            auto* pEntry = Message.add_stowed_objects();
            pEntry->set_type_id(TypeId);
            pEntry->set_count(Count);
        }
        Message.set_remaining_stash_slots(FreeSlots);
        m_Depot.pSession->getContainerProtocolMessageHandler()->handleStashMessage(Message);
    }

    std::vector<std::pair<int, std::uint32_t>> shownEntries() const
    {
        std::vector<std::pair<int, std::uint32_t>> Shown;
        for (QObject* pObject : m_Controller.getStashContent())
        {
            const auto* pEntry = qobject_cast<norva::container::TQMLItemSlotData*>(pObject);
            Shown.emplace_back(pEntry->getTypeID(), pEntry->getCount());
        }
        return Shown;
    }

    static QString show(const QString& Name) { return QStringLiteral("%1 %2").arg(qtTrId("show"), Name); }

    TDepotTestSession m_Depot;
    TDialogTestWindow m_Window;
    TStashDialogController m_Controller{makeMapper(),      m_Depot.services.pAppearancesManager,
                                        m_Depot.pTraders,  m_Depot.services.pClientOptions,
                                        m_Window.engine(), m_Window.contentItem()};
    std::vector<std::shared_ptr<norva::input::IGameAction>> m_Published;
};

using Entries = std::vector<std::pair<int, std::uint32_t>>;

TEST_F(StashDialogTest, TheServersStashOpensTheDialogWithItsEntriesInNameOrderAndItsCategories)
{
    receiveStash({{ManaPotion, 5}, {LowerHealthPotion, 7}, {FireRune, 2}, {UpperHealthPotion, 1}, {Fang, 40}}, 12);
    TDialogTestWindow::settle();
    ASSERT_TRUE(m_Controller.getDialogItem());
    EXPECT_TRUE(m_Controller.getDialogItem()->isVisible());
    EXPECT_EQ(m_Controller.getFreeSlots(), 12u);
    EXPECT_FALSE(m_Controller.hasUnlimitedSize());

    // By name ignoring case; the two health potions by type id.
    EXPECT_EQ(shownEntries(),
              (Entries{{Fang, 40}, {FireRune, 2}, {LowerHealthPotion, 7}, {UpperHealthPotion, 1}, {ManaPotion, 5}}));
    const auto* pRune = qobject_cast<norva::container::TQMLItemSlotData*>(m_Controller.getStashContent().at(1));
    EXPECT_EQ(pRune->getDisplayTypeID(), FireRuneIcon);

    // All first, then the categories by their display names, not by their numbers.
    using norva::appearances::getObjectCategoryDisplayName;
    QStringList Names = {getObjectCategoryDisplayName(shpb::ITEM_CATEGORY_POTIONS),
                         getObjectCategoryDisplayName(shpb::ITEM_CATEGORY_RUNES),
                         getObjectCategoryDisplayName(shpb::ITEM_CATEGORY_CREATURE_PRODUCTS)};
    std::sort(Names.begin(), Names.end(),
              [](const QString& Left, const QString& Right) { return Left.compare(Right, Qt::CaseInsensitive) < 0; });
    QStringList Expected = {show(qtTrId("market_category_all"))};
    for (const QString& Name : Names)
    {
        Expected.append(show(Name));
    }
    EXPECT_EQ(m_Controller.getCategoryFilterModel(), Expected);
}

// An entry's count is written once, in the first of its renderings that fits the slot: the
// plain number where the one with group separators is too wide.
TEST_F(StashDialogTest, EachEntryShowsItsCountOnce)
{
    receiveStash({{ManaPotion, 1500}, {FireRune, 2}}, 12);
    TDialogTestWindow::settle();
    QStringList Shown;
    for (QQuickItem* pCount : norva::test::findItems(m_Controller.getDialogItem(), QStringLiteral("entryCount")))
    {
        Shown << norva::test::shownRendering(pCount);
    }
    Shown.sort();
    EXPECT_EQ(Shown.join(QLatin1Char('/')).toStdString(), "1500/2");
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

TEST_F(StashDialogTest, FiltersNarrowTheEntriesAndALostCategoryFallsBackToAll)
{
    receiveStash({{ManaPotion, 5}, {LowerHealthPotion, 7}, {FireRune, 2}, {UpperHealthPotion, 1}}, 30);
    const int Potions = m_Controller.getCategoryFilterModel().indexOf(
        show(norva::appearances::getObjectCategoryDisplayName(shpb::ITEM_CATEGORY_POTIONS)));
    ASSERT_GT(Potions, 0);
    m_Controller.setCategoryFilterIndex(Potions);
    EXPECT_EQ(shownEntries(), (Entries{{LowerHealthPotion, 7}, {UpperHealthPotion, 1}, {ManaPotion, 5}}));

    // A name typed in capitals finds the names that hold it in small letters.
    m_Controller.setNameFilter(QStringLiteral("HEALTH"));
    EXPECT_EQ(shownEntries(), (Entries{{LowerHealthPotion, 7}, {UpperHealthPotion, 1}}));
    m_Controller.setNameFilter(QString());
    // The search field's clear button says what it does.
    ASSERT_TRUE(m_Controller.getDialogItem());
    QQuickItem* pClear = norva::test::findItem(m_Controller.getDialogItem(), QStringLiteral("clearSearchButton"));
    ASSERT_NE(pClear, nullptr);
    EXPECT_EQ(pClear->property("tooltipText").toString(), qtTrId("clear_search_tooltip"));

    // New counts without potions: the selection goes back to all categories.
    QSignalSpy IndexChanged(&m_Controller, &TStashDialogController::categoryFilterIndexChanged);
    receiveStash({{FireRune, 3}}, 30);
    EXPECT_EQ(m_Controller.getCategoryFilterIndex(), 0);
    EXPECT_GE(IndexChanged.count(), 1);
    EXPECT_EQ(shownEntries(), (Entries{{FireRune, 3}}));
}

TEST_F(StashDialogTest, TheTraderFilterListsTheFixedAndTheBusyTradersAndShowsWhatTheChosenOneBuys)
{
    receiveStash({{ManaPotion, 5}, {LowerHealthPotion, 7}, {Fang, 2}}, 30);
    const QStringList Model = m_Controller.getTraderFilterModel();
    const auto boughtBy = [](const char* Name) { return QStringLiteral("%1 %2").arg(qtTrId("bought_by"), Name); };
    ASSERT_FALSE(Model.isEmpty());
    EXPECT_EQ(Model.front(), qtTrId("stash_no_trader_filter"));
    for (const char* Name : {"Mireth", "Korvan", "Selvane", "Tamsin"})
    {
        EXPECT_TRUE(Model.contains(boughtBy(Name))) << Name;
    }
    // A trader of one creature product only is not offered.
    EXPECT_FALSE(Model.contains(boughtBy("Orla")));

    m_Controller.setTraderFilterIndex(Model.indexOf(boughtBy("Mireth")));
    EXPECT_EQ(shownEntries(), (Entries{{ManaPotion, 5}}));
    // A trader the trader storage does not know buys nothing.
    m_Controller.setTraderFilterIndex(Model.indexOf(boughtBy("Korvan")));
    EXPECT_TRUE(shownEntries().empty());
}

TEST_F(StashDialogTest, TheStorageAnnouncesOnlyChangesAndTheDialogFollowsThem)
{
    const auto pStash = m_Depot.pSession->getStashStorage();
    QSignalSpy Counts(pStash.get(), &norva::container::TStashStorage::objectCountsChanged);
    QSignalSpy FreeSlots(&m_Controller, &TStashDialogController::freeSlotsChanged);
    receiveStash({{ManaPotion, 5}}, 65535);
    EXPECT_EQ(Counts.count(), 1);
    EXPECT_EQ(FreeSlots.count(), 1);
    EXPECT_TRUE(m_Controller.hasUnlimitedSize());
    EXPECT_EQ(m_Controller.getFreeSlots(), 65535u);

    // The same content again changes neither the counts nor the slots; the dialog only refreshes.
    receiveStash({{ManaPotion, 5}}, 65535);
    EXPECT_EQ(Counts.count(), 1);
    EXPECT_EQ(FreeSlots.count(), 1);
    EXPECT_EQ(shownEntries(), (Entries{{ManaPotion, 5}}));

    // One changed count is one announcement and a rebuilt list.
    QSignalSpy Content(&m_Controller, &TStashDialogController::displaydStashContentChanged);
    pStash->setObjectCounts({{{ManaPotion, 0}, 6}});
    EXPECT_EQ(Counts.count(), 2);
    EXPECT_GE(Content.count(), 1);
    EXPECT_EQ(shownEntries(), (Entries{{ManaPotion, 6}}));
}

TEST_F(StashDialogTest, ClosingEmptiesTheStashUntilTheServerSendsItAgain)
{
    receiveStash({{ManaPotion, 5}, {9999, 3}}, 10);
    // A type the appearances do not know is left out.
    EXPECT_EQ(shownEntries(), (Entries{{ManaPotion, 5}}));
    m_Controller.closeButtonClicked();
    TDialogTestWindow::settle();
    EXPECT_FALSE(m_Controller.getDialogItem());
    EXPECT_TRUE(m_Depot.pSession->getStashStorage()->getObjectCounts().empty());
    EXPECT_TRUE(shownEntries().empty());

    m_Controller.showDialog();
    EXPECT_TRUE(m_Controller.getDialogItem());
    EXPECT_TRUE(shownEntries().empty());
    receiveStash({{LowerHealthPotion, 1}}, 10);
    EXPECT_EQ(shownEntries(), (Entries{{LowerHealthPotion, 1}}));

    // The market entry of an entry's menu closes the dialog; other actions pass by.
    m_Controller.handleGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::OpenManageLootContainer));
    EXPECT_TRUE(m_Controller.getDialogItem());
    m_Controller.handleGameAction(std::make_shared<norva::input::TGameActionMarketBrowse>(ManaPotion, std::nullopt));
    EXPECT_FALSE(m_Controller.getDialogItem());

    // The quick-loot button closes the dialog and asks for the loot container management.
    receiveStash({{LowerHealthPotion, 1}}, 10);
    m_Controller.requestOpenManageQuickLootDialog();
    EXPECT_FALSE(m_Controller.getDialogItem());
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published[0]->getType(), norva::input::GameActionType::OpenManageLootContainerFromStash);
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

TEST_F(StashDialogTest, ALeftClickOnAnEntryAsksHowManyToRetrieveFromTheStash)
{
    receiveStash({{ManaPotion, 5}, {FireRune, 2}}, 10);
    m_Controller.slotClicked(FireRune, Qt::LeftButton, Qt::NoModifier);
    ASSERT_EQ(m_Published.size(), 1u);
    ASSERT_EQ(m_Published[0]->getType(), norva::input::GameActionType::StashOpenRetrieveDialog);
    const auto pRetrieve =
        std::static_pointer_cast<norva::input::TGameActionStashOpenRetrieveDialog>(m_Published[0])->getRetrieveAction();
    EXPECT_EQ(pRetrieve->getObjectTypeID(), FireRune);
    EXPECT_EQ(pRetrieve->getCount(), 2u);
    EXPECT_EQ(pRetrieve->getSource(), 0);
    // A button without a binding, and a type the appearances do not know, do nothing.
    m_Controller.slotClicked(FireRune, Qt::MiddleButton, Qt::NoModifier);
    m_Controller.slotClicked(9999, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(m_Published.size(), 1u);
}

TEST_F(StashDialogTest, ANewSessionResetsTheFiltersAndWithoutOneNothingIsShown)
{
    receiveStash({{ManaPotion, 5}, {FireRune, 2}}, 10);
    m_Controller.setNameFilter(QStringLiteral("rune"));
    m_Controller.setCategoryFilterIndex(1);
    m_Controller.setGameSession(nullptr);
    EXPECT_EQ(m_Controller.getNameFilter(), QString());
    EXPECT_EQ(m_Controller.getCategoryFilterIndex(), 0);
    EXPECT_FALSE(m_Controller.getDialogItem());
    EXPECT_EQ(m_Controller.getFreeSlots(), 0u);
    EXPECT_FALSE(m_Controller.hasUnlimitedSize());
    m_Controller.slotClicked(ManaPotion, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(m_Published.empty());
}

} // namespace
