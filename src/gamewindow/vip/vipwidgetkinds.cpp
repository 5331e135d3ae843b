#include "gamewindow/vip/vipwidgetkinds.h"

#include "contracts/sidebar/isidebarwidgets.h"
#include "gamewindow/vip/vipwidgetcontroller.h"

namespace norva::gamewindow
{

using contracts::EWidgetType;
using contracts::ISidebarWidgets;
using contracts::TSidebarWidgetControllerBase;
using contracts::TSidebarWidgetCreationContext;
using contracts::TSidebarWidgetKind;
using contracts::VIP_WIDGET;

void addVipWidgetKinds(std::map<EWidgetType, TSidebarWidgetKind>& Kinds)
{
    auto& Kind = Kinds[VIP_WIDGET];
    Kind.create = [](const TSidebarWidgetCreationContext& Creation)
    {
        return std::make_unique<TVipWidgetController>(Creation.pMouseInputMapper, Creation.pGameWindowItem,
                                                      Creation.pQmlEngine);
    };
    Kind.connectToManager = [](TSidebarWidgetControllerBase& Widget, ISidebarWidgets& Manager)
    {
        QObject::connect(static_cast<TVipWidgetController*>(&Widget), &TVipWidgetController::publishGameAction,
                         &Manager, &ISidebarWidgets::publishGameAction);
    };
    Kind.handleGameAction =
        [](TSidebarWidgetControllerBase& Widget, const std::shared_ptr<norva::input::IGameAction>& pGameAction)
    { static_cast<TVipWidgetController*>(&Widget)->handleGameAction(pGameAction); };
}

} // namespace norva::gamewindow
