// The depot search widget on a real test game session with its real QML: the search view's
// category and name filters with the classification selector, choosing a kind, the server's
// results and details through the session's protocol handler, the retrieve requests, the keyboard
// focus and the level-up and close buttons.
#include "depottestsession.h"
#include "dialogtestwindow.h"
#include "gamewindow/sidebartestsupport.h"
#include "support/englishtexts.h"
#include "support/legibility.h"

#include "appearances/appearanceinstancefactory.h"
#include "config/sidebaroptions.h"
#include "container/containerstorage.h"
#include "container/depotsearchdetailliststorage.h"
#include "container/objectcountstorage.h"
#include "container/protocol/containerprotocolmessagehandler.h"
#include "container/ui/depotsearchwidgetcontroller.h"
#include "contracts/listmodels/appearanceinstancelistmodel.h"
#include "contracts/listmodels/appearancetypelistmodel.h"
#include "contracts/listmodels/appearancetypelistmodelsortfilterproxy.h"
#include "exaltation/exaltationstorage.h"
#include "gamewindow/mousecursorcontroller.h"
#include "input/actions/gameactiondepotsearchretrieve.h"
#include "input/actions/gameactionrequestsearchtypeindepot.h"
#include "input/actions/gameactionstash.h"
#include "input/actions/gameactionstashdialogs.h"
#include "input/actions/gameactiontype.h"
#include "input/eventfiltermanager.h"
#include "input/keyboardstatusstorage.h"
#include "input/keyeventhandler.h"
#include "protobuf/protocol/gameserver_inspection.pb.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/lenshelp/lenshelpqmltypes.h"
#include "qmlcomponents/targetselectionquickitem.h"
#include "shared/imageproviders.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>

namespace
{

using namespace norva::test::depot;
using norva::container::TDepotSearchWidgetController;
using norva::test::TDialogTestWindow;
namespace ActionType = norva::input::GameActionType;
namespace ppb = norva::protobuf::protocol;

class DepotSearchTest : public testing::Test
{
protected:
    DepotSearchTest()
    {
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        norva::qmlcomponents::registerLenshelpQmlTypes();
        norva::gamewindow::registerSidebarQmlTypes();
        ::shared::registerImageProviders(m_Window.engine());
        m_GameWindowItem.setParentItem(m_Window.contentItem());
        m_pWidget = std::make_unique<TDepotSearchWidgetController>(
            makeMapper(), m_pFilters, m_Depot.services.pClientOptions, &m_GameWindowItem, m_Window.engine());
        QObject::connect(m_pWidget.get(), &TDepotSearchWidgetController::publishGameAction,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         { m_Published.push_back(pAction); });
        m_pWidget->setGameSession(m_Depot.pSession);
        TDialogTestWindow::settle();
    }

    ~DepotSearchTest() override
    {
        m_pWidget.reset();
        TDialogTestWindow::settle();
    }

    int searchRows() const { return m_pWidget->getSearchList().rowCount(); }

    // The search list's rows as type and tier (0 for a kind without tiers), sorted.
    std::vector<std::pair<int, int>> searchRowsWithTiers() const
    {
        std::vector<std::pair<int, int>> Rows;
        const auto& List = m_pWidget->getSearchList();
        for (int Row = 0; Row < List.rowCount(); ++Row)
        {
            const QModelIndex Index = List.index(Row, 0);
            Rows.emplace_back(List.data(Index, norva::contracts::TAppearanceTypeListModel::TypeIDRole).toInt(),
                              List.data(Index, norva::contracts::TAppearanceTypeListModel::TierRole).toInt());
        }
        std::sort(Rows.begin(), Rows.end());
        return Rows;
    }

    // The server's forge base data: gold costs for the sword's classification 2 at tiers 0 and 1.
    void receiveUpgradeData()
    {
        norva::exaltation::TBaseData Data;
        Data.goldCosts = {{1000, 0, 2}, {2000, 1, 2}};
        m_Depot.pSession->requirePart<norva::exaltation::TExaltationStorage>()->setBaseData(Data);
    }

    std::set<int> searchTypes() const
    {
        std::set<int> Types;
        const auto& List = m_pWidget->getSearchList();
        for (int Row = 0; Row < List.rowCount(); ++Row)
        {
            Types.insert(List.data(List.index(Row, 0), norva::contracts::TAppearanceTypeListModel::TypeIDRole).toInt());
        }
        return Types;
    }

    void receiveDetails(std::uint16_t TypeId, std::uint32_t DepotCount, std::uint32_t InboxCount,
                        const norva::container::TObjectCountStorage::TCounts& Stash)
    {
        const auto pFactory = m_Depot.services.pInstanceFactory;
        m_Depot.pSession->getDepotSearchDetailListStorage()->setDetailList(
            TypeId, std::nullopt, {pFactory->createObject(TypeId, {}, {})}, DepotCount,
            {pFactory->createObject(TypeId, {}, {})}, InboxCount, Stash);
    }

    template <typename T>
    std::shared_ptr<T> published(std::size_t Index, int Type) const
    {
        if (Index >= m_Published.size() || m_Published[Index]->getType() != Type)
        {
            return nullptr;
        }
        return std::dynamic_pointer_cast<T>(m_Published[Index]);
    }

    // Installed before the widget's QML exists, so that its bindings read the player's texts.
    norva::test::TEnglishTexts m_Texts;
    TDepotTestSession m_Depot;
    TDialogTestWindow m_Window;
    QQuickItem m_GameWindowItem;
    // The walking keys' record, fed by the key event handler while the manager has it installed.
    std::shared_ptr<norva::input::TKeyboardStatusStorage> m_pKeys =
        std::make_shared<norva::input::TKeyboardStatusStorage>();
    std::shared_ptr<norva::input::TEventFilterManager> m_pFilters = std::make_shared<norva::input::TEventFilterManager>(
        nullptr, std::make_shared<norva::input::TKeyEventHandler>(m_pKeys), nullptr);
    std::unique_ptr<TDepotSearchWidgetController> m_pWidget;
    std::vector<std::shared_ptr<norva::input::IGameAction>> m_Published;
};

TEST_F(DepotSearchTest, TheSearchListWaitsForACategoryOrANameAndTheSelectorsFollowTheChoice)
{
    ASSERT_TRUE(m_pWidget->getWidgetItem());
    // Lens help explains the widget in its own words.
    QQuickItem* pLenshelp = norva::test::findItem(m_pWidget->getWidgetItem(), QStringLiteral("depotSearchLenshelp"));
    ASSERT_NE(pLenshelp, nullptr);
    EXPECT_EQ(pLenshelp->property("caption").toString(), qtTrId("depot_search_lenshelp_caption"));
    EXPECT_EQ(pLenshelp->property("content").toString(), qtTrId("depot_search_lenshelp"));
    QQuickItem* pRefresh = norva::test::findItem(m_pWidget->getWidgetItem(), QStringLiteral("refreshButton"));
    ASSERT_NE(pRefresh, nullptr);
    EXPECT_EQ(pRefresh->property("tooltipText").toString(), qtTrId("depot_search_refresh_tooltip"));
    EXPECT_EQ(searchRows(), 0);
    EXPECT_FALSE(m_pWidget->getEnableTierAndClassificationSelection());

    // Potions hold no classified kind: both selectors off, both indices -1.
    m_pWidget->requestCategorySelect(shpb::ITEM_CATEGORY_POTIONS, false, false, false, false, false);
    EXPECT_EQ(searchTypes(), (std::set<int>{ManaPotion, LowerHealthPotion, UpperHealthPotion}));
    EXPECT_FALSE(m_pWidget->getEnableTierAndClassificationSelection());
    EXPECT_EQ(m_pWidget->getIndexOfSelectedClassification(), -1);
    EXPECT_EQ(m_pWidget->getIndexOfSelectedTier(), -1);
    // A disabled combo box keeps one empty row; its greyed box names the filter instead.
    EXPECT_EQ(m_pWidget->getAvailableClassifications(), QStringList{QString()});
    QQuickItem* pClassifications =
        norva::test::findItem(m_pWidget->getWidgetItem(), QStringLiteral("classificationSelector"));
    QQuickItem* pTiers = norva::test::findItem(m_pWidget->getWidgetItem(), QStringLiteral("tierSelector"));
    ASSERT_NE(pClassifications, nullptr);
    ASSERT_NE(pTiers, nullptr);
    EXPECT_FALSE(pClassifications->isEnabled());
    EXPECT_EQ(pClassifications->property("shownText").toString().toStdString(), "Class Filter");
    EXPECT_EQ(pTiers->property("shownText").toString().toStdString(), "Tier Filter");

    // All weapons count the classified sword. Before the forge's data the sword has no tiers
    // and is listed once.
    m_pWidget->requestCategorySelect(29, false, false, false, false, false);
    EXPECT_EQ(searchTypes(), (std::set<int>{Blade, Club}));
    EXPECT_TRUE(m_pWidget->getEnableTierAndClassificationSelection());
    EXPECT_EQ(m_pWidget->getIndexOfSelectedClassification(), 0);
    EXPECT_EQ(m_pWidget->getAvailableClassifications(),
              (QStringList{qtTrId("market_filter_class_all"), qtTrId("market_filter_class_none")}));
    norva::test::TDialogTestWindow::settle();
    EXPECT_EQ(pClassifications->property("shownText").toString().toStdString(), "All Classes");

    // The forge's data lists the sword once per tier and offers its classification and tiers; the
    // tier selector's first entry, tier 0, applies at once (the unclassified club counts as tier
    // 0).
    QSignalSpy ClassificationsChanged(m_pWidget.get(), &TDepotSearchWidgetController::availableClassificationsChanged);
    QSignalSpy TiersChanged(m_pWidget.get(), &TDepotSearchWidgetController::availableTiersChanged);
    const int KindsBefore = m_pWidget->getSearchList().getAppearanceTypeListModel()->rowCount();
    receiveUpgradeData();
    EXPECT_GE(ClassificationsChanged.count(), 1);
    EXPECT_GE(TiersChanged.count(), 1);
    EXPECT_EQ(m_pWidget->getSearchList().getAppearanceTypeListModel()->rowCount(), KindsBefore + 2)
        << "the sword's one row becomes three";
    EXPECT_EQ(searchRowsWithTiers(), (std::vector<std::pair<int, int>>{{Blade, 0}, {Club, 0}}));
    EXPECT_EQ(m_pWidget->getAvailableClassifications(),
              (QStringList{qtTrId("market_filter_class_all"), qtTrId("market_filter_class_none"),
                           qtTrId("market_filter_class").arg(2)}));
    EXPECT_EQ(m_pWidget->getAvailableTiers(),
              (QStringList{qtTrId("market_filter_tier").arg(0), qtTrId("market_filter_tier").arg(1),
                           qtTrId("market_filter_tier").arg(2)}));

    // Another tier keeps the sword of that tier alone.
    m_pWidget->onTierFilterWasSelected(2, QString(), false, false, false, false, false);
    EXPECT_EQ(searchRowsWithTiers(), (std::vector<std::pair<int, int>>{{Blade, 2}}));
    // An index past the tiers filters no tier.
    m_pWidget->onTierFilterWasSelected(3, QString(), false, false, false, false, false);
    EXPECT_EQ(searchRowsWithTiers(), (std::vector<std::pair<int, int>>{{Blade, 0}, {Blade, 1}, {Blade, 2}, {Club, 0}}));

    // The no-classification entry turns the tier selector off and leaves the unclassified club.
    m_pWidget->onClassificationFilterWasSelected(1, QString(), false, false, false, false, false);
    EXPECT_FALSE(m_pWidget->getEnableTierSelection());
    EXPECT_EQ(m_pWidget->getIndexOfSelectedTier(), -1);
    EXPECT_EQ(searchTypes(), (std::set<int>{Club}));
    // Classification 2 (the third entry) leaves the sword at the first of its tiers.
    m_pWidget->onClassificationFilterWasSelected(2, QString(), false, false, false, false, false);
    EXPECT_TRUE(m_pWidget->getEnableTierSelection());
    EXPECT_EQ(searchRowsWithTiers(), (std::vector<std::pair<int, int>>{{Blade, 0}}));
    // An index beyond the classifications filters nothing instead of failing.
    m_pWidget->onClassificationFilterWasSelected(7, QString(), false, false, false, false, false);
    EXPECT_EQ(searchTypes(), (std::set<int>{Blade, Club}));

    // A typed name forgets the category; with the selectors off it turns them on at index 0.
    m_pWidget->requestCategorySelect(shpb::ITEM_CATEGORY_POTIONS, false, false, false, false, false);
    m_pWidget->requestNameSelect(QStringLiteral("potion"), false, false, false, false, false);
    EXPECT_EQ(m_pWidget->getSelectedCategory(), -1);
    EXPECT_TRUE(m_pWidget->getEnableTierAndClassificationSelection());
    EXPECT_EQ(m_pWidget->getIndexOfSelectedClassification(), 0);
    EXPECT_EQ(m_pWidget->getIndexOfSelectedTier(), 0);
    EXPECT_EQ(searchTypes(), (std::set<int>{ManaPotion, LowerHealthPotion, UpperHealthPotion}));
}

// The empty search list says what it waits for, and once a category or a name was given, that
// nothing matches.
TEST_F(DepotSearchTest, TheEmptySearchListSaysWhatItWaitsForOrThatNothingMatches)
{
    QQuickItem* pRoot = m_pWidget->getWidgetItem();
    ASSERT_TRUE(pRoot);
    pRoot->setParentItem(m_Window.contentItem());
    pRoot->setVisible(true);
    QQuickItem* pList = norva::test::findItem(pRoot, QStringLiteral("searchList"));
    QQuickItem* pEmpty = norva::test::findItem(pRoot, QStringLiteral("searchListEmpty"));
    QQuickItem* pCategories = norva::test::findItem(pRoot, QStringLiteral("categorySelector"));
    ASSERT_TRUE(pList && pEmpty && pCategories);
    const auto layOut = [&]
    {
        TDialogTestWindow::settle();
        QMetaObject::invokeMethod(pList, "forceLayout");
    };
    layOut();
    EXPECT_TRUE(pEmpty->isVisible());
    EXPECT_EQ(pEmpty->property("text").toString(), qtTrId("depot_search_choose_category_or_name"));
    // The category box stays empty until a category of its list is chosen.
    const QString NoCategory;
    EXPECT_EQ(norva::test::drawnText(pCategories), NoCategory);

    // The player picks a category whose kinds the list then shows.
    const QList<QObject*> Categories = m_pWidget->getCategories();
    const auto Potions =
        std::find_if(Categories.begin(), Categories.end(),
                     [](QObject* pCategory)
                     { return pCategory->property("categoryIdentifier").toInt() == shpb::ITEM_CATEGORY_POTIONS; });
    ASSERT_NE(Potions, Categories.end());
    const int PotionsRow = int(Potions - Categories.begin());
    pCategories->setProperty("currentIndex", PotionsRow);
    QMetaObject::invokeMethod(pCategories, "activated", Q_ARG(int, PotionsRow));
    layOut();
    ASSERT_GT(searchRows(), 0);
    EXPECT_FALSE(pEmpty->isVisible());
    EXPECT_EQ(norva::test::drawnText(pCategories), qtTrId("market_category_potions"));

    // A name typed into the search field forgets the category, and so does the box.
    QQuickItem* pField = norva::test::findItem(pRoot, QStringLiteral("searchField"));
    ASSERT_TRUE(pField);
    QMetaObject::invokeMethod(pField, "forceActiveFocus");
    norva::test::typeText(m_Window.window(), QStringLiteral("no such thing"));
    layOut();
    ASSERT_EQ(searchRows(), 0);
    EXPECT_EQ(m_pWidget->getSelectedCategory(), -1);
    EXPECT_EQ(norva::test::drawnText(pCategories), NoCategory);
    EXPECT_EQ(pCategories->property("currentIndex").toInt(), -1);
    EXPECT_TRUE(pEmpty->isVisible());
    EXPECT_EQ(pEmpty->property("text").toString(), qtTrId("depot_search_nothing_found"));

    // Choosing the category again empties the name field: the list filters by the category alone.
    pCategories->setProperty("currentIndex", PotionsRow);
    QMetaObject::invokeMethod(pCategories, "activated", Q_ARG(int, PotionsRow));
    layOut();
    EXPECT_EQ(m_pWidget->getSelectedCategory(), shpb::ITEM_CATEGORY_POTIONS);
    EXPECT_EQ(norva::test::drawnText(pCategories), qtTrId("market_category_potions"));
    EXPECT_EQ(pField->property("searchText").toString(), QString());
    EXPECT_GT(searchRows(), 0);
}

// Squeezed to its least height, as a column short of room leaves it, the search view still shows its
// selectors and the whole text of the empty list, both while it waits for a choice and once nothing
// matches.
TEST_F(DepotSearchTest, AtItsLeastHeightTheSearchViewShowsTheWholeTextOfTheEmptyList)
{
    QQuickItem* pRoot = m_pWidget->getWidgetItem();
    ASSERT_TRUE(pRoot);
    pRoot->setParentItem(m_Window.contentItem());
    pRoot->setVisible(true);
    QQuickItem* pContent = norva::test::findItem(pRoot, QStringLiteral("sidebarWidgetContent"));
    QQuickItem* pEmpty = norva::test::findItem(pRoot, QStringLiteral("searchListEmpty"));
    QQuickItem* pTiers = norva::test::findItem(pRoot, QStringLiteral("tierSelector"));
    ASSERT_TRUE(pContent && pEmpty && pTiers);
    pRoot->setHeight(pRoot->property("minHeight").toDouble());
    TDialogTestWindow::settle();
    ASSERT_EQ(pRoot->height(), pRoot->property("minHeight").toDouble());
    const auto bottomInContent = [&](QQuickItem* pItem, double Height)
    { return pItem->mapToItem(pContent, QPointF(0, Height)).y(); };
    EXPECT_LE(bottomInContent(pTiers, pTiers->height()), pContent->height());

    QQuickItem* pField = norva::test::findItem(pRoot, QStringLiteral("searchField"));
    ASSERT_TRUE(pField);
    for (const bool Typed : {false, true})
    {
        if (Typed)
        {
            QMetaObject::invokeMethod(pField, "forceActiveFocus");
            norva::test::typeText(m_Window.window(), QStringLiteral("no such thing"));
            TDialogTestWindow::settle();
        }
        ASSERT_TRUE(pEmpty->isVisible());
        const double TextHeight = pEmpty->property("contentHeight").toDouble();
        ASSERT_GT(TextHeight, 0);
        EXPECT_LE(bottomInContent(pEmpty, TextHeight), pContent->height())
            << pEmpty->property("text").toString().toStdString() << " is cut at the bottom";
    }
}

TEST_F(DepotSearchTest, TheLockerOnlyChoiceIsAnnouncedAndStoredWhicheverFilterCarriesIt)
{
    const auto pOptions = m_Depot.pSession->getCharacterConfigurationManager()->getSidebarOptions();
    ASSERT_TRUE(pOptions);
    QSignalSpy Announced(m_pWidget.get(), &TDepotSearchWidgetController::showLockerOnlyChanged);

    // With a category: the list takes the flag without a signal of its own.
    m_pWidget->requestCategorySelect(shpb::ITEM_CATEGORY_POTIONS, false, false, false, false, true);
    EXPECT_EQ(Announced.count(), 1);
    EXPECT_TRUE(pOptions->getDepotSearchWidgetOptions().showLockerOnly);

    // With a new name: the name and the flag change together.
    m_pWidget->requestNameSelect(QStringLiteral("potion"), false, false, false, false, false);
    EXPECT_EQ(Announced.count(), 2);
    EXPECT_FALSE(pOptions->getDepotSearchWidgetOptions().showLockerOnly);

    // Only the flag: announced once, not twice.
    m_pWidget->requestNameSelect(QStringLiteral("potion"), false, false, false, false, true);
    EXPECT_EQ(Announced.count(), 3);
    EXPECT_TRUE(pOptions->getDepotSearchWidgetOptions().showLockerOnly);
}

TEST_F(DepotSearchTest, ChoosingAKindAsksTheServerOnceWithATierOnlyForClassifiedKinds)
{
    m_pWidget->requestSearch();
    EXPECT_TRUE(m_Published.empty());

    m_pWidget->requestItemChosen(Blade, 3);
    m_pWidget->requestItemChosen(Club, 3);
    ASSERT_EQ(m_Published.size(), 2u);
    const auto pBlade =
        published<norva::input::TGameActionRequestSearchTypeInDepot>(0, ActionType::RequestSearchTypeInDepot);
    const auto pClub =
        published<norva::input::TGameActionRequestSearchTypeInDepot>(1, ActionType::RequestSearchTypeInDepot);
    ASSERT_TRUE(pBlade && pClub);
    EXPECT_EQ(pBlade->getObjectTypeID(), Blade);
    EXPECT_EQ(pBlade->getTier(), std::optional<std::uint8_t>(3));
    EXPECT_EQ(pClub->getObjectTypeID(), Club);
    EXPECT_EQ(pClub->getTier(), std::nullopt);

    m_pWidget->requestRefresh();
    ASSERT_EQ(m_Published.size(), 3u);
    EXPECT_EQ(m_Published[2]->getType(), ActionType::RequestDepotSearch);

    // A right click on a search-list entry gives the keyboard up for its context menu (with the
    // market at hand the menu has its market entry).
    m_Depot.pSession->getContainerStorage()->setMarketAvailable(true);
    ASSERT_TRUE(m_pWidget->hasFocus());
    m_pWidget->onSearchedItemClicked(ManaPotion, 0, Qt::RightButton, Qt::NoModifier);
    EXPECT_FALSE(m_pWidget->hasFocus());
    EXPECT_EQ(m_Published.size(), 3u);
}

TEST_F(DepotSearchTest, TheServersResultCountsReachTheListAndRepeatedCountsAreNotAnnouncedAgain)
{
    ppb::GameserverMessageDepotSearchResult Result;
    auto* pFound = Result.add_found_objects();
    pFound->mutable_object()->set_type_id(ManaPotion);
    pFound->set_count(70000);
    const auto pCounts = m_Depot.pSession->getDepotSearchObjectCountStorage();
    QSignalSpy Counts(pCounts.get(), &norva::container::TObjectCountStorage::objectCountsChanged);
    const auto pHandler = m_Depot.pSession->getContainerProtocolMessageHandler();
    pHandler->handleDepotSearchResultMessage(Result);
    pHandler->handleDepotSearchResultMessage(Result);
    EXPECT_EQ(Counts.count(), 1);
    EXPECT_EQ(pCounts->getObjectCount(ManaPotion), 70000);

    m_pWidget->requestNameSelect(QStringLiteral("mana"), false, false, false, false, false);
    ASSERT_EQ(searchRows(), 1);
    const auto& List = m_pWidget->getSearchList();
    EXPECT_EQ(List.data(List.index(0, 0), norva::contracts::TAppearanceTypeListModel::TypeCountRole).toInt(), 70000);
    // Resting on the row gives the count, compact as the row shows it, the whole name and the category.
    norva::test::TDialogTestWindow::settle();
    // The list lays out its new row at once rather than at the next frame.
    QMetaObject::invokeMethod(norva::test::findItem(m_pWidget->getWidgetItem(), QStringLiteral("searchList")),
                              "forceLayout");
    const QList<QQuickItem*> Tooltips =
        norva::test::findItems(m_pWidget->getWidgetItem(), QStringLiteral("searchedObjectTooltip"));
    ASSERT_EQ(Tooltips.size(), 1);
    EXPECT_EQ(Tooltips[0]->property("text").toString(), QStringLiteral("65k+x Mana Potion\nPotions"));
}

TEST_F(DepotSearchTest, AKindTheDepotHoldsNoneOfIsGreyedWithoutACountAndEveryRowNamesItsCategory)
{
    ppb::GameserverMessageDepotSearchResult Result;
    auto* pFound = Result.add_found_objects();
    pFound->mutable_object()->set_type_id(ManaPotion);
    pFound->set_count(12);
    m_Depot.pSession->getContainerProtocolMessageHandler()->handleDepotSearchResultMessage(Result);

    // A name finds the three potions, of which the depot holds the mana potions only.
    m_pWidget->requestNameSelect(QStringLiteral("potion"), false, false, false, false, false);
    ASSERT_EQ(searchRows(), 3);
    TDialogTestWindow::settle();
    QQuickItem* pList = norva::test::findItem(m_pWidget->getWidgetItem(), QStringLiteral("searchList"));
    ASSERT_NE(pList, nullptr);
    QMetaObject::invokeMethod(pList, "forceLayout");

    struct TRow
    {
        QString text;
        QColor colour;
        qreal objectOpacity;
        QString tooltip;
    };
    std::map<QString, TRow> Rows;
    for (QQuickItem* pRow : norva::test::findItems(pList, QStringLiteral("searchedObject")))
    {
        QQuickItem* pText = norva::test::findItem(pRow, QStringLiteral("searchedObjectText"));
        QQuickItem* pTooltip = norva::test::findItem(pRow, QStringLiteral("searchedObjectTooltip"));
        ASSERT_NE(pText, nullptr);
        ASSERT_NE(pTooltip, nullptr);
        QQuickItem* pObject = pRow->childItems().value(0);
        ASSERT_NE(pObject, nullptr);
        // The row's first rendering (longest first) is the one the tooltip's name starts.
        const QString Text = pText->property("text").toString().split(QChar(0x9c)).first();
        Rows[pTooltip->property("text").toString()] = {Text, pText->property("color").value<QColor>(),
                                                       pObject->opacity(), pTooltip->property("text").toString()};
    }
    ASSERT_EQ(Rows.size(), 3u);

    const TRow& Held = Rows.at(QStringLiteral("12x Mana Potion\nPotions"));
    EXPECT_EQ(Held.text, QStringLiteral("Mana Potion  12"));
    EXPECT_EQ(Held.objectOpacity, 1.0);
    // Neither health potion shows a "0": its name alone, greyed, with a faded picture.
    for (const QString& Tooltip : {QStringLiteral("health potion\nPotions"), QStringLiteral("Health Potion\nPotions")})
    {
        ASSERT_EQ(Rows.count(Tooltip), 1u) << Tooltip.toStdString();
        const TRow& None = Rows.at(Tooltip);
        EXPECT_EQ(None.text, Tooltip.section(QLatin1Char('\n'), 0, 0));
        EXPECT_NE(None.colour, Held.colour);
        EXPECT_LT(None.objectOpacity, 1.0);
    }

    // The counts follow the next result: the last mana potion gone, its row greys as well.
    Result.mutable_found_objects(0)->set_count(0);
    m_Depot.pSession->getContainerProtocolMessageHandler()->handleDepotSearchResultMessage(Result);
    TDialogTestWindow::settle();
    QStringList Tooltips;
    for (QQuickItem* pTooltip : norva::test::findItems(pList, QStringLiteral("searchedObjectTooltip")))
    {
        Tooltips << pTooltip->property("text").toString();
    }
    EXPECT_TRUE(Tooltips.contains(QStringLiteral("Mana Potion\nPotions"))) << Tooltips.join(" | ").toStdString();
}

TEST_F(DepotSearchTest, TheDetailsShowTotalsAndOfferRetrievingWhatTheyHold)
{
    EXPECT_TRUE(m_pWidget->hasFocus());
    EXPECT_TRUE(m_pFilters->hasDialogFocus());
    QSignalSpy Details(m_pWidget.get(), &TDepotSearchWidgetController::detailListDataChanged);
    receiveDetails(ManaPotion, 1200, 3, {{{ManaPotion, 0}, 44}});
    EXPECT_EQ(Details.count(), 1);
    EXPECT_TRUE(m_pWidget->getShowDetailList());
    EXPECT_EQ(m_pWidget->getDetailListObjectName(), QStringLiteral("Mana Potion"));
    EXPECT_EQ(m_pWidget->getTotalCountDepot(), 1200u);
    EXPECT_EQ(m_pWidget->getTotalCountInbox(), 3u);
    EXPECT_EQ(m_pWidget->getTotalCountStash(), 1u);
    EXPECT_TRUE(m_pWidget->isAppearanceAllowedToRetrieve());
    EXPECT_EQ(m_pWidget->getStashList().rowCount(), 1);
    EXPECT_EQ(m_pWidget->getDepotList().rowCount(), TDepotSearchWidgetController::StorageSlotRows);
    // The details need no typing: the keyboard goes back.
    EXPECT_FALSE(m_pWidget->hasFocus());
    EXPECT_FALSE(m_pFilters->hasDialogFocus());

    m_pWidget->requestRetrieveFromStash(LowerHealthPotion);
    EXPECT_TRUE(m_Published.empty());
    m_pWidget->requestRetrieveFromStash(ManaPotion);
    const auto pOpen =
        published<norva::input::TGameActionStashOpenRetrieveDialog>(0, ActionType::StashOpenRetrieveDialog);
    ASSERT_TRUE(pOpen);
    const auto pRetrieve =
        std::dynamic_pointer_cast<norva::input::TGameActionStashRetrieve>(pOpen->getRetrieveAction());
    ASSERT_TRUE(pRetrieve);
    EXPECT_EQ(pRetrieve->getObjectTypeID(), ManaPotion);
    EXPECT_EQ(pRetrieve->getCount(), 44u);
    EXPECT_EQ(pRetrieve->getSource(), 1);

    // Depot and inbox by storage location; a location beyond the inbox asks nothing.
    m_pWidget->requestRetrieveFromDepotInbox(0);
    m_pWidget->requestRetrieveFromDepotInbox(2);
    m_pWidget->requestRetrieveFromDepotInbox(3);
    ASSERT_EQ(m_Published.size(), 3u);
    const auto pDepot = published<norva::input::TGameActionDepotSearchRetrieve>(1, ActionType::DepotSearchRetrieve);
    const auto pInbox = published<norva::input::TGameActionDepotSearchRetrieve>(2, ActionType::DepotSearchRetrieve);
    ASSERT_TRUE(pDepot && pInbox);
    EXPECT_EQ(pDepot->getObjectTypeID(), ManaPotion);
    EXPECT_EQ(pDepot->getSource(), 1);
    EXPECT_EQ(pInbox->getSource(), 2);

    // A left click on the stash entry asks how many to retrieve, for the depot search.
    m_pWidget->slotClicked(TDepotSearchWidgetController::LocationStash, 0, Qt::LeftButton, Qt::NoModifier);
    const auto pClicked =
        published<norva::input::TGameActionStashOpenRetrieveDialog>(3, ActionType::StashOpenRetrieveDialog);
    ASSERT_TRUE(pClicked);
    EXPECT_EQ(pClicked->getRetrieveAction()->getSource(), 1);
    EXPECT_EQ(pClicked->getRetrieveAction()->getCount(), 44u);
    m_pWidget->slotClicked(5, 0, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(m_Published.size(), 4u);

    // Containers cannot be retrieved.
    receiveDetails(Bag, 1, 0, {});
    EXPECT_FALSE(m_pWidget->isAppearanceAllowedToRetrieve());
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

// The detail view's storage location buttons tell where the kind lies and how many, and its search
// button asks the server again for the chosen kind.
TEST_F(DepotSearchTest, TheDetailViewsButtonsTellTheCountsAndSearchAgain)
{
    m_pWidget->requestItemChosen(ManaPotion, 0);
    receiveDetails(ManaPotion, 1200, 1, {{{ManaPotion, 0}, 44}});
    TDialogTestWindow::settle();
    QQuickItem* pRoot = m_pWidget->getWidgetItem();
    const struct
    {
        const char* button;
        QString count;
    } Cases[] = {
        {"storageLocationButton0", QStringLiteral("1,200 objects")},
        {"storageLocationButton1", QStringLiteral("1 object")},
        {"storageLocationButton2", QStringLiteral("1 object")},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.button);
        QQuickItem* pButton = norva::test::findItem(pRoot, QString::fromLatin1(Case.button));
        ASSERT_NE(pButton, nullptr);
        EXPECT_EQ(pButton->property("tooltipText").toString().toStdString(),
                  (QStringLiteral("Where the objects are stored\n") + Case.count).toStdString());
    }

    // Beside the buttons each count is written once, with group separators.
    const struct
    {
        const char* text;
        QString shown;
    } Counts[] = {
        {"totalCount0", QStringLiteral("1,200")},
        {"totalCount2", QStringLiteral("1")},
        {"stashCount", QStringLiteral("44")},
    };
    for (const auto& Count : Counts)
    {
        SCOPED_TRACE(Count.text);
        QQuickItem* pText = norva::test::findItem(pRoot, QString::fromLatin1(Count.text));
        ASSERT_NE(pText, nullptr);
        EXPECT_EQ(norva::test::shownRendering(pText).toStdString(), Count.shown.toStdString());
    }

    QQuickItem* pSearch = norva::test::findItem(pRoot, QStringLiteral("searchButton"));
    ASSERT_NE(pSearch, nullptr);
    EXPECT_EQ(pSearch->property("tooltipText").toString(), QStringLiteral("Search the depot"));
    ASSERT_EQ(m_Published.size(), 1u);
    QMetaObject::invokeMethod(pSearch, "clicked");
    ASSERT_EQ(m_Published.size(), 2u);
    const auto pAgain =
        published<norva::input::TGameActionRequestSearchTypeInDepot>(1, ActionType::RequestSearchTypeInDepot);
    ASSERT_TRUE(pAgain);
    EXPECT_EQ(pAgain->getObjectTypeID(), ManaPotion);
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

// While the player chooses a target (a loot container, an object to use with), a release over a
// depot or inbox slot of the detail view chooses its object.
TEST_F(DepotSearchTest, AReleaseOverADetailSlotPicksItsObjectAsTheTarget)
{
    m_pWidget->requestItemChosen(ManaPotion, 0);
    receiveDetails(ManaPotion, 1200, 1, {{{ManaPotion, 0}, 44}});
    TDialogTestWindow::settle();
    ASSERT_EQ(m_Published.size(), 1u);
    QQuickItem* pSlot = norva::test::findItem(m_pWidget->getWidgetItem(), QStringLiteral("slotTargetSelection_0_0"));
    ASSERT_NE(pSlot, nullptr) << "the depot's first slot takes part in the target selection";
    auto* pTarget = qobject_cast<norva::qmlcomponents::TTargetSelectionQuickItem*>(pSlot);
    ASSERT_NE(pTarget, nullptr);
    pTarget->selectTargetAtScenePosition(pTarget->mapToScene(QPointF(pTarget->width() / 2, pTarget->height() / 2)));
    ASSERT_EQ(m_Published.size(), 2u);
    EXPECT_EQ(m_Published[1]->getType(), ActionType::TargetSelected);
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

// Beside the detail view's objects nothing can be dropped or picked as a target: the pointer there
// enters the cursor's no-drop region as it does over an object, and leaves it outside the slots.
TEST_F(DepotSearchTest, ThePointerBesideTheDetailSlotsEntersTheNoDropRegion)
{
    using norva::gamewindow::TMouseCursorController;
    const auto pCursor = std::make_shared<TMouseCursorController>(m_Window.engine(), m_Depot.services.pClientOptions);
    TMouseCursorController::setSharedInstance(pCursor);
    const std::shared_ptr<void> GiveBack(nullptr, [](void*) { TMouseCursorController::setSharedInstance(nullptr); });
    // The widget stands in the window as a sidebar holds it.
    m_pWidget->getWidgetItem()->setParentItem(m_Window.contentItem());
    m_pWidget->requestItemChosen(ManaPotion, 0);
    receiveDetails(ManaPotion, 1200, 1, {{{ManaPotion, 0}, 44}});
    TDialogTestWindow::settle();
    QQuickItem* pArea = norva::test::findItem(m_pWidget->getWidgetItem(), QStringLiteral("slotArea0"));
    QQuickItem* pSlot = norva::test::findItem(m_pWidget->getWidgetItem(), QStringLiteral("slotTargetSelection_0_0"));
    ASSERT_NE(pArea, nullptr);
    ASSERT_NE(pSlot, nullptr);
    const QPoint SlotPoint = pSlot->mapToScene(QPointF(pSlot->width() / 2, pSlot->height() / 2)).toPoint();
    // The depot holds one object: the rest of its row is empty.
    const QPoint EmptyPoint = pArea->mapToScene(QPointF(pArea->width() - 4, pSlot->height() / 2)).toPoint();
    ASSERT_GT(EmptyPoint.x(), SlotPoint.x() + int(pSlot->width()));
    const QPoint Outside(m_Window.window()->width() - 10, m_Window.window()->height() - 10);
    ASSERT_FALSE(m_pWidget->getWidgetItem()->contains(m_pWidget->getWidgetItem()->mapFromScene(Outside)));
    // Each move reaches the window at once, without a turn of the event loop in which the shared
    // test display's own pointer events could move it elsewhere.
    const auto moveTo = [this](const QPoint& Point)
    {
        QMouseEvent Move(QEvent::MouseMove, Point, m_Window.window()->mapToGlobal(Point), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(m_Window.window(), &Move);
    };
    moveTo(Outside);
    pCursor->setTargetingMode(true);
    EXPECT_EQ(pCursor->getChosenCursorType(), TMouseCursorController::CursorCrosshair);

    struct TStep
    {
        const char* where;
        QPoint point;
        int region;
        int cursor;
    };
    const TStep Steps[] = {
        {"beside the object", EmptyPoint, TMouseCursorController::RegionContainerNoDrop,
         TMouseCursorController::CursorCrosshairReject},
        {"on the object", SlotPoint, TMouseCursorController::RegionContainerNoDrop,
         TMouseCursorController::CursorCrosshairReject},
        {"beside it again", EmptyPoint, TMouseCursorController::RegionContainerNoDrop,
         TMouseCursorController::CursorCrosshairReject},
        {"outside the widget", Outside, 0, TMouseCursorController::CursorCrosshair},
    };
    for (const TStep& Step : Steps)
    {
        moveTo(Step.point);
        EXPECT_EQ(pCursor->getTopRegion(), Step.region) << Step.where;
        EXPECT_EQ(pCursor->getChosenCursorType(), Step.cursor) << Step.where;
    }
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

TEST_F(DepotSearchTest, LevelUpAsksAgainAndReturnsToTheSearchAndClosingTellsTheServer)
{
    receiveDetails(ManaPotion, 2, 0, {});
    ASSERT_FALSE(m_pWidget->hasFocus());
    QSignalSpy SearchField(m_pWidget.get(), &TDepotSearchWidgetController::setFocusToSearchField);
    m_pWidget->onLevelUpClicked();
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published[0]->getType(), ActionType::RequestDepotSearch);
    EXPECT_FALSE(m_pWidget->getShowDetailList());
    EXPECT_TRUE(m_pWidget->hasFocus());
    EXPECT_GE(SearchField.count(), 1);

    // Another holder asking for the keyboard takes it from the widget.
    emit m_pFilters->requestDialogFocus();
    EXPECT_FALSE(m_pWidget->hasFocus());

    m_Depot.pSession->getDepotSearchObjectCountStorage()->setObjectCounts({{{ManaPotion, 0}, 5}});
    QSignalSpy Closed(m_pWidget.get(), &TDepotSearchWidgetController::widgetClosed);
    m_pWidget->onRequestClose();
    EXPECT_EQ(Closed.count(), 1);
    ASSERT_EQ(m_Published.size(), 2u);
    EXPECT_EQ(m_Published[1]->getType(), ActionType::DepotSearchClosed);
    EXPECT_TRUE(m_Depot.pSession->getDepotSearchObjectCountStorage()->getObjectCounts().empty());
}

// While the search field has the keyboard the keys type into it and nobody walks: the widget gives
// the keyboard up with a click beside it (the keys play again) and takes it back with a click into
// the field.
TEST_F(DepotSearchTest, AClickIntoTheSearchFieldTakesTheKeyboardFromTheWalkingKeysAgain)
{
    m_pKeys->setTrackedKeys({{Qt::Key_C, false}});
    m_pFilters->setKeyEventHandlingEnabled(true);
    QSignalSpy Walking(m_pKeys.get(), &norva::input::TKeyboardStatusStorage::changed);
    // The widget stands in the window as a sidebar holds it.
    QQuickItem* pWidgetItem = m_pWidget->getWidgetItem();
    ASSERT_NE(pWidgetItem, nullptr);
    pWidgetItem->setParentItem(m_Window.contentItem());
    TDialogTestWindow::settle();
    QQuickItem* pField = norva::test::findItem(pWidgetItem, QStringLiteral("searchField"));
    ASSERT_NE(pField, nullptr);
    const QPoint IntoTheField = pField->mapToScene(QPointF(10, pField->height() / 2)).toPoint();
    const QRectF Widget = pWidgetItem->mapRectToScene(QRectF(0, 0, pWidgetItem->width(), pWidgetItem->height()));
    const QPoint Beside(static_cast<int>(Widget.right()) + 40, static_cast<int>(Widget.top()) + 20);
    ASSERT_LT(Beside.x(), m_Window.window()->width());
    const auto typeC = [this]
    {
        QTest::keyClick(m_Window.window(), Qt::Key_C);
        TDialogTestWindow::settle();
    };

    QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, IntoTheField);
    TDialogTestWindow::settle();
    ASSERT_TRUE(pField->hasActiveFocus());
    ASSERT_TRUE(m_pFilters->hasDialogFocus());
    typeC();
    EXPECT_EQ(pField->property("text").toString(), QStringLiteral("c"));
    EXPECT_EQ(Walking.count(), 0);

    QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, Beside);
    TDialogTestWindow::settle();
    EXPECT_FALSE(m_pWidget->hasFocus());
    EXPECT_FALSE(m_pFilters->hasDialogFocus());
    typeC();
    EXPECT_GT(Walking.count(), 0) << "the keys play beside the widget";
    EXPECT_EQ(pField->property("text").toString(), QStringLiteral("c"));

    Walking.clear();
    QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, IntoTheField);
    TDialogTestWindow::settle();
    EXPECT_TRUE(m_pWidget->hasFocus());
    EXPECT_TRUE(m_pFilters->hasDialogFocus());
    typeC();
    EXPECT_EQ(pField->property("text").toString(), QStringLiteral("cc"));
    EXPECT_EQ(Walking.count(), 0) << "a key typed into the field walked";
}

} // namespace
