// The analytics selector on its real QML: the toggles its buttons publish, the premium gate of the
// hunting session analyser, the open flags and the stored maximized state, and the selector
// opened through the sidebar widgets manager, whose open analysers it follows.
#include "analyserselectortestsupport.h"

#include "config/sidebaroptions.h"
#include "gamewindow/analysers/analyserwidgetkinds.h"
#include "gamewindow/analysers/analyticsselectorwidgetcontroller.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"

#include <QSignalSpy>
#include <QTest>

namespace
{

using norva::contracts::EWidgetType;
using norva::gamewindow::TAnalyticsSelectorWidgetController;

// What a published action asks for: "toggle <type> <sidebar>" or "store <parameters equal>".
std::string describeAction(const std::shared_ptr<norva::input::IGameAction>& pAction)
{
    if (const auto* pToggle = dynamic_cast<const norva::input::TGameActionToggleWidget*>(pAction.get()))
    {
        return "toggle " + std::to_string(pToggle->getWidgetType()) + " " + std::to_string(pToggle->getSidebarID());
    }
    if (const auto* pStore = dynamic_cast<const norva::input::TGameActionOpenStore*>(pAction.get()))
    {
        return pStore->getParameters() == norva::test::analyserPremiumStoreParameters() ? "premium store"
                                                                                        : "other store";
    }
    return "other";
}

class AnalyticsSelectorWidgetTest : public norva::test::TAnalyserSelectorFixture
{
protected:
    std::unique_ptr<TAnalyticsSelectorWidgetController> openSelector()
    {
        auto pSelector = std::make_unique<TAnalyticsSelectorWidgetController>(windowItem(), engine());
        pSelector->connectToGameSession(m_pSession);
        pSelector->setPremiumTimeStorage(m_pPremium);
        connect(*pSelector);
        return pSelector;
    }

    void connect(TAnalyticsSelectorWidgetController& Selector)
    {
        QObject::connect(&Selector, &TAnalyticsSelectorWidgetController::publishGameAction, &Selector,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         { m_Actions.push_back(describeAction(pAction)); });
    }

    // Clicks the named button of the QML in the window.
    void click(TAnalyticsSelectorWidgetController& Selector, const QString& Button)
    {
        QQuickItem* pButton = norva::test::findItem(Selector.getWidgetItem(), Button);
        ASSERT_NE(pButton, nullptr) << Button.toStdString();
        ASSERT_TRUE(pButton->isVisible());
        const QPointF Centre = pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2));
        QTest::mouseClick(m_Menu.window.window(), Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
    }

    std::vector<std::string> m_Actions;
};

TEST_F(AnalyticsSelectorWidgetTest, EveryButtonInTheWindowTogglesItsAnalyserAndOnlyPremiumTogglesTheHuntingSession)
{
    const auto pSelector = openSelector();
    pSelector->getWidgetItem()->setParentItem(windowItem());
    pSelector->getWidgetItem()->setPosition(QPointF(0, 0));
    pSelector->maximize();
    norva::test::TDialogTestWindow::settle();

    const struct
    {
        const char* Button;
        const char* Action;
    } Buttons[] = {
        {"lootTrackerButton", "toggle 12 255"},         {"lootAnalyserButton", "toggle 14 255"},
        {"wasteAnalyserButton", "toggle 15 255"},       {"impactAnalyserButton", "toggle 16 255"},
        {"damageInputAnalyserButton", "toggle 17 255"}, {"progressAnalyserButton", "toggle 13 255"},
        {"partyHuntAnalyserButton", "toggle 21 255"},
    };
    for (const auto& Case : Buttons)
    {
        m_Actions.clear();
        click(*pSelector, QString::fromLatin1(Case.Button));
        EXPECT_EQ(m_Actions, std::vector<std::string>{Case.Action}) << Case.Button;
    }

    m_Actions.clear();
    setPremium(false);
    click(*pSelector, QStringLiteral("huntingSessionAnalyserButton"));
    setPremium(true);
    EXPECT_TRUE(pSelector->isPremium());
    click(*pSelector, QStringLiteral("huntingSessionAnalyserButton"));
    EXPECT_EQ(m_Actions, (std::vector<std::string>{"premium store", "toggle 18 255"}));

    // Without a premium time storage there is no premium status either.
    QSignalSpy Premium(pSelector.get(), &TAnalyticsSelectorWidgetController::premiumTimeChanged);
    pSelector->setPremiumTimeStorage(nullptr);
    EXPECT_EQ(Premium.count(), 1);
    m_Actions.clear();
    pSelector->huntingSessionAnalyserButtonClicked();
    EXPECT_EQ(m_Actions, std::vector<std::string>{"premium store"});
    EXPECT_TRUE(m_Menu.window.qmlWarnings().isEmpty())
        << m_Menu.window.qmlWarnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(AnalyticsSelectorWidgetTest, FlagsFollowTheAnnouncementsOfAnalyserTypesOnly)
{
    const auto pSelector = openSelector();
    QSignalSpy Changed(pSelector.get(), &TAnalyticsSelectorWidgetController::widgetVisibilityChanged);
    pSelector->onWidgetVisible(norva::contracts::PROGRESS_ANALYSER_WIDGET);
    pSelector->onWidgetVisible(norva::contracts::PARTY_HUNT_ANALYSER_WIDGET);
    EXPECT_TRUE(pSelector->isProgressAnalyserVisible());
    EXPECT_TRUE(pSelector->isPartyHuntAnalyserVisible());
    EXPECT_FALSE(pSelector->isLootTrackerVisible());

    // A type outside the analysers still announces, and changes no flag.
    pSelector->onWidgetHidden(norva::contracts::SKILLS_WIDGET);
    pSelector->onWidgetHidden(norva::contracts::ANALYTICS_SELECTOR_WIDGET);
    EXPECT_EQ(Changed.count(), 4);
    EXPECT_TRUE(pSelector->isProgressAnalyserVisible());
    EXPECT_TRUE(pSelector->isPartyHuntAnalyserVisible());

    pSelector->onWidgetHidden(norva::contracts::PROGRESS_ANALYSER_WIDGET);
    EXPECT_FALSE(pSelector->isProgressAnalyserVisible());
    // The QML button of an open analyser reads its flag.
    norva::test::TDialogTestWindow::settle();
    QQuickItem* pPartyHunt =
        norva::test::findItem(pSelector->getWidgetItem(), QStringLiteral("partyHuntAnalyserButton"));
    QQuickItem* pProgress = norva::test::findItem(pSelector->getWidgetItem(), QStringLiteral("progressAnalyserButton"));
    ASSERT_NE(pPartyHunt, nullptr);
    ASSERT_NE(pProgress, nullptr);
    EXPECT_TRUE(pPartyHunt->property("isOpen").toBool());
    EXPECT_FALSE(pProgress->property("isOpen").toBool());
}

TEST_F(AnalyticsSelectorWidgetTest, TheMaximizedStateIsStoredWithTheCharacterAndNothingHappensWithoutASession)
{
    const auto pOptions = m_pSession->getCharacterConfigurationManager()->getSidebarOptions();
    {
        // Without a session neither saving nor applying touches the options.
        TAnalyticsSelectorWidgetController Selector(windowItem(), engine());
        Selector.connectToGameSession(nullptr);
        const norva::config::TWidgetOptions Before = pOptions->getAnalyticsSelectorWidgetOptions();
        Selector.minimize();
        Selector.saveWidgetOptions();
        EXPECT_EQ(pOptions->getAnalyticsSelectorWidgetOptions(), Before);
    }

    const auto pSelector = openSelector();
    pSelector->minimize();
    pSelector->saveWidgetOptions();
    EXPECT_EQ(pOptions->getAnalyticsSelectorWidgetOptions().contentMaximized, false);
    EXPECT_EQ(pOptions->getAnalyticsSelectorWidgetOptions().contentHeight, 0);

    // Stored options reach the widget.
    norva::config::TWidgetOptions Maximized;
    Maximized.contentMaximized = true;
    pOptions->setAnalyticsSelectorWidgetOptions(Maximized);
    EXPECT_TRUE(pSelector->isMaximized());
    // A new session's options apply at once.
    pSelector->connectToGameSession(m_pSession);
    EXPECT_TRUE(pSelector->isMaximized());
}

TEST_F(AnalyticsSelectorWidgetTest, TheManagerOpensTheSelectorWithTheOpenAnalysersAndKeepsItsFlagsUpToDate)
{
    std::map<EWidgetType, norva::contracts::TSidebarWidgetKind> Kinds;
    norva::gamewindow::addAnalyserWidgetKinds(Kinds);
    norva::contracts::TSidebarWidgetCreationContext Creation;
    Creation.pGameWindowItem = windowItem();
    Creation.pQmlEngine = engine();
    norva::gamewindow::TSidebarWidgetsManager Manager(nullptr, Creation, Kinds);
    Manager.connectToGameSession(m_pSession);
    Manager.setPremiumTimeStorage(m_pPremium);
    std::vector<std::string> Published;
    QObject::connect(&Manager, &norva::gamewindow::TSidebarWidgetsManager::publishGameAction, &Manager,
                     [&Published](std::shared_ptr<norva::input::IGameAction> pAction)
                     { Published.push_back(describeAction(pAction)); });

    const auto toggle = [&Manager](EWidgetType Type)
    { Manager.handleGameAction(std::make_shared<norva::input::TGameActionToggleWidget>(Type, 255)); };
    toggle(norva::contracts::PROGRESS_ANALYSER_WIDGET);
    toggle(norva::contracts::ANALYTICS_SELECTOR_WIDGET);
    auto* pSelector = qobject_cast<TAnalyticsSelectorWidgetController*>(
        Manager.getWidget(norva::contracts::ANALYTICS_SELECTOR_WIDGET));
    ASSERT_NE(pSelector, nullptr);
    EXPECT_TRUE(pSelector->isProgressAnalyserVisible()) << "opened before the selector";

    toggle(norva::contracts::PROGRESS_ANALYSER_WIDGET);
    EXPECT_FALSE(pSelector->isProgressAnalyserVisible());
    toggle(norva::contracts::PROGRESS_ANALYSER_WIDGET);
    EXPECT_TRUE(pSelector->isProgressAnalyserVisible());

    // The manager hands over the premium status and forwards the buttons' actions.
    setPremium(true);
    EXPECT_TRUE(pSelector->isPremium());
    pSelector->huntingSessionAnalyserButtonClicked();
    pSelector->impactAnalyserButtonClicked();
    EXPECT_EQ(Published, (std::vector<std::string>{"toggle 18 255", "toggle 16 255"}));
}

} // namespace
