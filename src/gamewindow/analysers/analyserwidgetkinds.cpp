#include "gamewindow/analysers/analyserwidgetkinds.h"

#include "gamewindow/analysers/analyticsselectorwidgetcontroller.h"
#include "gamewindow/analysers/progresswidgetcontroller.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"

namespace norva::gamewindow
{

void addAnalyserWidgetKinds(std::map<EWidgetType, TSidebarWidgetKind>& Kinds)
{
    // The analytics selector: its buttons' game actions go through the manager, and its open
    // flags start from the analysers open now and follow the manager's announcements.
    {
        auto& Kind = Kinds[ANALYTICS_SELECTOR_WIDGET];
        Kind.create = [](const TSidebarWidgetCreationContext& Creation)
        { return std::make_unique<TAnalyticsSelectorWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
        Kind.connectToManager = [](TSidebarWidgetControllerBase& Widget, TSidebarWidgetsManager& Manager)
        {
            auto& Selector = static_cast<TAnalyticsSelectorWidgetController&>(Widget);
            QObject::connect(&Selector, &TAnalyticsSelectorWidgetController::publishGameAction, &Manager,
                             &TSidebarWidgetsManager::publishGameAction);
            QObject::connect(&Manager, &TSidebarWidgetsManager::widgetVisible, &Selector,
                             &TAnalyticsSelectorWidgetController::onWidgetVisible);
            QObject::connect(&Manager, &TSidebarWidgetsManager::widgetHidden, &Selector,
                             &TAnalyticsSelectorWidgetController::onWidgetHidden);
            for (const EWidgetType Type :
                 {LOOT_TRACKER_WIDGET, LOOT_ANALYSER_WIDGET, WASTE_ANALYSER_WIDGET, IMPACT_ANALYSER_WIDGET,
                  DAMAGE_INPUT_ANALYSER_WIDGET, PROGRESS_ANALYSER_WIDGET, HUNTING_SESSION_ANALYSER_WIDGET,
                  PARTY_HUNT_ANALYSER_WIDGET})
            {
                if (Manager.getWidget(Type))
                {
                    Selector.onWidgetVisible(Type);
                }
            }
        };
        Kind.setPremiumTimeStorage = [](TSidebarWidgetControllerBase& Widget, const auto& pStorage)
        { static_cast<TAnalyticsSelectorWidgetController&>(Widget).setPremiumTimeStorage(pStorage); };
    }

    // The progress analyser: its store prompts go through the manager; gauge and graph follow
    // the premium status.
    {
        auto& Kind = Kinds[PROGRESS_ANALYSER_WIDGET];
        Kind.create = [](const TSidebarWidgetCreationContext& Creation)
        { return std::make_unique<TProgressWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
        Kind.connectToManager = [](TSidebarWidgetControllerBase& Widget, TSidebarWidgetsManager& Manager)
        {
            QObject::connect(static_cast<TProgressWidgetController*>(&Widget),
                             &TProgressWidgetController::publishGameAction, &Manager,
                             &TSidebarWidgetsManager::publishGameAction);
        };
        Kind.setPremiumTimeStorage = [](TSidebarWidgetControllerBase& Widget, const auto& pStorage)
        { static_cast<TProgressWidgetController&>(Widget).setPremiumTimeStorage(pStorage); };
    }
}

} // namespace norva::gamewindow
