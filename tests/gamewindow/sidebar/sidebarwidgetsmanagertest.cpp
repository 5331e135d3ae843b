// The widgets manager on a real test game session with the character's configuration in a
// temporary installation: toggles open, close and place widgets; the layout goes into the
// character's sidebar options and comes back from them, at the next login too, fitted to the game
// window's width; a window not laid out yet keeps every stored column. The widgets the server
// opens (the trades and the depot search) open expanded during play; a session change and the
// manager's end close everything in a fixed order.
#include "dialogtestwindow.h"
#include "sidebarfixtures.h"
#include "sidebarteststage.h"
#include "testcontainerwindows.h"
#include "testgamesession.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "container/protocol/containerprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/sidebar/sidebarcontroller.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"
#include "input/actions/gameactionopensecondarybattlelistinspecificsidebar.h"
#include "input/actions/gameactiontogglewidget.h"
#include "input/actions/gameactiontype.h"
#include "support/manualtimerservice.h"
#include "support/tempinstallation.h"
#include "trade/npctrade/npctradeprotocolmessagehandler.h"
#include "trade/playertrade/playertradeprotocolmessagehandler.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace
{

using norva::config::TSidebarWidgetsManagerOptions;
using norva::contracts::ESidebarSide;
using norva::contracts::EWidgetType;
using norva::contracts::TSidebarID;
using norva::gamewindow::TSidebarManager;
using norva::contracts::TSidebarWidgetControllerBase;
using norva::gamewindow::TSidebarWidgetsManager;
using norva::test::makeTestWidgetKind;
using norva::test::TDialogTestWindow;
using norva::test::TTestSidebarWidget;

constexpr quint32 WidgetsCharacterId = 4711;
const QString Framed = QStringLiteral("qrc:/test/FramedSidebarWidget.qml");
const QString Plain = QStringLiteral("qrc:/test/PlainSidebarWidget.qml");

using TLayout = std::vector<std::vector<std::pair<qint32, qint32>>>;

TSidebarWidgetsManagerOptions makeLayout(const TLayout& Columns, quint8 LeftCount)
{
    TSidebarWidgetsManagerOptions Layout;
    Layout.openWidgetsOrderPerSidebar = Columns;
    Layout.leftSidebarCount = LeftCount;
    return Layout;
}

class SidebarWidgetsManagerTest : public testing::Test
{
protected:
    SidebarWidgetsManagerTest()
    {
        norva::test::registerSidebarTestQmlTypes();
        m_Stage.placeIn(m_Window.contentItem());
        m_pWidgets->setContainerWindows(&m_ContainerWindows);
        // The routing hands the manager's actions straight back, as the game client's router does.
        QObject::connect(m_pWidgets.get(), &TSidebarWidgetsManager::publishGameAction, m_pWidgets.get(),
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         {
                             m_Published.push_back(pAction);
                             m_pWidgets->handleGameAction(pAction);
                         });
    }

    ~SidebarWidgetsManagerTest() override
    {
        if (m_pWidgets)
        {
            m_pWidgets->connectToGameSession(nullptr);
        }
        TDialogTestWindow::settle();
    }

    std::shared_ptr<norva::test::TTestGameSession> startSession()
    {
        auto pSession = m_Services.makeSession();
        pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pWidgets->connectToGameSession(pSession);
        return pSession;
    }

    // The character's configuration is read: the stored layout comes back.
    void login(const std::shared_ptr<norva::test::TTestGameSession>& pSession)
    {
        pSession->getCharacterConfigurationManager()->loadCharacterConfiguration(WidgetsCharacterId);
        TDialogTestWindow::settle();
    }

    std::shared_ptr<norva::config::TSidebarOptions> options() const
    {
        return m_pSession->getCharacterConfigurationManager()->getSidebarOptions();
    }

    void toggle(EWidgetType Type, TSidebarID Sidebar = 255)
    {
        m_pWidgets->handleGameAction(std::make_shared<norva::input::TGameActionToggleWidget>(Type, Sidebar));
    }

    TTestSidebarWidget* widget(EWidgetType Type) const
    {
        return dynamic_cast<TTestSidebarWidget*>(m_pWidgets->getWidget(Type));
    }

    // The sidebar manager's save follows 100 ms after the last placement.
    void waitForLayoutSave()
    {
        QSignalSpy Saved(m_pSidebars.get(), &TSidebarManager::widgetConfigurationChanged);
        ASSERT_TRUE(Saved.wait(20000));
        TDialogTestWindow::settle();
    }

    // A layout change still settling is stored at once, by a clock the test moves past the settle
    // delay; the event loop's timers take over again afterwards. What the options hold then is all
    // that the steps so far store.
    void settlePendingLayoutChange()
    {
        const auto pTimers = std::make_shared<norva::test::TManualTimerService>();
        m_pSidebars->setTimerService(pTimers);
        pTimers->advance(TSidebarManager::ConfigurationSettleMilliseconds);
        m_pSidebars->setTimerService(nullptr);
        TDialogTestWindow::settle();
    }

    std::vector<TSidebarID> sidebarIds() const
    {
        std::vector<TSidebarID> Ids;
        for (const auto& [Id, pSidebar] : m_pSidebars->getSidebars())
        {
            Ids.push_back(Id);
        }
        return Ids;
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    TDialogTestWindow m_Window;
    norva::test::TSidebarTestStage m_Stage;
    norva::test::TTestContainerWindows m_ContainerWindows;
    std::shared_ptr<TSidebarManager> m_pSidebars =
        std::make_shared<TSidebarManager>(m_Window.engine(), &m_Stage.rightPlaceholder, &m_Stage.rightManagerItem,
                                          &m_Stage.leftPlaceholder, &m_Stage.leftManagerItem);
    std::shared_ptr<TSidebarWidgetsManager> m_pWidgets = std::make_shared<TSidebarWidgetsManager>(
        m_pSidebars,
        norva::contracts::TSidebarWidgetCreationContext{&m_Stage.gameWindowItem, m_Window.engine(), nullptr, nullptr,
                                                         m_Services.pClientOptions, m_Services.pFileSystemHelper},
        std::map<EWidgetType, norva::contracts::TSidebarWidgetKind>{
            {norva::contracts::SKILLS_WIDGET, makeTestWidgetKind(Framed, QStringLiteral("skills"))},
            {norva::contracts::PREY_WIDGET, makeTestWidgetKind(Framed, QStringLiteral("prey"), true)},
            {norva::contracts::VIP_WIDGET, makeTestWidgetKind(Plain, QStringLiteral("vip"))},
            {norva::contracts::HUNTING_SESSION_ANALYSER_WIDGET, makeTestWidgetKind(Plain, QStringLiteral("hunting"))},
            {norva::contracts::TOURNAMENT_LEADERBOARD_WIDGET, makeTestWidgetKind(Plain, QStringLiteral("board"))},
        });
    std::vector<std::shared_ptr<norva::input::IGameAction>> m_Published;
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = startSession();
};

TEST_F(SidebarWidgetsManagerTest, ANewCharacterGetsThePrimaryBattleListInTheRightColumn)
{
    login(m_pSession);
    // The default layout differs from the empty one: its battle list is asked for in column 0.
    ASSERT_EQ(m_Published.size(), 1u);
    const auto pBattleList =
        std::dynamic_pointer_cast<norva::input::TGameActionOpenSecondaryBattleListInSpecificSidebar>(m_Published[0]);
    ASSERT_NE(pBattleList, nullptr);
    EXPECT_EQ(pBattleList->getType(), 72);
    EXPECT_EQ(pBattleList->getSidebarID(), 0);
    EXPECT_EQ(pBattleList->getBattleListID(), 254);
    EXPECT_EQ(options()->getSidebarWidgetsManagerOptions(), makeLayout({{{1, 254}}}, 0));
    EXPECT_EQ(sidebarIds(), std::vector<TSidebarID>{0});
}

// A toggled type outside the built-in orders joins them through its kind alone: the toggle action
// opens it, the layout lists it, the frame step and the manager's actions reach it, and a session
// change closes it after the built-in types.
TEST_F(SidebarWidgetsManagerTest, AKindOfAnotherTypeJoinsEveryOrderAfterTheBuiltInTypes)
{
    const auto Other = static_cast<EWidgetType>(40);
    int Updates = 0;
    std::vector<int> Actions;
    auto OtherKind = makeTestWidgetKind(Plain, QStringLiteral("other"));
    OtherKind.triggerUpdate = [&Updates](TSidebarWidgetControllerBase&) { ++Updates; };
    OtherKind.handleGameAction =
        [&Actions](TSidebarWidgetControllerBase&, const std::shared_ptr<norva::input::IGameAction>& pAction)
    { Actions.push_back(pAction->getType()); };
    m_pWidgets->connectToGameSession(nullptr);
    m_pWidgets = std::make_shared<TSidebarWidgetsManager>(
        m_pSidebars,
        norva::contracts::TSidebarWidgetCreationContext{&m_Stage.gameWindowItem, m_Window.engine(), nullptr, nullptr,
                                                         m_Services.pClientOptions, m_Services.pFileSystemHelper},
        std::map<EWidgetType, norva::contracts::TSidebarWidgetKind>{
            {norva::contracts::SKILLS_WIDGET, makeTestWidgetKind(Framed, QStringLiteral("skills"))},
            {Other, OtherKind}});
    m_pWidgets->setContainerWindows(&m_ContainerWindows);
    m_pWidgets->connectToGameSession(m_pSession);
    login(m_pSession);

    toggle(Other, 0);
    ASSERT_NE(widget(Other), nullptr);
    EXPECT_EQ(Actions, std::vector<int>{norva::input::GameActionType::ToggleWidget});
    m_pWidgets->triggerUpdate();
    EXPECT_EQ(Updates, 1);
    settlePendingLayoutChange();
    const auto Columns = options()->getSidebarWidgetsManagerOptions().openWidgetsOrderPerSidebar;
    ASSERT_FALSE(Columns.empty());
    EXPECT_NE(std::find(Columns[0].begin(), Columns[0].end(), std::make_pair(qint32(40), qint32(0))),
              Columns[0].end());

    QSignalSpy Hidden(m_pWidgets.get(), &TSidebarWidgetsManager::widgetHidden);
    m_pWidgets->connectToGameSession(nullptr);
    EXPECT_EQ(widget(Other), nullptr);
    const auto& BuiltIn = TSidebarWidgetsManager::getToggleWidgetTypesInClosingOrder();
    ASSERT_EQ(Hidden.count(), static_cast<int>(BuiltIn.size()) + 1);
    EXPECT_EQ(Hidden.last().at(0).value<EWidgetType>(), Other);
    // Without the widget open, neither the frame step nor an action reaches its kind.
    m_pWidgets->triggerUpdate();
    toggle(norva::contracts::SKILLS_WIDGET, 0);
    EXPECT_EQ(Updates, 1);
    EXPECT_EQ(Actions.size(), 1u);
}

TEST_F(SidebarWidgetsManagerTest, TwoTogglesOpenAndCloseTheWidgetAndTheCloseSavesItsOptionsAndTheLayout)
{
    login(m_pSession);
    QSignalSpy Visible(m_pWidgets.get(), &TSidebarWidgetsManager::widgetVisible);
    QSignalSpy Hidden(m_pWidgets.get(), &TSidebarWidgetsManager::widgetHidden);

    toggle(norva::contracts::SKILLS_WIDGET, 0);
    TTestSidebarWidget* pSkills = widget(norva::contracts::SKILLS_WIDGET);
    ASSERT_NE(pSkills, nullptr);
    EXPECT_EQ(pSkills->getParentSidebarId(), 0);
    EXPECT_EQ(pSkills->getWidgetItem()->parentItem(), m_pSidebars->getSidebar(0)->getLowerPane());
    EXPECT_EQ(pSkills->sessionConnections, 1);
    ASSERT_EQ(Visible.size(), 1);
    EXPECT_EQ(Visible.at(0).at(0).value<EWidgetType>(), norva::contracts::SKILLS_WIDGET);
    waitForLayoutSave();
    EXPECT_EQ(options()->getSidebarWidgetsManagerOptions(), makeLayout({{{0, 0}}}, 0));

    // The second toggle closes the widget at once, saving its options and the layout.
    QPointer<TTestSidebarWidget> pClosed = pSkills;
    toggle(norva::contracts::SKILLS_WIDGET, 0);
    EXPECT_EQ(pClosed, nullptr);
    EXPECT_EQ(m_pWidgets->getWidget(norva::contracts::SKILLS_WIDGET), nullptr);
    ASSERT_EQ(Hidden.size(), 1);
    EXPECT_EQ(Hidden.at(0).at(0).value<EWidgetType>(), norva::contracts::SKILLS_WIDGET);
    EXPECT_EQ(options()->getSidebarWidgetsManagerOptions(), makeLayout({{}}, 0));
}

TEST_F(SidebarWidgetsManagerTest, AWidgetThatAsksTwiceToCloseIsDeletedOnceOnTheNextTurn)
{
    login(m_pSession);
    toggle(norva::contracts::VIP_WIDGET);
    QPointer<TSidebarWidgetControllerBase> pVip = m_pWidgets->getWidget(norva::contracts::VIP_WIDGET);
    ASSERT_NE(pVip, nullptr);
    QSignalSpy Hidden(m_pWidgets.get(), &TSidebarWidgetsManager::widgetHidden);
    pVip->onCloseClicked();
    pVip->onCloseClicked();
    // Not inside its own signal.
    EXPECT_NE(pVip, nullptr);
    TDialogTestWindow::settle();
    EXPECT_EQ(pVip, nullptr);
    EXPECT_EQ(Hidden.size(), 2);
    EXPECT_EQ(options()->getSidebarWidgetsManagerOptions(), makeLayout({{}}, 0));
}

TEST(SidebarWidgetsManagerKindTest, AWidgetIsConnectedGivenSessionAndPremiumThenPlacedAndAnnounced)
{
    norva::test::TTempInstallation Installation;
    norva::test::TGameSessionServices Services{Installation.baseDirectory()};
    TDialogTestWindow Window;
    QQuickItem Placeholder(Window.contentItem());
    Placeholder.setHeight(600);
    auto pSidebars = std::make_shared<TSidebarManager>(Window.engine(), &Placeholder, nullptr, nullptr, nullptr);
    auto pLog = std::make_shared<QStringList>();
    const auto logged = [pLog](const QString& Step) { return [pLog, Step](auto&&...) { pLog->append(Step); }; };
    norva::contracts::TSidebarWidgetKind Vip = makeTestWidgetKind(Plain, QStringLiteral("vip"));
    Vip.connectToManager = [pLog](TSidebarWidgetControllerBase& Widget, norva::contracts::ISidebarWidgets&)
    {
        pLog->append(QStringLiteral("manager, sessions %1, column %2")
                         .arg(dynamic_cast<TTestSidebarWidget&>(Widget).sessionConnections)
                         .arg(Widget.getParentSidebarId()));
    };
    Vip.setPremiumTimeStorage =
        [pLog](TSidebarWidgetControllerBase& Widget, const std::shared_ptr<norva::game::TPremiumTimeStorage>& pStorage)
    {
        pLog->append(QStringLiteral("premium %1, sessions %2")
                         .arg(pStorage != nullptr)
                         .arg(dynamic_cast<TTestSidebarWidget&>(Widget).sessionConnections));
    };
    Vip.handleGameAction = logged(QStringLiteral("vip action"));
    norva::contracts::TSidebarWidgetKind Quest = makeTestWidgetKind(Plain, QStringLiteral("quest"));
    Quest.triggerUpdate = logged(QStringLiteral("quest update"));
    TSidebarWidgetsManager Widgets(
        pSidebars, {nullptr, Window.engine(), nullptr, nullptr, nullptr, nullptr},
        {{norva::contracts::VIP_WIDGET, Vip}, {norva::contracts::QUEST_TRACKER_WIDGET, Quest}});
    Widgets.setPremiumTimeStorage(std::make_shared<norva::game::TPremiumTimeStorage>(Services.pClock));
    QObject::connect(
        &Widgets, &TSidebarWidgetsManager::widgetVisible,
        [pLog, &Widgets](EWidgetType Type)
        { pLog->append(QStringLiteral("visible in %1").arg(Widgets.getWidget(Type)->getParentSidebarId())); });

    Widgets.triggerUpdate();
    Widgets.onToggleVipWidget(0);
    EXPECT_EQ(*pLog, (QStringList{"manager, sessions 0, column 255", "premium 1, sessions 1", "visible in 0"}));
    pLog->clear();
    // The open VIP widget sees every action, the open quest tracker every frame.
    Widgets.onToggleQuestTrackerWidget(0);
    Widgets.handleGameAction(std::make_shared<norva::input::TGameActionToggleWidget>(13, 255));
    Widgets.triggerUpdate();
    EXPECT_EQ(*pLog, (QStringList{"visible in 0", "vip action", "quest update"}));
}

TEST_F(SidebarWidgetsManagerTest, TheLeaderboardStaysClosedOnAWorldWithoutTournaments)
{
    QSignalSpy Visible(m_pWidgets.get(), &TSidebarWidgetsManager::widgetVisible);
    toggle(norva::contracts::TOURNAMENT_LEADERBOARD_WIDGET);
    m_pWidgets->onToggleTournamentLeaderboardWidget(0);
    EXPECT_EQ(m_pWidgets->getWidget(norva::contracts::TOURNAMENT_LEADERBOARD_WIDGET), nullptr);
    EXPECT_EQ(Visible.size(), 0);
}

TEST_F(SidebarWidgetsManagerTest, ASessionChangeClosesEverythingWithoutTouchingTheStoredLayout)
{
    login(m_pSession);
    m_pSidebars->openAdditionalSidebar(QStringLiteral("left"));
    toggle(norva::contracts::SKILLS_WIDGET, 100);
    toggle(norva::contracts::VIP_WIDGET, 0);
    waitForLayoutSave();
    const TSidebarWidgetsManagerOptions Stored = options()->getSidebarWidgetsManagerOptions();
    EXPECT_EQ(Stored, makeLayout({{{3, 0}}, {{0, 0}}}, 1));

    QSignalSpy Hidden(m_pWidgets.get(), &TSidebarWidgetsManager::widgetHidden);
    m_pWidgets->connectToGameSession(nullptr);
    ASSERT_EQ(Hidden.size(), 17);
    EXPECT_EQ(Hidden.at(0).at(0).value<EWidgetType>(), norva::contracts::VIP_WIDGET);
    EXPECT_EQ(Hidden.at(16).at(0).value<EWidgetType>(), norva::contracts::PARTY_HUNT_ANALYSER_WIDGET);
    EXPECT_EQ(sidebarIds(), std::vector<TSidebarID>{0});
    EXPECT_EQ(m_pWidgets->getWidget(norva::contracts::SKILLS_WIDGET), nullptr);
    settlePendingLayoutChange();
    EXPECT_EQ(options()->getSidebarWidgetsManagerOptions(), Stored);
}

// A widget opened just before the session stops, ends, or just before the client closes, is in the
// character's layout, though the layout had not settled yet; a stopping session wrote the
// character's files before the sidebars heard that it went, and they are written again with it.
TEST_F(SidebarWidgetsManagerTest, ALayoutChangeStillSettlingIsStoredWhenTheSessionOrTheManagersEnd)
{
    // The session ends with the skills widget just opened, then the client closes with the VIP
    // widget just opened.
    for (const EWidgetType Type : {norva::contracts::SKILLS_WIDGET, norva::contracts::VIP_WIDGET})
    {
        const bool ClientCloses = Type == norva::contracts::VIP_WIDGET;
        SCOPED_TRACE(ClientCloses ? "the client closes" : "the session ends");
        login(m_pSession);
        settlePendingLayoutChange();
        ASSERT_EQ(options()->getSidebarWidgetsManagerOptions(), TSidebarWidgetsManagerOptions());
        toggle(Type, 0);
        const auto pOptions = options();
        if (ClientCloses)
        {
            m_pWidgets.reset();
        }
        else
        {
            // The game client stops the session, which writes the character's files, then hands
            // the sidebars the next session.
            m_pSession->getCharacterConfigurationManager()->saveCharacterConfiguration();
            m_pWidgets->connectToGameSession(nullptr);
            const QJsonArray Columns =
                QJsonDocument::fromJson(
                    m_Installation.readFile(QStringLiteral("characterdata/%1/sidebars.json").arg(WidgetsCharacterId)))
                    .object()
                    .value(QStringLiteral("sidebarWidgetsMangerOptions"))
                    .toObject()
                    .value(QStringLiteral("openWidgetsOrderPerSidebar"))
                    .toArray();
            ASSERT_EQ(Columns.size(), 1);
            ASSERT_EQ(Columns.at(0).toArray().size(), 1);
            EXPECT_EQ(Columns.at(0).toArray().at(0).toObject().value(QStringLiteral("type")).toString(), "skills");
            m_pWidgets->connectToGameSession(m_pSession);
        }
        EXPECT_EQ(pOptions->getSidebarWidgetsManagerOptions(), makeLayout({{{static_cast<qint32>(Type), 0}}}, 0));
        // The next case starts from an empty layout, in the files too.
        pOptions->setSidebarWidgetsManagerOptions(TSidebarWidgetsManagerOptions());
        m_pSession->getCharacterConfigurationManager()->saveCharacterConfiguration();
    }
}

TEST_F(SidebarWidgetsManagerTest, TheHuntingSessionAnalyserClosesWhenThePremiumStatusIsMissing)
{
    auto pPremium = std::make_shared<norva::game::TPremiumTimeStorage>(m_Services.pClock);
    m_pWidgets->setPremiumTimeStorage(pPremium);
    toggle(norva::contracts::HUNTING_SESSION_ANALYSER_WIDGET);
    ASSERT_NE(m_pWidgets->getWidget(norva::contracts::HUNTING_SESSION_ANALYSER_WIDGET), nullptr);
    QSignalSpy Hidden(m_pWidgets.get(), &TSidebarWidgetsManager::widgetHidden);
    pPremium->setPremiumTime(false, 0);
    emit pPremium->premiumTimeChanged();
    EXPECT_EQ(m_pWidgets->getWidget(norva::contracts::HUNTING_SESSION_ANALYSER_WIDGET), nullptr);
    EXPECT_GE(Hidden.size(), 1);

    // With premium it stays.
    pPremium->setPremiumTime(true, 0);
    toggle(norva::contracts::HUNTING_SESSION_ANALYSER_WIDGET);
    emit pPremium->premiumTimeChanged();
    EXPECT_NE(m_pWidgets->getWidget(norva::contracts::HUNTING_SESSION_ANALYSER_WIDGET), nullptr);
}

TEST_F(SidebarWidgetsManagerTest, TheLayoutListsEachColumnInPositionOrderAndLeavesOutUnplacedWidgets)
{
    // Without the character's options the builder answers the default.
    m_pWidgets->connectToGameSession(nullptr);
    EXPECT_EQ(m_pWidgets->getCurrentWidgetLayout(), TSidebarWidgetsManagerOptions());
    m_pWidgets->connectToGameSession(m_pSession);
    login(m_pSession);
    m_pSidebars->openAdditionalSidebar(QStringLiteral("right"));
    toggle(norva::contracts::VIP_WIDGET, 1);
    toggle(norva::contracts::SKILLS_WIDGET, 1);
    toggle(norva::contracts::PREY_WIDGET, 1);
    EXPECT_EQ(m_pWidgets->getCurrentWidgetLayout(), makeLayout({{}, {{3, 0}, {0, 0}, {5, 0}}}, 0));
    // The QML reorders: the prey widget goes to the top; a widget at position 0 is left out.
    widget(norva::contracts::PREY_WIDGET)->getWidgetItem()->setProperty("identifier", -3);
    widget(norva::contracts::VIP_WIDGET)->getWidgetItem()->setProperty("identifier", 0);
    EXPECT_EQ(m_pWidgets->getCurrentWidgetLayout(), makeLayout({{}, {{0, 0}}}, 0));
    widget(norva::contracts::PREY_WIDGET)->getWidgetItem()->setProperty("identifier", 1);
    widget(norva::contracts::SKILLS_WIDGET)->getWidgetItem()->setProperty("identifier", 7);
    EXPECT_EQ(m_pWidgets->getCurrentWidgetLayout(), makeLayout({{}, {{5, 0}, {0, 0}}}, 0));
}

TEST_F(SidebarWidgetsManagerTest, TheRestoreFitsTheStoredColumnsIntoTheWindowsWidth)
{
    login(m_pSession);
    struct TCase
    {
        int Width;
        TLayout Stored;
        quint8 StoredLeft;
        std::vector<TSidebarID> Columns;
        std::map<EWidgetType, TSidebarID> Placed;
    };
    const std::vector<TCase> Cases = {
        // 240 + 3 * 176 = 768: too narrow, one right column with the first stored column.
        {700, {{{0, 0}}, {{5, 0}}, {{3, 0}}}, 1, {0}, {{norva::contracts::SKILLS_WIDGET, 0}}},
        {800,
         {{{0, 0}}, {{5, 0}}, {{3, 0}}},
         1,
         {0, 1, 100},
         {{norva::contracts::SKILLS_WIDGET, 0},
          {norva::contracts::PREY_WIDGET, 1},
          {norva::contracts::VIP_WIDGET, 100}}},
        // A left count that is not below the number of columns: every column on the right.
        {1200,
         {{{3, 0}, {0, 0}}, {{5, 0}}},
         2,
         {0, 1},
         {{norva::contracts::VIP_WIDGET, 0},
          {norva::contracts::SKILLS_WIDGET, 0},
          {norva::contracts::PREY_WIDGET, 1}}},
    };
    for (const TCase& Case : Cases)
    {
        m_Stage.gameWindowItem.setWidth(Case.Width);
        options()->setSidebarWidgetsManagerOptions(makeLayout(Case.Stored, Case.StoredLeft));
        EXPECT_EQ(sidebarIds(), Case.Columns) << Case.Width;
        for (const EWidgetType Type :
             {norva::contracts::SKILLS_WIDGET, norva::contracts::PREY_WIDGET, norva::contracts::VIP_WIDGET})
        {
            const auto Expected = Case.Placed.find(Type);
            TSidebarWidgetControllerBase* pWidget = m_pWidgets->getWidget(Type);
            if (Expected == Case.Placed.end())
            {
                EXPECT_EQ(pWidget, nullptr) << Case.Width << " " << int(Type);
                continue;
            }
            ASSERT_NE(pWidget, nullptr) << Case.Width << " " << int(Type);
            EXPECT_EQ(pWidget->getParentSidebarId(), Expected->second) << Case.Width << " " << int(Type);
        }
        waitForLayoutSave();
    }
    // The last layout was reopened whole: its save stores what was stored, in the stored order.
    EXPECT_EQ(options()->getSidebarWidgetsManagerOptions(), makeLayout({{{3, 0}, {0, 0}}, {{5, 0}}}, 0));
}

// A column too short for the widgets the stored layout brings back opens showing its top: nothing
// the layout restores is scrolled into view, while a widget the player opens afterwards is.
TEST_F(SidebarWidgetsManagerTest, RestoredWidgetsLeaveTheColumnAtItsTopAndAWidgetThePlayerOpensComesIntoView)
{
    login(m_pSession);
    m_Stage.gameWindowItem.setWidth(700);
    QQuickItem* pColumn = m_pSidebars->getSidebar(0)->getSidebarItem();
    pColumn->setHeight(100);
    // The skills and the prey widget, framed, at least 54 pixels high each.
    options()->setSidebarWidgetsManagerOptions(makeLayout({{{0, 0}, {5, 0}}}, 0));
    TDialogTestWindow::settle();
    QQuickItem* pScroller = norva::test::findItem(pColumn, QStringLiteral("sidebarScroller"));
    ASSERT_NE(pScroller, nullptr);
    ASSERT_GT(pScroller->property("scrollRange").toInt(), 0) << "the restored widgets fit the column";
    EXPECT_EQ(pScroller->property("contentY").toInt(), 0);

    toggle(norva::contracts::VIP_WIDGET, 0);
    TDialogTestWindow::settle();
    ASSERT_NE(widget(norva::contracts::VIP_WIDGET), nullptr);
    QQuickItem* pVip = widget(norva::contracts::VIP_WIDGET)->getWidgetItem();
    const QRectF Shown = pVip->mapRectToItem(pColumn, QRectF(0, 0, pVip->width(), pVip->height()))
                             .intersected(QRectF(0, 0, pColumn->width(), pColumn->height()));
    EXPECT_GT(pScroller->property("contentY").toInt(), 0);
    EXPECT_EQ(Shown.height(), pVip->height()) << "the opened widget stands whole in view";
    waitForLayoutSave();
}

TEST_F(SidebarWidgetsManagerTest, ARestoreIntoANarrowWindowStoresTheOneColumnLayoutAfterwards)
{
    login(m_pSession);
    m_Stage.gameWindowItem.setWidth(500);
    options()->setSidebarWidgetsManagerOptions(makeLayout({{{0, 0}}, {{5, 0}}}, 1));
    EXPECT_EQ(sidebarIds(), std::vector<TSidebarID>{0});
    waitForLayoutSave();
    EXPECT_EQ(options()->getSidebarWidgetsManagerOptions(), makeLayout({{{0, 0}}}, 0));
}

TEST_F(SidebarWidgetsManagerTest, AStoredLayoutEqualToTheOpenOneReopensNothing)
{
    login(m_pSession);
    m_pSidebars->openAdditionalSidebar(QStringLiteral("left"));
    toggle(norva::contracts::SKILLS_WIDGET, 100);
    waitForLayoutSave();
    TTestSidebarWidget* pSkills = widget(norva::contracts::SKILLS_WIDGET);
    QSignalSpy Hidden(m_pWidgets.get(), &TSidebarWidgetsManager::widgetHidden);
    m_pWidgets->restoreSidebarConfigurationFromOptions();
    EXPECT_EQ(Hidden.size(), 0);
    EXPECT_EQ(widget(norva::contracts::SKILLS_WIDGET), pSkills);
}

TEST_F(SidebarWidgetsManagerTest, AWindowNotLaidOutYetRestoresAtOnceWithEveryStoredColumn)
{
    m_Stage.gameWindowItem.setWidth(0);
    login(m_pSession);
    m_Published.clear();
    m_ContainerWindows.log.clear();
    options()->setSidebarWidgetsManagerOptions(makeLayout({{{0, 0}}, {{5, 0}}}, 1));
    EXPECT_EQ(sidebarIds(), (std::vector<TSidebarID>{0, 100}));
    ASSERT_NE(widget(norva::contracts::SKILLS_WIDGET), nullptr);
    ASSERT_NE(widget(norva::contracts::PREY_WIDGET), nullptr);
    EXPECT_EQ(widget(norva::contracts::SKILLS_WIDGET)->getParentSidebarId(), 0);
    EXPECT_EQ(widget(norva::contracts::PREY_WIDGET)->getParentSidebarId(), 100);
    EXPECT_EQ(m_Published.size(), 2u);
    // The containers left their columns before the columns changed and came back after.
    EXPECT_EQ(m_ContainerWindows.log, (QStringList{"out", "in"}));

    // The window's first width restores nothing again.
    m_Stage.gameWindowItem.setWidth(900);
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Published.size(), 2u);
    EXPECT_EQ(sidebarIds(), (std::vector<TSidebarID>{0, 100}));
}

TEST_F(SidebarWidgetsManagerTest, WithoutContainerWindowsTheLayoutIsNeitherBuiltNorSaved)
{
    login(m_pSession);
    toggle(norva::contracts::SKILLS_WIDGET, 0);
    waitForLayoutSave();
    const TSidebarWidgetsManagerOptions Stored = makeLayout({{{0, 0}}}, 0);
    ASSERT_EQ(options()->getSidebarWidgetsManagerOptions(), Stored);

    // A layout without the player's containers would replace theirs.
    m_pWidgets->setContainerWindows(nullptr);
    toggle(norva::contracts::PREY_WIDGET, 0);
    EXPECT_EQ(m_pWidgets->getCurrentWidgetLayout(), TSidebarWidgetsManagerOptions());
    waitForLayoutSave();
    m_pWidgets->saveCurrentOpenWidgets();
    EXPECT_EQ(options()->getSidebarWidgetsManagerOptions(), Stored);
}

TEST_F(SidebarWidgetsManagerTest, OpenedMovedAndResizedWidgetsComeBackAtTheNextLogin)
{
    login(m_pSession);
    m_pSidebars->openAdditionalSidebar(QStringLiteral("left"));
    toggle(norva::contracts::PREY_WIDGET, 100);
    toggle(norva::contracts::SKILLS_WIDGET, 0);
    widget(norva::contracts::SKILLS_WIDGET)->onRequestMoveToSidebar(100);

    // The player drags the prey widget's bottom edge 40 pixels down.
    QQuickItem* pPrey = widget(norva::contracts::PREY_WIDGET)->getWidgetItem();
    const int ChromeHeight = pPrey->property("_chromeHeight").toInt();
    const int HeightBefore = static_cast<int>(pPrey->height());
    QMetaObject::invokeMethod(pPrey, "rememberStateBeforeResize", Q_ARG(QVariant, 0));
    QMetaObject::invokeMethod(pPrey, "resizeHeight", Q_ARG(QVariant, 40));
    ASSERT_EQ(static_cast<int>(pPrey->height()), HeightBefore + 40);
    QSignalSpy ContentSize(widget(norva::contracts::PREY_WIDGET), &TSidebarWidgetControllerBase::contentSizeChanged);
    ASSERT_TRUE(ContentSize.wait(20000));
    TDialogTestWindow::settle();
    EXPECT_EQ(options()->getPreyWidgetOptions().contentHeight, HeightBefore + 40 - ChromeHeight);
    settlePendingLayoutChange();
    EXPECT_EQ(options()->getSidebarWidgetsManagerOptions(), makeLayout({{}, {{5, 0}, {0, 0}}}, 1));

    // The session ends and writes the character's files.
    m_pWidgets->connectToGameSession(nullptr);
    m_pSession->getCharacterConfigurationManager()->saveCharacterConfiguration();
    m_pSession.reset();
    const QJsonObject Stored =
        QJsonDocument::fromJson(
            m_Installation.readFile(QStringLiteral("characterdata/%1/sidebars.json").arg(WidgetsCharacterId)))
            .object()
            .value(QStringLiteral("sidebarWidgetsMangerOptions"))
            .toObject();
    EXPECT_EQ(Stored.value(QStringLiteral("leftSidebarCount")).toInt(), 1);
    const QJsonArray Columns = Stored.value(QStringLiteral("openWidgetsOrderPerSidebar")).toArray();
    ASSERT_EQ(Columns.size(), 2);
    EXPECT_TRUE(Columns.at(0).toArray().isEmpty());
    ASSERT_EQ(Columns.at(1).toArray().size(), 2);
    EXPECT_EQ(Columns.at(1).toArray().at(0).toObject().value(QStringLiteral("type")).toString(), "prey");
    EXPECT_EQ(Columns.at(1).toArray().at(1).toObject().value(QStringLiteral("type")).toString(), "skills");

    // The next login: the same columns, the same widgets in the same order, the same height.
    m_pSession = startSession();
    EXPECT_EQ(sidebarIds(), std::vector<TSidebarID>{0});
    login(m_pSession);
    EXPECT_EQ(sidebarIds(), (std::vector<TSidebarID>{0, 100}));
    TTestSidebarWidget* pPreyAgain = widget(norva::contracts::PREY_WIDGET);
    TTestSidebarWidget* pSkillsAgain = widget(norva::contracts::SKILLS_WIDGET);
    ASSERT_NE(pPreyAgain, nullptr);
    ASSERT_NE(pSkillsAgain, nullptr);
    EXPECT_EQ(pPreyAgain->getParentSidebarId(), 100);
    EXPECT_EQ(pSkillsAgain->getParentSidebarId(), 100);
    EXPECT_LT(pPreyAgain->getPositionInSidebar(), pSkillsAgain->getPositionInSidebar());
    EXPECT_EQ(static_cast<int>(pPreyAgain->getWidgetItem()->height()), HeightBefore + 40);
    // Everything came back: the save after the restore finds the stored layout unchanged.
    settlePendingLayoutChange();
    EXPECT_EQ(options()->getSidebarWidgetsManagerOptions(), makeLayout({{}, {{5, 0}, {0, 0}}}, 1));
}

// A session whose login ramp-up the test finishes, as the server's message at its end does.
class TPlayingSession : public norva::test::TTestGameSession
{
public:
    using TTestGameSession::onMessageAtEndOfLoginRampUpReceived;
    using TTestGameSession::TTestGameSession;
};

// A storage of numbered widgets that logs what the manager asks of it, and its end.
class TLoggingWidgetStorage : public norva::contracts::ISidebarWidgetStorage
{
public:
    explicit TLoggingWidgetStorage(std::shared_ptr<QStringList> pLog)
        : log(std::move(pLog))
    {
    }
    ~TLoggingWidgetStorage() override { log->append(QStringLiteral("storage deleted")); }
    void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pSession) override
    {
        log->append(pSession ? QStringLiteral("storage session") : QStringLiteral("storage no session"));
    }
    void setPremiumTimeStorage(const std::shared_ptr<norva::game::TPremiumTimeStorage>&) override {}
    void removeAllWidgets(bool SaveFirst) override
    {
        log->append(SaveFirst ? QStringLiteral("storage removes, saving") : QStringLiteral("storage removes"));
    }
    std::vector<TOpenWidget> getOpenWidgets() const override { return {}; }
    void handleGameAction(std::shared_ptr<norva::input::IGameAction>) override {}
    void triggerUpdate() override {}

    std::shared_ptr<QStringList> log;
};

class SidebarServerWidgetsTest : public SidebarWidgetsManagerTest
{
protected:
    SidebarServerWidgetsTest()
    {
        m_pWidgets->setNPCTradeWidgetKind(makeTestWidgetKind(Framed, QStringLiteral("NPC trade")));
        m_pWidgets->setPlayerTradeWidgetKind(makeTestWidgetKind(Framed, QStringLiteral("player trade")));
        norva::contracts::TSidebarWidgetKind DepotSearch = makeTestWidgetKind(Framed, QStringLiteral("depot search"));
        DepotSearch.triggerUpdate = [this](TSidebarWidgetControllerBase&)
        { m_pLog->append(QStringLiteral("depot search update")); };
        m_pWidgets->setDepotSearchWidgetKind(DepotSearch);
        m_pPlaying->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pWidgets->connectToGameSession(m_pPlaying);
    }

    // Each of the three widgets the server opens, through its handler's request.
    void requestServerWidgets() const
    {
        ASSERT_NE(m_pPlaying->getNPCTradeProtocolMessageHandler(), nullptr);
        ASSERT_NE(m_pPlaying->getPlayerTradeProtocolMessageHandler(), nullptr);
        ASSERT_NE(m_pPlaying->getContainerProtocolMessageHandler(), nullptr);
        emit m_pPlaying->getNPCTradeProtocolMessageHandler()->requestOpenNPCTradeWidget();
        emit m_pPlaying->getPlayerTradeProtocolMessageHandler()->requestOpenPlayerTradeWidget();
        emit m_pPlaying->getContainerProtocolMessageHandler()->requestOpenDepotSearchWidget();
    }

    std::vector<TSidebarWidgetControllerBase*> serverWidgets() const
    {
        return {m_pWidgets->getNPCTradeWidget(), m_pWidgets->getPlayerTradeWidget(),
                m_pWidgets->getDepotSearchWidget()};
    }

    // Logs "<name> deleted" when the widget's controller goes.
    void logDeletion(TSidebarWidgetControllerBase* pWidget) const
    {
        QObject::connect(pWidget, &QObject::destroyed,
                         [pLog = m_pLog, Name = pWidget->objectName()] { pLog->append(Name + " deleted"); });
    }

    std::shared_ptr<QStringList> m_pLog = std::make_shared<QStringList>();
    std::shared_ptr<TPlayingSession> m_pPlaying = std::make_shared<TPlayingSession>(
        m_Services.pFileSystemHelper, m_Services.pAppearancesManager, m_Services.pInstanceFactory,
        m_Services.pClientOptions, m_Services.pClipboardHelper, m_Services.pUrlTools, m_Services.pClock,
        m_Services.pItemPrices);
};

TEST_F(SidebarServerWidgetsTest, TradesAndTheDepotSearchOpenedDuringPlayStandExpandedAndTheDepotSearchTakesEveryFrame)
{
    // During the login the widgets keep the height their options give them.
    requestServerWidgets();
    for (TSidebarWidgetControllerBase* pWidget : serverWidgets())
    {
        ASSERT_NE(pWidget, nullptr);
        EXPECT_FALSE(pWidget->isMaximized()) << pWidget->objectName().toStdString();
    }
    emit m_pPlaying->getNPCTradeProtocolMessageHandler()->requestCloseNPCTradeWidget();
    emit m_pPlaying->getPlayerTradeProtocolMessageHandler()->requestClosePlayerTradeWidget();
    emit m_pPlaying->getContainerProtocolMessageHandler()->requestCloseDepotSearchWidget();
    EXPECT_EQ(serverWidgets(), std::vector<TSidebarWidgetControllerBase*>(3, nullptr));

    m_pPlaying->onMessageAtEndOfLoginRampUpReceived();
    requestServerWidgets();
    for (TSidebarWidgetControllerBase* pWidget : serverWidgets())
    {
        ASSERT_NE(pWidget, nullptr);
        const std::string Name = pWidget->objectName().toStdString();
        EXPECT_TRUE(pWidget->isMaximized()) << Name;
        EXPECT_EQ(pWidget->getParentSidebarId(), 0) << Name;
        // The column shows it expanded.
        const QQuickItem* pItem = pWidget->getWidgetItem();
        EXPECT_EQ(pItem->height(), pItem->property("maximizedHeight").toInt()) << Name;
    }

    // The depot search's frame step comes with the manager's, once per frame while it is open.
    m_pWidgets->triggerUpdate();
    EXPECT_EQ(*m_pLog, QStringList{"depot search update"});
    QPointer<TTestSidebarWidget> pDepotSearch = dynamic_cast<TTestSidebarWidget*>(m_pWidgets->getDepotSearchWidget());
    emit m_pPlaying->getContainerProtocolMessageHandler()->requestCloseDepotSearchWidget();
    EXPECT_EQ(pDepotSearch, nullptr);
    m_pWidgets->triggerUpdate();
    EXPECT_EQ(*m_pLog, QStringList{"depot search update"});
}

TEST_F(SidebarServerWidgetsTest, ANewPlayerTradeTakesItsPlaceBeforeTheOpenOneGoes)
{
    emit m_pPlaying->getPlayerTradeProtocolMessageHandler()->requestOpenPlayerTradeWidget();
    TSidebarWidgetControllerBase* pFirst = m_pWidgets->getPlayerTradeWidget();
    ASSERT_NE(pFirst, nullptr);
    TSidebarWidgetControllerBase* pPlacedWhenFirstWent = nullptr;
    QObject::connect(pFirst, &QObject::destroyed,
                     [&]
                     {
                         TSidebarWidgetControllerBase* pNew = m_pWidgets->getPlayerTradeWidget();
                         pPlacedWhenFirstWent = pNew && pNew->getParentSidebarId() == 0 ? pNew : nullptr;
                     });
    emit m_pPlaying->getPlayerTradeProtocolMessageHandler()->requestOpenPlayerTradeWidget();
    ASSERT_NE(m_pWidgets->getPlayerTradeWidget(), nullptr);
    EXPECT_EQ(pPlacedWhenFirstWent, m_pWidgets->getPlayerTradeWidget());
    // The replaced widget's own close request, still on its way, leaves the new one open.
    TDialogTestWindow::settle();
    EXPECT_EQ(pPlacedWhenFirstWent, m_pWidgets->getPlayerTradeWidget());
}

TEST_F(SidebarServerWidgetsTest, ASessionChangeAndTheManagersEndCloseEverythingInTheirOrder)
{
    m_pWidgets->addWidgetStorage(std::make_shared<TLoggingWidgetStorage>(m_pLog));
    const auto openEverything = [this]
    {
        requestServerWidgets();
        toggle(norva::contracts::VIP_WIDGET);
        toggle(norva::contracts::SKILLS_WIDGET);
        toggle(norva::contracts::PREY_WIDGET);
        for (TSidebarWidgetControllerBase* pWidget : serverWidgets())
        {
            logDeletion(pWidget);
        }
        for (const EWidgetType Type :
             {norva::contracts::VIP_WIDGET, norva::contracts::SKILLS_WIDGET, norva::contracts::PREY_WIDGET})
        {
            logDeletion(m_pWidgets->getWidget(Type));
        }
        m_pLog->clear();
    };
    openEverything();
    m_pSidebars->openAdditionalSidebar(QStringLiteral("left"));
    QObject::connect(m_pWidgets.get(), &TSidebarWidgetsManager::widgetHidden,
                     [this](EWidgetType Type) { m_pLog->append(QStringLiteral("hidden %1").arg(int(Type))); });
    QObject::connect(m_pSidebars.get(), &TSidebarManager::numberOfSidebarsChanged,
                     [this](std::size_t Count) { m_pLog->append(QStringLiteral("%1 columns").arg(Count)); });

    // The battle lists close without saving their options, as the toggled widgets do.
    QStringList Expected{"NPC trade deleted",    "player trade deleted",
                         "depot search deleted", "storage removes",
                         "vip deleted",          "hidden 3",
                         "skills deleted",       "hidden 0"};
    for (const EWidgetType Type : TSidebarWidgetsManager::getToggleWidgetTypesInClosingOrder())
    {
        if (Type == norva::contracts::PREY_WIDGET)
        {
            Expected << "prey deleted";
        }
        if (Type != norva::contracts::VIP_WIDGET && Type != norva::contracts::SKILLS_WIDGET)
        {
            Expected << QStringLiteral("hidden %1").arg(int(Type));
        }
    }
    Expected << "1 columns"
             << "storage session";
    m_pWidgets->connectToGameSession(m_pPlaying);
    EXPECT_EQ(*m_pLog, Expected);

    // The manager's end: the toggled widgets from the last to the first, the storage, then the
    // depot search and the trades.
    openEverything();
    m_pWidgets.reset();
    EXPECT_EQ(*m_pLog, (QStringList{"prey deleted", "skills deleted", "vip deleted", "storage deleted",
                                    "depot search deleted", "player trade deleted", "NPC trade deleted"}));
}

} // namespace
