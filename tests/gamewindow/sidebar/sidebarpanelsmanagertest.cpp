// The panels manager with fixture panels on the real sidebar QML: it owns the panels and their
// items in column 0, orders them from the character's stored order (premium last), stores the
// order the player drags into the character's file, and hands the panels the session and the game
// actions in its fixed orders.
#include "dialogtestwindow.h"
#include "sidebarfixtures.h"
#include "testgamesession.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/sidebar/sidebarcontroller.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "gamewindow/sidebar/sidebarpanelsmanager.h"
#include "input/actions/gameactiontogglewidget.h"
#include "support/manualtimerservice.h"
#include "support/tempinstallation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{

using norva::gamewindow::TSidebarManager;
using norva::contracts::TSidebarPanelControllerBase;
using norva::gamewindow::TSidebarPanelsManager;
using norva::test::makeTestPanelFactory;
using norva::test::TDialogTestWindow;

constexpr quint32 PanelsCharacterId = 815;
// The panel order reaches the options 100 ms after the last change of the layout.
constexpr int PanelsSettleMilliseconds = 100;

class SidebarPanelsManagerTest : public testing::Test
{
protected:
    SidebarPanelsManagerTest()
    {
        m_RightPlaceholder.setParentItem(m_Window.contentItem());
        m_RightPlaceholder.setHeight(600);
        m_pSidebars->setTimerService(m_pTimers);
    }

    ~SidebarPanelsManagerTest() override
    {
        m_pPanels->connectToGameSession(nullptr);
        TDialogTestWindow::settle();
    }

    std::unique_ptr<TSidebarPanelsManager> makePanels()
    {
        return std::make_unique<TSidebarPanelsManager>(
            m_pSidebars,
            norva::gamewindow::TSidebarPanelCreationContext{m_Window.engine(), m_Window.contentItem(),
                                                            m_Services.pClientOptions, nullptr, nullptr},
            std::array<norva::gamewindow::TSidebarPanelFactory, TSidebarPanelsManager::PanelCount>{
                makeTestPanelFactory(QStringLiteral("minimap"), m_pLog),
                makeTestPanelFactory(QStringLiteral("inventory"), m_pLog),
                makeTestPanelFactory(QStringLiteral("hitpoints"), m_pLog),
                makeTestPanelFactory(QStringLiteral("buttons"), m_pLog),
                makeTestPanelFactory(QStringLiteral("premium"), m_pLog)});
    }

    // The panels' names from top to bottom, as the column shows them.
    QStringList shownOrder() const
    {
        std::vector<QQuickItem*> Items;
        for (int Index = 0; Index < TSidebarPanelsManager::PanelCount; ++Index)
        {
            Items.push_back(m_pPanels->getPanel(Index)->getPanelItem());
        }
        TDialogTestWindow::settle();
        std::sort(Items.begin(), Items.end(),
                  [](QQuickItem* pLeft, QQuickItem* pRight) { return pLeft->y() < pRight->y(); });
        QStringList Names;
        for (QQuickItem* pItem : Items)
        {
            Names << pItem->property("panelController").value<QObject*>()->objectName();
        }
        return Names;
    }

    std::shared_ptr<norva::config::TSidebarOptions> options() const
    {
        return m_pSession->getCharacterConfigurationManager()->getSidebarOptions();
    }

    void login()
    {
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pSession->getCharacterConfigurationManager()->loadCharacterConfiguration(PanelsCharacterId);
        m_pPanels->connectToGameSession(m_pSession);
        // The save that follows the panels' placement is over before a test changes the order.
        m_pTimers->advance(PanelsSettleMilliseconds);
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    TDialogTestWindow m_Window;
    QQuickItem m_RightPlaceholder;
    std::shared_ptr<TSidebarManager> m_pSidebars =
        std::make_shared<TSidebarManager>(m_Window.engine(), &m_RightPlaceholder, nullptr, nullptr, nullptr);
    std::shared_ptr<QStringList> m_pLog = std::make_shared<QStringList>();
    std::unique_ptr<TSidebarPanelsManager> m_pPanels = makePanels();
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    std::shared_ptr<norva::test::TManualTimerService> m_pTimers = std::make_shared<norva::test::TManualTimerService>();
};

TEST_F(SidebarPanelsManagerTest, ThePanelsStandInColumnZeroInTheirFixedOrder)
{
    QQuickItem* pUpperPane = m_pSidebars->getSidebar(0)->getUpperPane();
    for (int Index = 0; Index < TSidebarPanelsManager::PanelCount; ++Index)
    {
        QQuickItem* pItem = m_pPanels->getPanel(Index)->getPanelItem();
        ASSERT_NE(pItem, nullptr);
        EXPECT_EQ(pItem->parentItem(), pUpperPane);
        EXPECT_EQ(pItem->property("identifier").toInt(), Index + 1);
        EXPECT_EQ(pItem->property("panelController").value<QObject*>(), m_pPanels->getPanel(Index));
    }
    EXPECT_EQ(shownOrder(), (QStringList{"minimap", "inventory", "hitpoints", "buttons", "premium"}));
}

TEST_F(SidebarPanelsManagerTest, TheManagerOwnsThePanelsAndTheirItems)
{
    std::vector<QPointer<QQuickItem>> Items;
    std::vector<QPointer<TSidebarPanelControllerBase>> Panels;
    for (int Index = 0; Index < TSidebarPanelsManager::PanelCount; ++Index)
    {
        Panels.emplace_back(m_pPanels->getPanel(Index));
        Items.emplace_back(m_pPanels->getPanel(Index)->getPanelItem());
    }
    // The column only shows the items.
    for (const auto& pItem : Items)
    {
        EXPECT_EQ(pItem->parentItem(), m_pSidebars->getSidebar(0)->getUpperPane());
        EXPECT_NE(pItem->parent(), m_pSidebars->getSidebar(0)->getUpperPane());
    }
    m_pPanels = makePanels();
    for (std::size_t Index = 0; Index < Items.size(); ++Index)
    {
        EXPECT_EQ(Panels[Index], nullptr) << Index;
        EXPECT_EQ(Items[Index], nullptr) << Index;
    }
    // The new panels follow the old numbers in column 0.
    EXPECT_EQ(m_pPanels->getPanel(0)->getPanelItemIdentifier(), 6);
    EXPECT_EQ(m_pSidebars->getSidebar(0)->getUpperPane()->childItems().size(), 5);
}

TEST(SidebarPanelColumnTest, APanelWhoseColumnGoesLosesItsItemAndAsksToClose)
{
    TDialogTestWindow Window;
    QQuickItem Placeholder(Window.contentItem());
    auto pSidebars = std::make_unique<TSidebarManager>(Window.engine(), &Placeholder, nullptr, nullptr, nullptr);
    const auto pLog = std::make_shared<QStringList>();
    norva::gamewindow::TSidebarPanel Panel =
        makeTestPanelFactory(QStringLiteral("lonely"), pLog)({Window.engine(), Window.contentItem(), nullptr, nullptr, nullptr});
    pSidebars->addPanel(*Panel.pController);
    QPointer<QQuickItem> pItem = Panel.pController->getPanelItem();
    QSignalSpy Closing(Panel.pController.get(), &TSidebarPanelControllerBase::requestClose);
    pSidebars.reset();
    EXPECT_EQ(Closing.size(), 1);
    EXPECT_EQ(pItem, nullptr);
    EXPECT_EQ(Panel.pController->getPanelItem(), nullptr);
}

TEST_F(SidebarPanelsManagerTest, TheStoredOrderComesFirstThenTheMissingPanelsThenPremium)
{
    struct TCase
    {
        std::vector<qint32> Stored;
        QStringList Shown;
    };
    const std::vector<TCase> Cases = {
        {{3, 0}, {"buttons", "minimap", "inventory", "hitpoints", "premium"}},
        {{2, 2, 1, 2}, {"hitpoints", "inventory", "minimap", "buttons", "premium"}},
        {{7, 1}, {"inventory", "minimap", "hitpoints", "buttons", "premium"}},
        {{}, {"minimap", "inventory", "hitpoints", "buttons", "premium"}},
    };
    login();
    for (const TCase& Case : Cases)
    {
        options()->setPanelsOrder(Case.Stored);
        EXPECT_EQ(shownOrder(), Case.Shown) << Case.Shown.join(' ').toStdString();
    }
}

TEST_F(SidebarPanelsManagerTest, ADraggedPanelIsStoredOnceAndTheFollowingReorderKeepsTheView)
{
    login();
    QSignalSpy OrderChanged(options().get(), &norva::config::TSidebarOptions::sidebarPanelsManagerOptionsChanged);
    // The QML swaps the hit point bars above the inventory.
    QQuickItem* pHitpoints = m_pPanels->getPanel(TSidebarPanelsManager::HITPOINT_MANABAR)->getPanelItem();
    QQuickItem* pInventory = m_pPanels->getPanel(TSidebarPanelsManager::INVENTORY_STATUS)->getPanelItem();
    const QVariant Above = pInventory->property("identifier");
    pInventory->setProperty("identifier", pHitpoints->property("identifier"));
    pHitpoints->setProperty("identifier", Above);
    QMetaObject::invokeMethod(pHitpoints, "positionInSidebarChanged");
    QMetaObject::invokeMethod(pInventory, "positionInSidebarChanged");
    const QStringList Dragged = shownOrder();
    EXPECT_EQ(Dragged, (QStringList{"minimap", "hitpoints", "inventory", "buttons", "premium"}));

    // One change of the options once the layout has settled.
    m_pTimers->advance(PanelsSettleMilliseconds - 1);
    EXPECT_EQ(OrderChanged.size(), 0);
    m_pTimers->advance(1);
    EXPECT_EQ(OrderChanged.size(), 1);
    EXPECT_EQ(options()->getPanelsOrder(), (std::vector<qint32>{0, 2, 1, 3}));
    EXPECT_EQ(shownOrder(), Dragged);

    // Written into the character's file under its stored names.
    m_pSession->getCharacterConfigurationManager()->saveCharacterConfiguration();
    const QJsonArray Stored =
        QJsonDocument::fromJson(
            m_Installation.readFile(QStringLiteral("characterdata/%1/sidebars.json").arg(PanelsCharacterId)))
            .object()
            .value(QStringLiteral("sidebarPanelsMangerOptions"))
            .toObject()
            .value(QStringLiteral("panelsOrder"))
            .toArray();
    EXPECT_EQ(Stored.toVariantList(), (QVariantList{QStringLiteral("minimap"), QStringLiteral("hitpointManabar"),
                                                    QStringLiteral("inventoryStatus"), QStringLiteral("buttons")}));
}

TEST_F(SidebarPanelsManagerTest, WithoutASessionThePanelsKeepTheirOrder)
{
    m_pPanels->reorderPanelsFromOptions();
    m_pPanels->saveCurrentOpenPanels();
    EXPECT_EQ(m_pPanels->getPanel(0)->getPanelItemIdentifier(), 1);
    EXPECT_EQ(m_pPanels->getPanel(4)->getPanelItemIdentifier(), 5);
    EXPECT_EQ(m_pSidebars->getSidebar(0)->getNextPanelIdentifier(), 6);
}

TEST_F(SidebarPanelsManagerTest, SessionsAndGameActionsReachThePanelsInTheirOrders)
{
    login();
    m_pPanels->connectToGameSession(nullptr);
    m_pPanels->handleGameAction(std::make_shared<norva::input::TGameActionToggleWidget>(0, 255));
    EXPECT_EQ(*m_pLog,
              (QStringList{"minimap session", "inventory session", "hitpoints session", "premium session",
                           "buttons session", "minimap no session", "inventory no session", "hitpoints no session",
                           "premium no session", "buttons no session", "minimap action 70", "inventory action 70",
                           "premium action 70", "buttons action 70"}));
}

} // namespace
