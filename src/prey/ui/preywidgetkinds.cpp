#include "prey/ui/preywidgetkinds.h"

#include "contracts/sidebar/isidebarwidgets.h"
#include "prey/ui/preywidgetcontroller.h"

namespace norva::prey
{

using contracts::EWidgetType;
using contracts::PREY_WIDGET;
using contracts::TSidebarWidgetControllerBase;
using contracts::TSidebarWidgetCreationContext;
using contracts::TSidebarWidgetKind;
using contracts::ISidebarWidgets;

void addPreyWidgetKinds(std::map<EWidgetType, TSidebarWidgetKind>& Kinds)
{
    auto& Kind = Kinds[PREY_WIDGET];
    Kind.create = [](const TSidebarWidgetCreationContext& Creation)
    { return std::make_unique<TPreyWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
    Kind.connectToManager = [](TSidebarWidgetControllerBase& Widget, ISidebarWidgets& Manager)
    {
        QObject::connect(static_cast<TPreyWidgetController*>(&Widget), &TPreyWidgetController::publishGameAction,
                         &Manager, &ISidebarWidgets::publishGameAction);
    };
}

} // namespace norva::prey
