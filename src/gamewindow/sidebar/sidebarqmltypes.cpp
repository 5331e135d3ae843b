#include "gamewindow/sidebar/sidebarqmltypes.h"

#include "gamewindow/sidebar/sidebarcontroller.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "gamewindow/sidebar/sidebarwidgetcontrollerbase.h"
#include "qmlcomponents/uncreatableqmltype.h"

namespace norva::gamewindow
{

void registerSidebarQmlTypes()
{
    static const bool Registered = []
    {
        registerSidebarMetaTypes();
        qmlcomponents::registerUncreatableQmlType<TSidebarController>("SidebarController");
        qmlcomponents::registerUncreatableQmlType<TSidebarManager>("SidebarManager");
        qmlcomponents::registerUncreatableQmlType<TSidebarWidgetControllerBase>("SidebarWidgetControllerBase");
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::gamewindow
