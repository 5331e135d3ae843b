#include "gamewindow/analysers/analyticsselectorwidgetcontroller.h"

#include "input/actions/premiumstoreaction.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "game/premiumtimestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactiontogglewidget.h"

#include <QQuickItem>
#include <QUrl>

namespace norva::gamewindow
{

using contracts::EWidgetType;
using contracts::TSidebarWidgetControllerBase;
using contracts::DAMAGE_INPUT_ANALYSER_WIDGET;
using contracts::HUNTING_SESSION_ANALYSER_WIDGET;
using contracts::IMPACT_ANALYSER_WIDGET;
using contracts::LOOT_ANALYSER_WIDGET;
using contracts::LOOT_TRACKER_WIDGET;
using contracts::PARTY_HUNT_ANALYSER_WIDGET;
using contracts::PROGRESS_ANALYSER_WIDGET;
using contracts::WASTE_ANALYSER_WIDGET;

TAnalyticsSelectorWidgetController::TAnalyticsSelectorWidgetController(QQuickItem* pGameWindowQuickItem,
                                                                       QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlUrl)), pGameWindowQuickItem, pQmlEngine)
    , m_Visible{{LOOT_TRACKER_WIDGET, false},
                {LOOT_ANALYSER_WIDGET, false},
                {WASTE_ANALYSER_WIDGET, false},
                {IMPACT_ANALYSER_WIDGET, false},
                {DAMAGE_INPUT_ANALYSER_WIDGET, false},
                {PROGRESS_ANALYSER_WIDGET, false},
                {HUNTING_SESSION_ANALYSER_WIDGET, false},
                {PARTY_HUNT_ANALYSER_WIDGET, false}}
{
    if (QQuickItem* pItem = getWidgetItem())
    {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TAnalyticsSelectorWidgetController::~TAnalyticsSelectorWidgetController()
{
    m_SessionConnections.disconnectAll();
}

void TAnalyticsSelectorWidgetController::connectToGameSession(
    const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = pGameSession;
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
    {
        m_pSidebarOptions = pConfiguration->getSidebarOptions();
    }
    if (m_pSidebarOptions)
    {
        m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                         &norva::config::TSidebarOptions::analyticsSelectorWidgetOptionsChanged, this,
                                         &TAnalyticsSelectorWidgetController::onWidgetOptionsChanged));
    }
    onWidgetOptionsChanged();
}

void TAnalyticsSelectorWidgetController::setPremiumTimeStorage(
    const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage)
{
    m_PremiumTime.follow(pPremiumTimeStorage, this, [this] { emit premiumTimeChanged(); });
}

bool TAnalyticsSelectorWidgetController::isPremium() const
{
    return m_PremiumTime.storage() && m_PremiumTime.storage()->hasPremium();
}

bool TAnalyticsSelectorWidgetController::isWidgetVisible(EWidgetType WidgetType) const
{
    const auto Found = m_Visible.find(WidgetType);
    return Found != m_Visible.end() && Found->second;
}

void TAnalyticsSelectorWidgetController::setWidgetVisible(EWidgetType WidgetType, bool Visible)
{
    const auto Found = m_Visible.find(WidgetType);
    if (Found != m_Visible.end())
    {
        Found->second = Visible;
    }
    emit widgetVisibilityChanged();
}

void TAnalyticsSelectorWidgetController::onWidgetVisible(EWidgetType WidgetType)
{
    setWidgetVisible(WidgetType, true);
}

void TAnalyticsSelectorWidgetController::onWidgetHidden(EWidgetType WidgetType)
{
    setWidgetVisible(WidgetType, false);
}

void TAnalyticsSelectorWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    norva::config::TWidgetOptions Options;
    Options.contentHeight = 0;
    Options.contentMaximized = isMaximized();
    m_pSidebarOptions->setAnalyticsSelectorWidgetOptions(Options);
}

void TAnalyticsSelectorWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    setMaximized(m_pSidebarOptions->getAnalyticsSelectorWidgetOptions().contentMaximized);
}

void TAnalyticsSelectorWidgetController::publishToggle(EWidgetType WidgetType)
{
    emit publishGameAction(
        std::make_shared<norva::input::TGameActionToggleWidget>(static_cast<int32_t>(WidgetType), AnySidebar));
}

void TAnalyticsSelectorWidgetController::lootTrackerButtonClicked()
{
    publishToggle(LOOT_TRACKER_WIDGET);
}

void TAnalyticsSelectorWidgetController::lootAnalyserButtonClicked()
{
    publishToggle(LOOT_ANALYSER_WIDGET);
}

void TAnalyticsSelectorWidgetController::wasteAnalyserButtonClicked()
{
    publishToggle(WASTE_ANALYSER_WIDGET);
}

void TAnalyticsSelectorWidgetController::impactAnalyserButtonClicked()
{
    publishToggle(IMPACT_ANALYSER_WIDGET);
}

void TAnalyticsSelectorWidgetController::damageInputAnalyserButtonClicked()
{
    publishToggle(DAMAGE_INPUT_ANALYSER_WIDGET);
}

void TAnalyticsSelectorWidgetController::huntingSessionAnalyserButtonClicked()
{
    if (isPremium())
    {
        publishToggle(HUNTING_SESSION_ANALYSER_WIDGET);
    }
    else
    {
        emit publishGameAction(input::makeOpenPremiumStoreGameAction());
    }
}

void TAnalyticsSelectorWidgetController::progressAnalyserButtonClicked()
{
    publishToggle(PROGRESS_ANALYSER_WIDGET);
}

void TAnalyticsSelectorWidgetController::partyHuntAnalyserButtonClicked()
{
    publishToggle(PARTY_HUNT_ANALYSER_WIDGET);
}

} // namespace norva::gamewindow

#include "moc_analyticsselectorwidgetcontroller.cpp"
