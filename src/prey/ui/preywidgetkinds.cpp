#include "prey/ui/preywidgetkinds.h"

#include "gamewindow/sidebar/sidebarwidgetsmanager.h"
#include "prey/ui/preywidgetcontroller.h"

namespace norva::prey
{

using gamewindow::EWidgetType;
using gamewindow::PREY_WIDGET;
using gamewindow::TSidebarWidgetControllerBase;
using gamewindow::TSidebarWidgetCreationContext;
using gamewindow::TSidebarWidgetKind;
using gamewindow::TSidebarWidgetsManager;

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

} // namespace norva::prey
