#include "gamewindow/listmodels/sidebarmodelsqmltypes.h"

#include "gamewindow/formatting/objectcategories.h"
#include "gamewindow/listmodels/appearanceinstancelistmodel.h"
#include "gamewindow/listmodels/appearancetypelistmodel.h"
#include "gamewindow/listmodels/appearancetypelistmodelsortfilterproxy.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml>

namespace norva::gamewindow
{

namespace
{

template <typename T>
void registerUncreatable(const char* QmlName)
{
    qmlRegisterUncreatableType<T>(qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
                                  qmlcomponents::QmlTypesModuleMinorVersion, QmlName,
                                  QStringLiteral("%1 is created by the program").arg(QLatin1String(QmlName)));
}

} // namespace

void registerSidebarModelsQmlTypes()
{
    static const bool Registered = []
    {
        registerUncreatable<TAppearanceInstanceListModel>("AppearanceInstanceListModel");
        registerUncreatable<TAppearanceTypeListModel>("AppearanceTypeListModel");
        registerUncreatable<TAppearanceTypeListModelSortFilterProxy>("AppearanceTypeListModelSortFilterProxy");
        registerUncreatable<TQmlObjectCategory>("QmlObjectCategory");
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::gamewindow
