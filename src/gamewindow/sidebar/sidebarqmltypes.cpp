#include "gamewindow/sidebar/sidebarqmltypes.h"

#include "gamewindow/sidebar/sidebarcontroller.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "gamewindow/sidebar/sidebarwidgetcontrollerbase.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml>

namespace norva::gamewindow
{

namespace
{

template <typename TType>
void registerUncreatable(const char* QmlName)
{
    qmlRegisterUncreatableType<TType>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, QmlName,
        QStringLiteral("%1 is created by the program and handed to its QML").arg(QLatin1String(QmlName)));
}

} // namespace

void registerSidebarQmlTypes()
{
    static const bool Registered = []
    {
        registerSidebarMetaTypes();
        registerUncreatable<TSidebarController>("SidebarController");
        registerUncreatable<TSidebarManager>("SidebarManager");
        registerUncreatable<TSidebarWidgetControllerBase>("SidebarWidgetControllerBase");
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::gamewindow
