#include "gamewindow/prey/preywidgetkinds.h"

#include "gamewindow/prey/preywidgetcontroller.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"

namespace norva::gamewindow
{

void addPreyWidgetKinds(std::map<EWidgetType, TSidebarWidgetKind>& Kinds)
{
    auto& Kind = Kinds[PREY_WIDGET];
    Kind.create = [](const TSidebarWidgetCreationContext& Creation)
    { return std::make_unique<TPreyWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
    Kind.connectToManager = [](TSidebarWidgetControllerBase& Widget, TSidebarWidgetsManager& Manager)
    {
        QObject::connect(static_cast<TPreyWidgetController*>(&Widget), &TPreyWidgetController::publishGameAction,
                         &Manager, &TSidebarWidgetsManager::publishGameAction);
    };
}

} // namespace norva::gamewindow
