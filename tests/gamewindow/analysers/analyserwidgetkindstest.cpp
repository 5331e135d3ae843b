// The analysers' widget kinds as the sidebar widgets manager opens them: the controller of each
// type, the session and premium status it is handed, and its game actions leaving through the
// manager.
#include "analyserwidgettestsupport.h"

#include "game/premiumtimestorage.h"
#include "gamewindow/analysers/analyserwidgetkinds.h"
#include "gamewindow/analysers/damageinputwidgetcontroller.h"
#include "gamewindow/analysers/impactwidgetcontroller.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"
#include "input/actions/gameactionopenstore.h"

#include <memory>
#include <vector>

namespace
{

using AnalyserWidgetKindsTest = norva::test::TAnalyserWidgetFixture;

TEST_F(AnalyserWidgetKindsTest, TheManagerOpensTheImpactAndDamageInputWidgetsOnTheSession)
{
    QQuickItem Placeholder(m_Menu.window.contentItem());
    Placeholder.setHeight(600);
    auto pSidebars = std::make_shared<norva::gamewindow::TSidebarManager>(m_Menu.window.engine(), &Placeholder, nullptr,
                                                                          nullptr, nullptr);
    std::map<norva::contracts::EWidgetType, norva::contracts::TSidebarWidgetKind> Kinds;
    norva::gamewindow::addAnalyserWidgetKinds(Kinds);
    norva::gamewindow::TSidebarWidgetsManager Widgets(
        pSidebars, {m_Menu.window.contentItem(), m_Menu.window.engine(), nullptr, nullptr, nullptr, nullptr},
        std::move(Kinds));
    const auto pPremium = std::make_shared<norva::game::TPremiumTimeStorage>(m_Services.pClock);
    pPremium->setPremiumTime(true, 0);
    Widgets.setPremiumTimeStorage(pPremium);
    Widgets.connectToGameSession(m_pSession);
    // Recorded by a connection: a signal spy would keep the action's type as a QMetaType::Type,
    // which a program with many registered types exceeds.
    std::vector<std::shared_ptr<norva::input::IGameAction>> Published;
    QObject::connect(&Widgets, &norva::gamewindow::TSidebarWidgetsManager::publishGameAction,
                     [&Published](std::shared_ptr<norva::input::IGameAction> pAction)
                     { Published.push_back(pAction); });

    Widgets.onToggleImpactAnalyserWidget(0);
    auto* pImpact = dynamic_cast<norva::gamewindow::TImpactWidgetController*>(
        Widgets.getWidget(norva::contracts::IMPACT_ANALYSER_WIDGET));
    ASSERT_NE(pImpact, nullptr);
    EXPECT_TRUE(pImpact->hasPremium());
    EXPECT_TRUE(pImpact->isDpsGaugeVisible());

    // Without premium the store prompt reaches the manager.
    pPremium->setPremiumTime(false, 0);
    pImpact->setDesiredIsDpsGaugeVisible(true);
    ASSERT_EQ(Published.size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<norva::input::TGameActionOpenStore>(Published.front()), nullptr);

    Widgets.onToggleDamageInputAnalyserWidget(0);
    auto* pDamageInput = dynamic_cast<norva::gamewindow::TDamageInputWidgetController*>(
        Widgets.getWidget(norva::contracts::DAMAGE_INPUT_ANALYSER_WIDGET));
    ASSERT_NE(pDamageInput, nullptr);
    EXPECT_EQ(pDamageInput->getTotalDamageString(), QStringLiteral("0"));
    EXPECT_TRUE(pDamageInput->getShowDamageGraph());

    Widgets.connectToGameSession(nullptr);
    norva::test::TDialogTestWindow::settle();
}

} // namespace
