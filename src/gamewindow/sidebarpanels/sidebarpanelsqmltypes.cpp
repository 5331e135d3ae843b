#include "gamewindow/sidebarpanels/sidebarpanelsqmltypes.h"

#include "container/presentation/containerslotqmlinformation.h"
#include "contracts/sidebar/sidebarpanelcontrollerbase.h"
#include "gamewindow/sidebarpanels/buttonbarcontroller.h"
#include "gamewindow/sidebarpanels/buttonbarmodel.h"
#include "gamewindow/sidebarpanels/hitpointmanabarcontroller.h"
#include "gamewindow/sidebarpanels/playerinventoryandstatuscontroller.h"
#include "gamewindow/sidebarpanels/premiumpanelcontroller.h"
#include "gamewindow/sidebarpanels/stateqmlinfo.h"
#include "gamewindow/sidebarpanels/unjustifiedpointsdata.h"
#include "qmlcomponents/lenshelp/lenshelpqmltypes.h"
#include "qmlcomponents/mapqmltypes.h"

#include <QtQml/qqml.h>

namespace norva::gamewindow
{

using contracts::TSidebarPanelControllerBase;

void registerSidebarPanelsQmlTypes()
{
    static bool registered = false;
    if (registered)
    {
        return;
    }
    registered = true;
    // The inventory panel explains its capacity in lens help, and its slots take part in the
    // target selection.
    norva::qmlcomponents::registerLenshelpQmlTypes();
    qmlcomponents::registerMapQmlTypes();
    constexpr const char* Uri = "Norva.SidebarPanels";
    const QString reason = QStringLiteral("made by the sidebar panels manager");
    qmlRegisterUncreatableType<TSidebarPanelControllerBase>(Uri, 1, 0, "SidebarPanelController", reason);
    qmlRegisterUncreatableType<TButtonBarController>(Uri, 1, 0, "ButtonBarController", reason);
    qmlRegisterUncreatableType<TButtonBarModel>(Uri, 1, 0, "ButtonBarModel", reason);
    qmlRegisterUncreatableType<THitpointManabarController>(Uri, 1, 0, "HitpointManabarController", reason);
    qmlRegisterUncreatableType<TPlayerInventoryAndStatusController>(Uri, 1, 0, "PlayerInventoryAndStatusController",
                                                                    reason);
    qmlRegisterUncreatableType<norva::container::TContainerSlotQmlInformation>(Uri, 1, 0, "ContainerSlotQmlInformation",
                                                                               reason);
    qmlRegisterUncreatableType<TPremiumPanelController>(Uri, 1, 0, "PremiumPanelController", reason);
    qmlRegisterUncreatableType<TStateQMLInfo>(Uri, 1, 0, "StateQMLInfo",
                                              QStringLiteral("made by the player-state icon list"));
    qmlRegisterUncreatableType<TUnjustifiedPointsData>(Uri, 1, 0, "UnjustifiedPointsData",
                                                       QStringLiteral("made by the unjustified points widget"));
}

} // namespace norva::gamewindow
