#include "gamewindow/analysers/analyserwidgetkinds.h"

#include "gamewindow/analysers/damageinputwidgetcontroller.h"
#include "gamewindow/analysers/impactwidgetcontroller.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"

namespace norva::gamewindow
{

void addAnalyserWidgetKinds(std::map<EWidgetType, TSidebarWidgetKind>& Kinds)
{
    // The damage input analyser (17).
    auto& DamageInput = Kinds[DAMAGE_INPUT_ANALYSER_WIDGET];
    DamageInput.create = [](const TSidebarWidgetCreationContext& Creation)
    { return std::make_unique<TDamageInputWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
    DamageInput.connectToManager = [](TSidebarWidgetControllerBase& Widget, TSidebarWidgetsManager& Manager)
    {
        QObject::connect(static_cast<TDamageInputWidgetController*>(&Widget),
                         &TDamageInputWidgetController::publishGameAction, &Manager,
                         &TSidebarWidgetsManager::publishGameAction);
    };

    // The impact analyser (16): gauges and graphs need premium status.
    auto& Impact = Kinds[IMPACT_ANALYSER_WIDGET];
    Impact.create = [](const TSidebarWidgetCreationContext& Creation)
    { return std::make_unique<TImpactWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
    Impact.connectToManager = [](TSidebarWidgetControllerBase& Widget, TSidebarWidgetsManager& Manager)
    {
        QObject::connect(static_cast<TImpactWidgetController*>(&Widget), &TImpactWidgetController::publishGameAction,
                         &Manager, &TSidebarWidgetsManager::publishGameAction);
    };
    Impact.setPremiumTimeStorage = [](TSidebarWidgetControllerBase& Widget, const auto& pStorage)
    { static_cast<TImpactWidgetController&>(Widget).setPremiumTimeStorage(pStorage); };
}

} // namespace norva::gamewindow
