#include "gamewindow/sidebar/sidebarqmltypes.h"

#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "gamewindow/mousecursorcontroller.h"
#include "gamewindow/sidebar/sidebarcontroller.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "qmlcomponents/mapqmltypes.h"
#include "qmlcomponents/uncreatableqmltype.h"

namespace norva::gamewindow
{

using contracts::registerSidebarMetaTypes;
using contracts::TSidebarWidgetControllerBase;

void registerSidebarQmlTypes()
{
    static const bool Registered = []
    {
        registerSidebarMetaTypes();
        // Widget rows and slots take part in the target selection.
        qmlcomponents::registerMapQmlTypes();
        qmlcomponents::registerUncreatableQmlType<TSidebarController>("SidebarController");
        qmlcomponents::registerUncreatableQmlType<TSidebarManager>("SidebarManager");
        qmlcomponents::registerUncreatableQmlType<TSidebarWidgetControllerBase>("SidebarWidgetControllerBase");
        // A widget's resize edge asks the client's one mouse cursor for the resize arrows.
        TSidebarWidgetControllerBase::setResizeCursorHandler(
            [](bool Enabled)
            {
                if (const auto pCursor = TMouseCursorController::getSharedInstance())
                {
                    pCursor->setResizeVertical(Enabled);
                }
            });
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::gamewindow
