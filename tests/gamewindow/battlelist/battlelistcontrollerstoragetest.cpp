// The battle lists inside a real sidebar widgets manager on a real test session, with the real
// battle list QML in a window: opening, numbering and closing lists, the list limit and the
// premium refusal, making a list primary, the options each list keeps in the character's sidebar
// options (and their JSON), and the rows the QML shows.
#include "qmlcomponents/tutorialmarkerquickitem.h"
#include "../../appearances/instances/instancestestsupport.h"
#include "dialogtestwindow.h"
#include "testcontainerwindows.h"
#include "testgamesession.h"

#include "appearances/customizableoutfitappearanceinstance.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoptions.h"
#include "config/sidebaroptions.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "contracts/dialogs/genericentertextdialogcontroller.h"
#include "creatures/battlelist/battlelistrules.h"
#include "creatures/battlelist/battlelistrenderprovider.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/premiumtimestorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/battlelist/battlelistclientmodule.h"
#include "gamewindow/battlelist/battlelistcontroller.h"
#include "gamewindow/battlelist/battlelistcontrollerstorage.h"
#include "gamewindow/contextmenucontroller.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "gamewindow/sidebar/sidebarqmltypes.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"
#include "input/actions/gameactioncreature.h"
#include "input/actions/gameactionmakebattlelistprimary.h"
#include "input/actions/gameactionopensecondarybattlelistinspecificsidebar.h"
#include "input/actions/gameactionopenstore.h"
#include "input/actions/gameactionsetstatusline.h"
#include "input/actions/gameactiontargetselected.h"
#include "input/actions/gameactiontogglewidget.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/objectcreaturegameactioncontext.h"
#include "input/mouseinputtogameactionmapper.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "qmlcomponents/appearanceinstancerenderer.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/targetselectionquickitem.h"
#include "shared/clockservice.h"
#include "shared/imageproviders.h"
#include "support/clientprocess.h"
#include "support/englishtexts.h"
#include "support/tempinstallation.h"
#include "worldmap/worldmapviewport.h"

#include <QImage>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

namespace ActionType = norva::input::GameActionType;
using norva::contracts::EWidgetType;
using norva::gamewindow::TBattleListController;
using norva::gamewindow::TBattleListControllerStorage;
using norva::gamewindow::TBattleListID;
using norva::gamewindow::TSidebarManager;
using norva::gamewindow::TSidebarWidgetsManager;
using norva::test::TDialogTestWindow;

constexpr quint32 BattleListsCharacterId = 4712;
constexpr std::uint32_t BattleListsPlayerId = 0x10000002;

class BattleListStorageTest : public testing::Test
{
protected:
    BattleListStorageTest()
    {
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        norva::gamewindow::registerSidebarQmlTypes();
        norva::gamewindow::TBattleListClientModule().registerQmlTypes();
        ::shared::registerImageProviders(m_Window.engine());
        for (QQuickItem* pItem : {&m_GameWindowItem, &m_RightManagerItem, &m_LeftManagerItem})
        {
            pItem->setParentItem(m_Window.contentItem());
        }
        m_RightPlaceholder.setParentItem(&m_RightManagerItem);
        m_LeftPlaceholder.setParentItem(&m_LeftManagerItem);
        m_RightPlaceholder.setHeight(2000);
        m_LeftPlaceholder.setHeight(2000);
        m_GameWindowItem.setWidth(1200);
        m_GameWindowItem.setHeight(900);
        m_pContextMenu =
            std::make_shared<norva::gamewindow::TContextMenuController>(m_Window.engine(), &m_GameWindowItem, nullptr);
        norva::gamewindow::TContextMenuController::setSharedInstance(m_pContextMenu);
        m_pWidgets->addWidgetStorage(m_pStorage);
        m_pWidgets->setContainerWindows(&m_ContainerWindows);
        // The router hands every published action back to the manager, as the client's does.
        QObject::connect(m_pWidgets.get(), &TSidebarWidgetsManager::publishGameAction, m_pWidgets.get(),
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         {
                             m_Published.push_back(pAction);
                             m_pWidgets->handleGameAction(pAction);
                         });
        m_pWidgets->setPremiumTimeStorage(m_pPremium);
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pWidgets->connectToGameSession(m_pSession);
        m_pSession->getCharacterConfigurationManager()->loadCharacterConfiguration(BattleListsCharacterId);
        TDialogTestWindow::settle();
    }

    ~BattleListStorageTest() override
    {
        m_pWidgets->connectToGameSession(nullptr);
        TDialogTestWindow::settle();
        norva::gamewindow::TContextMenuController::setSharedInstance(nullptr);
    }

    std::shared_ptr<norva::config::TSidebarOptions> options() const
    {
        return m_pSession->getCharacterConfigurationManager()->getSidebarOptions();
    }

    void act(const std::shared_ptr<norva::input::IGameAction>& pAction)
    {
        m_pWidgets->handleGameAction(pAction);
        TDialogTestWindow::settle();
    }
    void togglePrimary() { act(std::make_shared<norva::input::TGameActionToggleWidget>(1, 0)); }
    void openSecondary(TBattleListID Id = 255)
    {
        act(std::make_shared<norva::input::TGameActionOpenSecondaryBattleListInSpecificSidebar>(0, Id));
    }
    std::vector<TBattleListID> openIds() const
    {
        std::vector<TBattleListID> Ids;
        for (const auto& [Id, pList] : m_pStorage->getBattleLists())
        {
            Ids.push_back(Id);
        }
        return Ids;
    }
    // The sidebars settle a layout change and the manager saves it a moment after the last one:
    // waits until the stored layout holds the primary list and then the list with the id Secondary.
    bool waitForStoredPrimaryAndSecondary(TBattleListID Secondary) const
    {
        const std::vector<norva::config::TSidebarWidgetsManagerOptions::TSidebarWidgets> Expected{
            {{norva::contracts::BATTLE_LIST_WIDGET, 0}, {norva::contracts::BATTLE_LIST_WIDGET, Secondary}}};
        return norva::test::waitWithEvents(
            [&] { return options()->getSidebarWidgetsManagerOptions().openWidgetsOrderPerSidebar == Expected; });
    }
    // The player stands at (100, 100, 7), the middle of the map's view; gives the creature storage.
    std::shared_ptr<norva::creatures::TCreatureStorage> placePlayerInTheMiddleOfTheView() const
    {
        const auto pCreatures = m_pSession->getCreatureStorage();
        const norva::worldmap::TWorldMapCoordinate Field{100, 100, 7};
        m_pSession->getWorldMapViewport()->setCenterField(Field);
        pCreatures->createCreature(BattleListsPlayerId)->setPosition(Field);
        pCreatures->setPlayerId(BattleListsPlayerId);
        return pCreatures;
    }
    // The texts of the status lines published since the last call.
    QStringList takeStatusLines()
    {
        QStringList Lines;
        for (const auto& pAction : m_Published)
        {
            if (const auto pLine = std::dynamic_pointer_cast<norva::input::TGameActionSetStatusLine>(pAction))
            {
                Lines.append(pLine->getText());
            }
        }
        m_Published.clear();
        return Lines;
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    TDialogTestWindow m_Window;
    QQuickItem m_GameWindowItem;
    QQuickItem m_RightManagerItem;
    QQuickItem m_LeftManagerItem;
    QQuickItem m_RightPlaceholder;
    QQuickItem m_LeftPlaceholder;
    std::shared_ptr<norva::gamewindow::TContextMenuController> m_pContextMenu;
    norva::test::TTestContainerWindows m_ContainerWindows;
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremium =
        std::make_shared<norva::game::TPremiumTimeStorage>(std::make_shared<::shared::TClockService>());
    std::shared_ptr<TSidebarManager> m_pSidebars = std::make_shared<TSidebarManager>(
        m_Window.engine(), &m_RightPlaceholder, &m_RightManagerItem, &m_LeftPlaceholder, &m_LeftManagerItem);
    std::shared_ptr<TSidebarWidgetsManager> m_pWidgets = std::make_shared<TSidebarWidgetsManager>(
        m_pSidebars,
        norva::contracts::TSidebarWidgetCreationContext{&m_GameWindowItem, m_Window.engine(), nullptr, nullptr,
                                                        m_Services.pClientOptions, m_Services.pFileSystemHelper},
        std::map<EWidgetType, norva::contracts::TSidebarWidgetKind>{});
    // A left click on a battle-list row attacks, a right click opens the context menu.
    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> m_pMouseMapper = []
    {
        auto pMapper = std::make_shared<norva::input::TMouseInputToGameActionMapper>();
        pMapper->registerMappingScheme(
            1, {{TBattleListController::InputContextBattleList, Qt::LeftButton, Qt::NoModifier, {ActionType::Attack}},
                {TBattleListController::InputContextBattleList,
                 Qt::RightButton,
                 Qt::NoModifier,
                 {ActionType::ContextMenu}}});
        return pMapper;
    }();
    std::shared_ptr<TBattleListControllerStorage> m_pStorage = std::make_shared<TBattleListControllerStorage>(
        m_pSidebars, m_pMouseMapper, &m_GameWindowItem, m_Window.engine());
    std::vector<std::shared_ptr<norva::input::IGameAction>> m_Published;
};

TEST_F(BattleListStorageTest, TheLayoutOpensThePrimaryListAndTogglingClosesAndReopensIt)
{
    // The character's default layout asks for the primary list (id 254) in column 0.
    ASSERT_EQ(openIds(), std::vector<TBattleListID>{0});
    EXPECT_TRUE(options()->getBattleListsOptions().at(0).isPrimary);
    EXPECT_EQ(options()->getBattleListsOptions().count(254), 0u);
    EXPECT_EQ(m_pStorage->getPrimaryBattleList()->getParentSidebarId(), 0);

    QSignalSpy Visible(m_pWidgets.get(), &TSidebarWidgetsManager::widgetVisible);
    QSignalSpy Hidden(m_pWidgets.get(), &TSidebarWidgetsManager::widgetHidden);
    togglePrimary();
    EXPECT_TRUE(openIds().empty());
    EXPECT_FALSE(m_pStorage->getPrimaryBattleList());
    ASSERT_EQ(Hidden.count(), 1);
    EXPECT_EQ(Hidden.at(0).at(0).value<EWidgetType>(), norva::contracts::BATTLE_LIST_WIDGET);
    // A closed primary list keeps its options under 254, and the layout no longer lists it.
    EXPECT_TRUE(options()->getBattleListsOptions().at(254).isPrimary);
    EXPECT_EQ(options()->getBattleListsOptions().count(0), 0u);
    EXPECT_TRUE(m_pWidgets->getCurrentWidgetLayout().openWidgetsOrderPerSidebar.front().empty());

    togglePrimary();
    ASSERT_EQ(openIds(), std::vector<TBattleListID>{0});
    const auto pList = m_pStorage->getPrimaryBattleList();
    ASSERT_TRUE(pList);
    EXPECT_TRUE(pList->isPrimary());
    EXPECT_NE(pList->getParentSidebarId(), norva::contracts::NoSidebarId);
    ASSERT_TRUE(pList->getWidgetItem());
    EXPECT_EQ(pList->getWidgetItem()->property("widgetController").value<QObject*>(), pList.get());
    ASSERT_EQ(Visible.count(), 1);
    EXPECT_EQ(Visible.at(0).at(0).value<EWidgetType>(), norva::contracts::BATTLE_LIST_WIDGET);
    // The layout names the open list by its id.
    const auto Layout = m_pWidgets->getCurrentWidgetLayout();
    ASSERT_EQ(Layout.openWidgetsOrderPerSidebar.front().size(), 1u);
    EXPECT_EQ(Layout.openWidgetsOrderPerSidebar.front().front(),
              norva::config::TSidebarWidgetsManagerOptions::TWidgetEntry(norva::contracts::BATTLE_LIST_WIDGET, 0));
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

TEST_F(BattleListStorageTest, ASessionChangeClosesTheListsWithoutTouchingEitherCharactersLayout)
{
    const auto Layout = [](const std::shared_ptr<norva::test::TTestGameSession>& pSession)
    { return pSession->getCharacterConfigurationManager()->getSidebarOptions()->getSidebarWidgetsManagerOptions(); };
    // The layout the lists opened with is stored, though a busy machine may not have let it settle.
    m_pSidebars->flushPendingConfigurationChanges();
    const auto Before = Layout(m_pSession);
    ASSERT_EQ(Before.openWidgetsOrderPerSidebar.front().size(), 1u);
    const auto pOther = m_Services.makeSession();
    pOther->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    pOther->getCharacterConfigurationManager()->loadCharacterConfiguration(BattleListsCharacterId + 1);
    const auto OtherBefore = Layout(pOther);

    m_pWidgets->connectToGameSession(pOther);
    TDialogTestWindow::settle();
    // Past the time the sidebars take to settle a layout change.
    QTest::qWait(norva::gamewindow::TSidebarManager::ConfigurationSettleMilliseconds * 2);
    EXPECT_TRUE(openIds().empty());
    EXPECT_EQ(Layout(m_pSession), Before);
    EXPECT_EQ(Layout(pOther), OtherBefore);
    // The closed primary list saved its options with its own character.
    EXPECT_TRUE(
        m_pSession->getCharacterConfigurationManager()->getSidebarOptions()->getBattleListsOptions().at(0).isPrimary);
    m_pWidgets->connectToGameSession(nullptr);
}

TEST_F(BattleListStorageTest, WithoutPremiumOnlyThePrimaryListOpens)
{
    openSecondary();
    act(std::make_shared<norva::input::TGameActionToggleWidget>(2, 0));
    // Only the primary list, opened by the layout, is open: it needs no premium.
    EXPECT_EQ(openIds(), std::vector<TBattleListID>{0});
    EXPECT_FALSE(m_pStorage->getPartyView());
    EXPECT_EQ(takeStatusLines(), (QStringList{qtTrId("battlelist_need_premium"), qtTrId("battlelist_need_premium")}));
    // The refused party view's options went back to 253; nothing of the secondary list stays.
    EXPECT_TRUE(options()->getBattleListsOptions().at(253).isPartyView);
    EXPECT_EQ(options()->getBattleListsOptions().size(), 2u);

    // The primary list's menu offers the secondary list as a premium feature; choosing it opens
    // the store.
    m_pStorage->getPrimaryBattleList()->onShowConfigurationMenu();
    const auto& Entries = m_pContextMenu->getEntries();
    QStringList Texts;
    for (QObject* pEntry : Entries)
    {
        Texts.append(static_cast<norva::contracts::TContextMenuEntryItem*>(pEntry)->getText());
    }
    ASSERT_GE(Entries.size(), 2);
    EXPECT_FALSE(Texts.contains(qtTrId("battlelist_make_primary")));
    auto* pOpen = static_cast<norva::contracts::TContextMenuEntryItem*>(Entries.at(1));
    EXPECT_EQ(pOpen->getText(), qtTrId("battlelist_open_secondary"));
    EXPECT_EQ(pOpen->getShortcutString(), qtTrId("context_premium_feature"));
    emit pOpen->triggered();
    TDialogTestWindow::settle();
    ASSERT_FALSE(m_Published.empty());
    const auto pStore = std::dynamic_pointer_cast<norva::input::TGameActionOpenStore>(m_Published.back());
    ASSERT_TRUE(pStore);
    EXPECT_EQ(pStore->getParameters().openType, 1);
    EXPECT_EQ(pStore->getParameters().offerDeeplink, -1);
    EXPECT_EQ(openIds(), std::vector<TBattleListID>{0});
}

TEST_F(BattleListStorageTest, ListsTakeTheRequestedOrLowestFreeIdUpToTwenty)
{
    m_pPremium->setPremiumTime(true, 0);
    openSecondary(7);
    openSecondary(7);
    openSecondary(250);
    EXPECT_EQ(openIds(), (std::vector<TBattleListID>{0, 1, 2, 7}));
    for (int Count = 4; Count < 20; ++Count)
    {
        openSecondary();
    }
    EXPECT_EQ(openIds().size(), 20u);
    EXPECT_TRUE(takeStatusLines().isEmpty());
    openSecondary();
    act(std::make_shared<norva::input::TGameActionToggleWidget>(2, 0));
    EXPECT_EQ(openIds().size(), 20u);
    EXPECT_EQ(takeStatusLines(),
              (QStringList{qtTrId("battlelist_can_not_open_more"), qtTrId("battlelist_party_can_not_open_more")}));

    // A closed secondary list loses its options and frees its id.
    QSignalSpy Removed(m_pStorage.get(), &TBattleListControllerStorage::battleListRemovedFromStorage);
    m_pStorage->getBattleLists().at(7)->onRequestClose();
    EXPECT_EQ(m_pStorage->getBattleLists().count(7), 1u) << "the list is dropped on the next turn";
    TDialogTestWindow::settle();
    EXPECT_EQ(Removed.count(), 1);
    EXPECT_EQ(m_pStorage->getBattleLists().count(7), 0u);
    EXPECT_EQ(options()->getBattleListsOptions().count(7), 0u);
    m_pStorage->onBattleListClosed(7);
    EXPECT_EQ(Removed.count(), 1);
}

TEST_F(BattleListStorageTest, ASecondaryListThePlayerClosesLeavesTheStoredLayoutAtOnce)
{
    using TColumns = std::vector<norva::config::TSidebarWidgetsManagerOptions::TSidebarWidgets>;
    m_pPremium->setPremiumTime(true, 0);
    openSecondary(3);
    ASSERT_TRUE(waitForStoredPrimaryAndSecondary(3));

    // Stored before the columns settle: the player may quit before that.
    m_pStorage->getBattleLists().at(3)->onRequestClose();
    TDialogTestWindow::settle();
    EXPECT_EQ(options()->getSidebarWidgetsManagerOptions().openWidgetsOrderPerSidebar,
              (TColumns{{{norva::contracts::BATTLE_LIST_WIDGET, 0}}}));
}

TEST_F(BattleListStorageTest, ARestoreReopensTheListsWithTheOptionsTheCharacterStored)
{
    m_pPremium->setPremiumTime(true, 0);
    openSecondary(2);
    ASSERT_TRUE(waitForStoredPrimaryAndSecondary(2));
    const auto pList = m_pStorage->getBattleLists().at(2);
    const qint32 StoredHeight = options()->getBattleListsOptions().at(2).contentHeight;
    // The player drags the list's bottom edge; the list writes its height down once the drag
    // settles. Before that a stored layout with a left column arrives and is restored.
    QMetaObject::invokeMethod(pList->getWidgetItem(), "rememberStateBeforeResize", Q_ARG(QVariant, 0));
    QMetaObject::invokeMethod(pList->getWidgetItem(), "resizeHeight", Q_ARG(QVariant, 40));
    ASSERT_NE(pList->getContentHeight(), StoredHeight);
    norva::config::TSidebarWidgetsManagerOptions Stored;
    Stored.openWidgetsOrderPerSidebar = {
        {{norva::contracts::BATTLE_LIST_WIDGET, 0}, {norva::contracts::BATTLE_LIST_WIDGET, 2}}, {}};
    Stored.leftSidebarCount = 1;
    options()->setSidebarWidgetsManagerOptions(Stored);

    ASSERT_EQ(openIds(), (std::vector<TBattleListID>{0, 2}));
    const auto pReopened = m_pStorage->getBattleLists().at(2);
    EXPECT_NE(pReopened, pList);
    EXPECT_EQ(pReopened->getParentSidebarId(), 0);
    EXPECT_EQ(options()->getBattleListsOptions().at(2).contentHeight, StoredHeight);
    EXPECT_EQ(pReopened->getContentHeight(), StoredHeight);
}

TEST_F(BattleListStorageTest, MakingAListPrimaryMovesTheFlag)
{
    m_pPremium->setPremiumTime(true, 0);
    openSecondary(3);
    QSignalSpy Visible(m_pWidgets.get(), &TSidebarWidgetsManager::widgetVisible);
    QSignalSpy Hidden(m_pWidgets.get(), &TSidebarWidgetsManager::widgetHidden);
    m_pStorage->getBattleLists().at(3)->requestMakePrimary();
    TDialogTestWindow::settle();
    EXPECT_EQ(m_pStorage->getPrimaryBattleList(), m_pStorage->getBattleLists().at(3));
    EXPECT_TRUE(m_pStorage->getBattleLists().at(3)->isPrimary());
    EXPECT_FALSE(m_pStorage->getBattleLists().at(0)->isPrimary());
    EXPECT_EQ(Hidden.count(), 1);
    EXPECT_EQ(Visible.count(), 1);

    // An id without an open list leaves the primary list as it is.
    act(std::make_shared<norva::input::TGameActionMakeBattleListPrimary>(12));
    EXPECT_EQ(m_pStorage->getPrimaryBattleList(), m_pStorage->getBattleLists().at(3));
    EXPECT_TRUE(options()->getBattleListsOptions().at(3).isPrimary);
}

TEST_F(BattleListStorageTest, EachListKeepsItsOptionsAndTheLoginDropsStaleSecondaryLists)
{
    m_pPremium->setPremiumTime(true, 0);
    openSecondary(2);
    const auto pList = m_pStorage->getBattleLists().at(2);
    pList->toggleFilter(TBattleListController::HIDE_MONSTERS);
    pList->toggleFilter(TBattleListController::HIDE_NPCS);
    pList->toggleFilter(TBattleListController::HIDE_MONSTERS);
    pList->toggleFilter(TBattleListController::HIDE_PLAYERS);
    EXPECT_EQ(options()->getBattleListsOptions().at(2).filters,
              (std::vector<qint32>{TBattleListController::HIDE_NPCS, TBattleListController::HIDE_PLAYERS}));
    EXPECT_TRUE(pList->isFilterActive(TBattleListController::HIDE_PLAYERS));
    EXPECT_FALSE(pList->isFilterActive(TBattleListController::HIDE_MONSTERS));

    // Choosing a sort entry of the menu stores it with the age as tie-break.
    pList->onShowConfigurationMenu();
    const auto& Entries = m_pContextMenu->getEntries();
    // Rename, open, make primary, separator, eight sort entries.
    ASSERT_EQ(Entries.size(), 12);
    auto* pByDistanceDescending = static_cast<norva::contracts::TContextMenuEntryItem*>(Entries.at(7));
    EXPECT_TRUE(static_cast<norva::contracts::TContextMenuEntryItem*>(Entries.at(4))->isChecked());
    emit pByDistanceDescending->triggered();
    EXPECT_EQ(options()->getBattleListsOptions().at(2).sortOrder, (std::vector<qint32>{3, 0}));

    QSignalSpy OptionsChanged(pList.get(), &TBattleListController::optionsChanged);
    pList->onNewNameEntered(QStringLiteral("A&B"));
    EXPECT_EQ(options()->getBattleListsOptions().at(2).name, QStringLiteral("A&amp;B"));
    EXPECT_EQ(pList->getName(), QStringLiteral("A&amp;amp;B"));
    EXPECT_GE(OptionsChanged.count(), 1);
    EXPECT_EQ(pList->getRenameDialog().getMaxInputLength(), 30u);
    pList->onNewNameEntered(QString(40, QLatin1Char('x')));
    EXPECT_EQ(options()->getBattleListsOptions().at(2).name.size(), 30);

    // The lists' options survive the character file.
    const QJsonObject Json = options()->toJson();
    norva::config::TSidebarOptions Reloaded;
    Reloaded.fromJson(Json);
    const auto& Restored = Reloaded.getBattleListsOptions().at(2);
    EXPECT_EQ(Restored.filters, options()->getBattleListsOptions().at(2).filters);
    EXPECT_EQ(Restored.sortOrder, (std::vector<qint32>{3, 0}));
    EXPECT_TRUE(Reloaded.getBattleListsOptions().at(0).isPrimary);

    // Secondary options of a list that was not reopened go when the login ramp-up ends.
    auto All = options()->getBattleListsOptions();
    All[9] = norva::config::TBattleListWidgetOptions();
    options()->setBattleListsOptions(All);
    m_pStorage->onLoginRampUpFinished();
    std::vector<TBattleListID> Kept;
    for (const auto& [Id, Entry] : options()->getBattleListsOptions())
    {
        Kept.push_back(Id);
    }
    EXPECT_EQ(Kept, (std::vector<TBattleListID>{0, 2, 253}));
}

TEST_F(BattleListStorageTest, TheQmlShowsTheSessionsCreaturesAndItsClicksPublishTheBoundActions)
{
    const auto pCreatures = placePlayerInTheMiddleOfTheView();
    for (const auto& [Id, Name] : std::vector<std::pair<std::uint32_t, const char*>>{{5, "rat"}, {6, "bear"}})
    {
        const auto pCreature = pCreatures->createCreature(Id);
        pCreature->setName(QString::fromLatin1(Name));
        pCreature->setCreatureType(norva::creatures::CreatureType::Monster);
        pCreature->setPosition({101, 100, 7});
        pCreatures->setCreatureOnMap(Id);
    }
    const auto pList = m_pStorage->getPrimaryBattleList();
    ASSERT_TRUE(pList);
    m_pWidgets->triggerUpdate();
    TDialogTestWindow::settle();
    QQuickItem* pFirst = norva::test::findItem(pList->getWidgetItem(), QStringLiteral("creatureRow_0"));
    QQuickItem* pSecond = norva::test::findItem(pList->getWidgetItem(), QStringLiteral("creatureRow_1"));
    ASSERT_TRUE(pFirst && pSecond);
    // Oldest first: both entered in one frame, in creature id order.
    EXPECT_EQ(pFirst->property("rowCreatureName").toString(), QStringLiteral("Rat"));
    EXPECT_EQ(pSecond->property("rowCreatureName").toString(), QStringLiteral("Bear"));

    // A row's left click attacks its creature.
    const auto creatureActionsPublished = [this](std::int32_t Type)
    {
        std::vector<std::uint32_t> Ids;
        for (const auto& pAction : m_Published)
        {
            const auto pCreature = std::dynamic_pointer_cast<norva::input::TGameActionCreature>(pAction);
            if (pCreature && pCreature->getType() == Type)
            {
                Ids.push_back(pCreature->getCreatureID());
            }
        }
        m_Published.clear();
        return Ids;
    };
    m_Published.clear();
    QMetaObject::invokeMethod(pList->getWidgetItem(), "creatureClicked", Q_ARG(int, 5), Q_ARG(int, Qt::LeftButton),
                              Q_ARG(int, 0));
    EXPECT_EQ(creatureActionsPublished(ActionType::Attack), std::vector<std::uint32_t>{5});

    // A right click opens the creature's menu; while it is open, hovering another row still
    // highlights the menu's creature.
    QMetaObject::invokeMethod(pList->getWidgetItem(), "creatureClicked", Q_ARG(int, 6), Q_ARG(int, Qt::RightButton),
                              Q_ARG(int, 0));
    EXPECT_EQ(pList->getContextMenuCreatureId(), 6);
    QStringList Texts;
    for (QObject* pEntry : m_pContextMenu->getEntries())
    {
        Texts.append(static_cast<norva::contracts::TContextMenuEntryItem*>(pEntry)->getText());
    }
    EXPECT_FALSE(Texts.isEmpty());
    EXPECT_FALSE(Texts.last().isEmpty()) << "no separator at the end";
    creatureActionsPublished(ActionType::HighlightCreature);
    QMetaObject::invokeMethod(pList->getWidgetItem(), "currentlyHoveredCreatureChanged", Q_ARG(int, 5));
    EXPECT_EQ(creatureActionsPublished(ActionType::HighlightCreature), std::vector<std::uint32_t>{6});
    m_pContextMenu->onRequestClose();
    EXPECT_EQ(pList->getContextMenuCreatureId(), 0);
    EXPECT_EQ(creatureActionsPublished(ActionType::HighlightCreature), std::vector<std::uint32_t>{5});

    // While the player chooses a target, a release over a row picks the row's creature.
    auto* pTarget = qobject_cast<norva::qmlcomponents::TTargetSelectionQuickItem*>(
        norva::test::findItem(pList->getWidgetItem(), QStringLiteral("creatureTargetSelection_6")));
    ASSERT_NE(pTarget, nullptr);
    m_Published.clear();
    pTarget->selectTargetAtScenePosition(pTarget->mapToScene(QPointF(1, 1)));
    ASSERT_EQ(m_Published.size(), 1u);
    const auto pSelected = std::dynamic_pointer_cast<norva::input::TGameActionTargetSelected>(m_Published.front());
    ASSERT_NE(pSelected, nullptr);
    const auto pPicked =
        std::dynamic_pointer_cast<norva::input::TObjectCreatureGameActionContext>(pSelected->getObject());
    ASSERT_NE(pPicked, nullptr);
    EXPECT_EQ(pPicked->getCreatureID(), 6u);
    m_Published.clear();

    // Without a session every list shows no rows.
    m_pWidgets->connectToGameSession(nullptr);
    m_pWidgets->triggerUpdate();
    EXPECT_EQ(m_pStorage->getDataModel().rowCount(), 0);
}

// A row shows what a player reads off a battle list: the creature's look with its colours and
// add-ons, the health bar and a party member's mana bar, the skull, party, guild and summon marks,
// one frame per mark colour, the fiendish glow, the tutorial's marker, and a party member beyond
// the shared-experience distance dimmed.
TEST_F(BattleListStorageTest, ARowShowsTheLookBarsMarksFramesAndTutorialMarkerOfItsCreature)
{
    const auto pCreatures = placePlayerInTheMiddleOfTheView();
    const auto add = [&](std::uint32_t Id, const char* Name, std::uint8_t Type)
    {
        const auto pCreature = pCreatures->createCreature(Id);
        pCreature->setName(QString::fromLatin1(Name));
        pCreature->setCreatureType(Type);
        pCreature->setPosition({101, 100, 7});
        pCreatures->setCreatureOnMap(Id);
        return pCreature;
    };
    namespace Type = norva::creatures::CreatureType;
    // A skulled guild member of the party, out of shared-experience reach, in a dressed look.
    const auto pAlly = add(7, "Ally", Type::Player);
    pAlly->setPartyFlag(5);
    pAlly->setGuildFlag(4);
    pAlly->setPlayerKillerFlag(4);
    pAlly->setHealthPercent(80);
    pAlly->setManaPercent(40);
    pAlly->setInSharedXPDistance(false);
    norva::appearances::TOutfitConfiguration Look;
    Look.headColor = 10;
    Look.torsoColor = 20;
    Look.legsColor = 30;
    Look.detailColor = 40;
    Look.secondAddon = true;
    // An instance refers to its type, which the program's appearances keep for its whole run: here
    // the type outlives the creature storage, which the fixture ends after this body.
    static const norva::appearances::TAppearanceType LookType =
        norva::test::makeType(1, {{1, norva::test::TGroupLayout(4)}}, {}, 128);
    const auto pLook = std::make_shared<norva::appearances::TCustomizableOutfitAppearanceInstance>(
        LookType, 2, Look, norva::appearances::TAppearanceInstanceCreation{});
    pAlly->setOutfitInstance(pLook);
    // A fiendish monster, attacked and marked by the server, that the tutorial points at.
    const auto pDemon = add(8, "demon", Type::Monster);
    norva::creatures::TCreatureOtherIcon Fiendish;
    Fiendish.iconSet = norva::creatures::TCreatureOtherIcon::CreatureIcon;
    Fiendish.icon = norva::creatures::TCreatureOtherIcon::FiendishMonsterCreatureIcon;
    pDemon->addOtherIcon(Fiendish);
    pDemon->setServerMark(QColor(0, 0, 255));
    pCreatures->setAttackTarget(8);
    m_Services.pClientOptions->setBoolOption(norva::config::EClientOption::gameWindowShowTragetFrame, true);
    m_pSession->getBattleListRenderProvider()->setTutorialMarkerId(8, 3);
    // Another player's summon.
    add(9, "wolf", Type::Summon)->setSummonerId(0x10000077);

    const auto pList = m_pStorage->getPrimaryBattleList();
    ASSERT_TRUE(pList);
    m_pWidgets->triggerUpdate();
    TDialogTestWindow::settle();
    QQuickItem* pWidget = pList->getWidgetItem();
    const auto rowOf = [pWidget](std::uint32_t Id) -> QString
    {
        for (int Row = 0; Row < 3; ++Row)
        {
            QQuickItem* pRow = norva::test::findItem(pWidget, QStringLiteral("creatureRow_%1").arg(Row));
            if (pRow && pRow->property("rowCreatureId").toUInt() == Id)
            {
                return QString::number(Row);
            }
        }
        return {};
    };
    const QString Ally = rowOf(7);
    const QString Demon = rowOf(8);
    const QString Wolf = rowOf(9);
    ASSERT_FALSE(Ally.isEmpty() || Demon.isEmpty() || Wolf.isEmpty());
    const auto part = [pWidget](const char* Name, const QString& Row)
    { return norva::test::findItem(pWidget, QLatin1String(Name) + Row); };
    const auto icons = [&](const QString& Row)
    {
        QStringList Sources;
        for (QQuickItem* pIcon : norva::test::findItems(part("creatureStatusIcons_", Row), QStringLiteral("creatureStatusIcon")))
        {
            Sources.append(pIcon->property("source").toString());
        }
        return Sources;
    };

    // The ally's look: its type, palette colours and add-ons reach the renderer.
    using norva::qmlcomponents::TOutfitAppearanceInstanceQmlType;
    const auto* pRenderer = qobject_cast<norva::qmlcomponents::TAppearanceInstanceRenderer*>(part("creatureOutfit_", Ally));
    ASSERT_NE(pRenderer, nullptr);
    ASSERT_EQ(pRenderer->getAppearanceInstanceInfos().size(), 1);
    const auto* pOutfit =
        qobject_cast<const TOutfitAppearanceInstanceQmlType*>(pRenderer->getAppearanceInstanceInfos().front());
    ASSERT_NE(pOutfit, nullptr);
    EXPECT_TRUE(pRenderer->isVisible());
    EXPECT_EQ(pOutfit->getTypeID(), 128);
    EXPECT_EQ(pOutfit->getHeadColor(), TOutfitAppearanceInstanceQmlType::getQmlHeadColor(pLook));
    EXPECT_EQ(pOutfit->getLegsColor(), TOutfitAppearanceInstanceQmlType::getQmlLegsColor(pLook));
    EXPECT_EQ(pOutfit->getDetailColor(), TOutfitAppearanceInstanceQmlType::getQmlDetailColor(pLook));
    EXPECT_FALSE(pOutfit->getFirstAddOn());
    EXPECT_TRUE(pOutfit->getSecondAddOn());
    // Creatures without an outfit instance show no picture.
    EXPECT_FALSE(part("creatureOutfit_", Wolf)->isVisible());

    // Bars: health for all, mana only for the party member, filled by their fractions.
    const auto fill = [](QQuickItem* pBar) { return pBar->childItems().front()->width() / pBar->width(); };
    EXPECT_NEAR(fill(part("creatureHealthBar_", Ally)), 0.8, 0.01);
    EXPECT_TRUE(part("creatureManaBar_", Ally)->isVisible());
    EXPECT_NEAR(fill(part("creatureManaBar_", Ally)), 0.4, 0.01);
    EXPECT_FALSE(part("creatureManaBar_", Demon)->isVisible());

    // Marks: the creature icons first, then summon, guild, party and skull, empty ones left out.
    EXPECT_EQ(icons(Ally), (QStringList{"image://creaturestateflags-guild/3", "image://creaturestateflags-party/4",
                                        "image://creaturestateflags-playerkiller/3"}));
    EXPECT_EQ(icons(Demon), QStringList{"image://creaturestateflags-othercreatureicons/4"});
    EXPECT_EQ(icons(Wolf), QStringList{"image://creaturestateflags-summon/1"});

    // Frames, outermost first, each one pixel inside the last; none around an unmarked creature.
    const auto frames = [&](const QString& Row)
    {
        QStringList Colors;
        for (int Frame = 0;; ++Frame)
        {
            QQuickItem* pFrame = part("creatureFrame_", Row + QStringLiteral("_%1").arg(Frame));
            if (!pFrame)
            {
                return Colors;
            }
            EXPECT_EQ(pFrame->x(), Frame);
            Colors.append(pFrame->property("border").value<QObject*>()->property("color").value<QColor>().name());
        }
    };
    const QStringList DemonFrames = frames(Demon);
    ASSERT_EQ(DemonFrames.size(), 2);
    EXPECT_EQ(DemonFrames[1], QStringLiteral("#0000ff"));
    EXPECT_TRUE(frames(Wolf).isEmpty());

    // The fiendish glow, the tutorial's marker and the dimmed ally, each on its own row only.
    EXPECT_TRUE(part("creatureFiendishMark_", Demon)->property("active").toBool());
    EXPECT_FALSE(part("creatureFiendishMark_", Wolf)->property("active").toBool());
    EXPECT_TRUE(part("creatureTutorialMarker_", Demon)->isVisible());
    EXPECT_FALSE(part("creatureTutorialMarker_", Ally)->isVisible());
    // The tutorial overlay finds the marked row, and it alone, by the marker's id.
    std::vector<int> MarkerIds;
    for (const auto* pMarker : norva::qmlcomponents::findAllTutorialMarkers(pWidget))
    {
        MarkerIds.push_back(pMarker->getMarkerID());
    }
    EXPECT_EQ(MarkerIds, std::vector<int>{3});
    EXPECT_TRUE(part("creatureRow_", Ally)->property("outOfSharedExperience").toBool());
    pAlly->setInSharedXPDistance(true);
    m_pWidgets->triggerUpdate();
    TDialogTestWindow::settle();
    EXPECT_FALSE(part("creatureRow_", Ally)->property("outOfSharedExperience").toBool());
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

// A column no higher than the list's least height squeezes the list to three rows: the rows below
// them are reached with the wheel over the list, beside which a scroll bar shows.
TEST_F(BattleListStorageTest, ASqueezedListBringsEveryRowIntoViewWithTheWheel)
{
    const auto pCreatures = placePlayerInTheMiddleOfTheView();
    constexpr int Creatures = 5;
    for (std::uint32_t Id = 5; Id < 5 + Creatures; ++Id)
    {
        const auto pCreature = pCreatures->createCreature(Id);
        pCreature->setName(QStringLiteral("slime %1").arg(Id));
        pCreature->setCreatureType(norva::creatures::CreatureType::Monster);
        pCreature->setPosition({101, 100, 7});
        pCreatures->setCreatureOnMap(Id);
    }
    const auto pList = m_pStorage->getPrimaryBattleList();
    ASSERT_TRUE(pList);
    QQuickItem* pWidget = pList->getWidgetItem();
    ASSERT_NE(pWidget, nullptr);
    m_RightPlaceholder.setParentItem(m_Window.contentItem());
    // The least height counts the filter buttons' rows, which the list knows once it has shown its
    // creatures at the column's width.
    // A drawn frame lays the list out (its positioners place their items as the window draws),
    // however slowly the window's own frames come: frames are drawn until the height holds.
    const auto layOut = [&]
    {
        int Before = -1;
        for (int Frame = 0; Frame < 5 && pWidget->property("minHeight").toInt() != Before; ++Frame)
        {
            Before = pWidget->property("minHeight").toInt();
            TDialogTestWindow::settle();
            m_Window.window()->grabWindow();
        }
    };
    m_pWidgets->triggerUpdate();
    layOut();
    m_RightPlaceholder.setSize(QSizeF(176, pWidget->property("minHeight").toInt()));
    layOut();

    // The rows scroll within the part of the widget below its filter buttons.
    QQuickItem* pRows = norva::test::findItem(pWidget, QStringLiteral("creatureScrollView"));
    ASSERT_NE(pRows, nullptr);
    const auto inView = [&](int Row)
    {
        QQuickItem* pRow = norva::test::findItem(pWidget, QStringLiteral("creatureRow_%1").arg(Row));
        if (!pRow || !pRow->isVisible())
        {
            return false;
        }
        const QRectF Shown = pRow->mapRectToItem(pRows, QRectF(0, 0, pRow->width(), pRow->height()));
        return Shown.top() >= 0 && Shown.bottom() <= pRows->height();
    };
    ASSERT_TRUE(inView(0));
    ASSERT_FALSE(inView(Creatures - 1)) << "the column squeezes the list to " << pWidget->height();
    const auto* pBar = pRows->property("__verticalScrollBar").value<QQuickItem*>();
    ASSERT_NE(pBar, nullptr);
    EXPECT_TRUE(pBar->isVisible());

    // The scene is drawn before the wheel turns, as on screen.
    m_Window.window()->grabWindow();
    const QPointF Over = pRows->mapToScene(QPointF(pRows->width() / 2, pRows->height() / 2));
    for (int Turn = 0; Turn < Creatures; ++Turn)
    {
        QWheelEvent Wheel(Over, QPointF(m_Window.window()->mapToGlobal(Over.toPoint())), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_Window.window(), &Wheel);
    }
    // Near its end the list glides the last pixels.
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return inView(Creatures - 1); }));
    EXPECT_FALSE(inView(0));
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

// The English texts, installed before the lists exist as the program installs them: a list's QML
// reads its texts when it is made.
struct TEnglishTextsFirst
{
    norva::test::TEnglishTexts m_Texts;
};
class BattleListInEnglishTest : public TEnglishTextsFirst, public BattleListStorageTest
{
};

// A list without rows says so in words, and tells nobody in sight from creatures its filters hide.
TEST_F(BattleListInEnglishTest, AnEmptyListSaysWhetherNobodyIsInSightOrItsFiltersHideThem)
{
    const auto pCreatures = placePlayerInTheMiddleOfTheView();
    const auto pList = m_pStorage->getPrimaryBattleList();
    ASSERT_TRUE(pList);
    QQuickItem* pWidget = pList->getWidgetItem();
    m_pWidgets->triggerUpdate();
    TDialogTestWindow::settle();

    QQuickItem* pEmpty = norva::test::findItem(pWidget, QStringLiteral("emptyListText"));
    ASSERT_NE(pEmpty, nullptr);
    // The words shown, or an empty text when the item is hidden or draws nothing on screen.
    const auto shownWords = [&]() -> QString
    {
        TDialogTestWindow::settle();
        if (!pEmpty->isVisible() || pEmpty->width() < 1 || pEmpty->height() < 1)
        {
            return QString();
        }
        const QImage Picture = m_Window.window()->grabWindow();
        const QRect Area = pEmpty->mapRectToScene(QRectF(0, 0, pEmpty->width(), pEmpty->height())).toRect();
        const QColor Background = Picture.pixelColor(Area.topLeft());
        int Drawn = 0;
        for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        {
            for (int X = Area.left(); X <= Area.right(); ++X)
            {
                const QColor Pixel = Picture.pixelColor(X, Y);
                Drawn += std::abs(Pixel.lightness() - Background.lightness()) > 60 ? 1 : 0;
            }
        }
        return Drawn > 20 ? pEmpty->property("text").toString() : QString();
    };
    EXPECT_EQ(shownWords(), QStringLiteral("No creatures in sight."));

    const auto pRat = pCreatures->createCreature(5);
    pRat->setName(QStringLiteral("rat"));
    pRat->setCreatureType(norva::creatures::CreatureType::Monster);
    pRat->setPosition({101, 100, 7});
    pCreatures->setCreatureOnMap(5);
    m_pWidgets->triggerUpdate();
    EXPECT_EQ(shownWords(), QString()) << "a list with a row says nothing";
    EXPECT_NE(norva::test::findItem(pWidget, QStringLiteral("creatureRow_0")), nullptr);

    pList->toggleFilter(TBattleListController::HIDE_MONSTERS);
    EXPECT_EQ(shownWords(), QStringLiteral("The filters hide every creature in sight."));
    // The hidden rat walks out of sight: now nobody is in sight.
    pRat->setPosition({130, 100, 7});
    m_pWidgets->triggerUpdate();
    EXPECT_EQ(shownWords(), QStringLiteral("No creatures in sight."));
    pRat->setPosition({101, 100, 7});
    m_pWidgets->triggerUpdate();
    EXPECT_EQ(shownWords(), QStringLiteral("The filters hide every creature in sight."));
    pList->toggleFilter(TBattleListController::HIDE_MONSTERS);
    EXPECT_EQ(shownWords(), QString());
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

// A row's tooltip names the creature, a player's vocation by the vocation's number and how many
// fields away the creature stands; a party member the party view lists from beyond the map's view
// is greyed and its tooltip says it is out of view, until it comes into view.
TEST_F(BattleListInEnglishTest, ARowsTooltipNamesAPlayersVocationAndTheDistanceAndThePartyViewGreysThoseOutOfView)
{
    const auto pCreatures = placePlayerInTheMiddleOfTheView();
    namespace Type = norva::creatures::CreatureType;
    struct TCase
    {
        std::uint32_t id;
        const char* name;
        std::uint8_t type;
        std::uint8_t vocation;
        norva::worldmap::TWorldMapCoordinate position;
        const char* tooltip;
    };
    const std::vector<TCase> Cases = {
        {5, "Rat", Type::Monster, 0, {101, 101, 7}, "Rat\n1 field away"},
        {6, "Trader", Type::NonPlayerCharacter, 0, {100, 100, 7}, "Trader\nOn your field"},
        {7, "Axe", Type::Player, 1, {103, 98, 7}, "Axe\nKnight\n3 fields away"},
        {8, "Bow", Type::Player, 2, {98, 102, 7}, "Bow\nPaladin\n2 fields away"},
        {9, "Wand", Type::Player, 3, {105, 100, 7}, "Wand\nSorcerer\n5 fields away"},
        {10, "Rod", Type::Player, 4, {100, 104, 7}, "Rod\nDruid\n4 fields away"},
    };
    for (const TCase& Case : Cases)
    {
        const auto pCreature = pCreatures->createCreature(Case.id);
        pCreature->setName(QString::fromLatin1(Case.name));
        pCreature->setCreatureType(Case.type);
        pCreature->setVocation(Case.vocation);
        pCreature->setPosition(Case.position);
        pCreatures->setCreatureOnMap(Case.id);
    }
    const auto pList = m_pStorage->getPrimaryBattleList();
    ASSERT_TRUE(pList);
    m_pWidgets->triggerUpdate();
    TDialogTestWindow::settle();
    // The row of a creature in a list's QML, or none.
    const auto rowOf = [](const TBattleListController& List, std::uint32_t Id) -> QQuickItem*
    {
        for (int Row = 0;; ++Row)
        {
            QQuickItem* pRow = norva::test::findItem(List.getWidgetItem(), QStringLiteral("creatureRow_%1").arg(Row));
            if (!pRow || pRow->property("rowCreatureId").toUInt() == Id)
            {
                return pRow;
            }
        }
    };
    const auto tooltipOf = [](QQuickItem* pRow)
    {
        const QString Row = QString::number(pRow->property("rowIndex").toInt());
        QQuickItem* pTooltip = norva::test::findItem(pRow, QStringLiteral("creatureTooltip_") + Row);
        return pTooltip ? pTooltip->property("text").toString().toStdString() : std::string("(no tooltip)");
    };
    const auto nameOf = [](QQuickItem* pRow)
    {
        const QString Row = QString::number(pRow->property("rowIndex").toInt());
        return norva::test::findItem(pRow, QStringLiteral("creatureName_") + Row);
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        QQuickItem* pRow = rowOf(*pList, Case.id);
        ASSERT_NE(pRow, nullptr);
        EXPECT_EQ(tooltipOf(pRow), Case.tooltip);
        EXPECT_FALSE(pRow->property("outOfView").toBool());
    }
    const QColor InViewName = nameOf(rowOf(*pList, 7))->property("color").value<QColor>();

    // A party member far east of the view: the party view lists it, the primary list does not.
    m_pPremium->setPremiumTime(true, 0);
    act(std::make_shared<norva::input::TGameActionToggleWidget>(2, 0));
    const auto pParty = m_pStorage->getPartyView();
    ASSERT_TRUE(pParty);
    const auto pMember = pCreatures->getCreature(7);
    pMember->setPartyFlag(3);
    pMember->setPosition({130, 100, 7});
    m_pWidgets->triggerUpdate();
    TDialogTestWindow::settle();
    EXPECT_EQ(rowOf(*pList, 7), nullptr);
    QQuickItem* pMemberRow = rowOf(*pParty, 7);
    ASSERT_NE(pMemberRow, nullptr);
    EXPECT_EQ(rowOf(*pParty, 5), nullptr) << "the party view lists party members only";
    EXPECT_TRUE(pMemberRow->property("outOfView").toBool());
    EXPECT_EQ(tooltipOf(pMemberRow), "Axe\nKnight\n30 fields away\nOut of view");
    EXPECT_NE(nameOf(pMemberRow)->property("color").value<QColor>(), InViewName);

    // Back in view, the member's row reads as any other.
    pMember->setPosition({102, 100, 7});
    m_pWidgets->triggerUpdate();
    TDialogTestWindow::settle();
    pMemberRow = rowOf(*pParty, 7);
    ASSERT_NE(pMemberRow, nullptr);
    EXPECT_FALSE(pMemberRow->property("outOfView").toBool());
    EXPECT_EQ(tooltipOf(pMemberRow), "Axe\nKnight\n2 fields away");
    EXPECT_EQ(nameOf(pMemberRow)->property("color").value<QColor>(), InViewName);
    EXPECT_NE(rowOf(*pList, 7), nullptr);
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

} // namespace
