#include "gamewindow/listmodels/sidebarmodelsqmltypes.h"

#include "appearances/ui/objectcategories.h"
#include "gamewindow/listmodels/appearanceinstancelistmodel.h"
#include "gamewindow/listmodels/appearancetypelistmodel.h"
#include "gamewindow/listmodels/appearancetypelistmodelsortfilterproxy.h"
#include "qmlcomponents/uncreatableqmltype.h"

using norva::appearances::TQmlObjectCategory;

namespace norva::gamewindow
{

void registerSidebarModelsQmlTypes()
{
    static const bool Registered = []
    {
        qmlcomponents::registerUncreatableQmlType<TAppearanceInstanceListModel>("AppearanceInstanceListModel");
        qmlcomponents::registerUncreatableQmlType<TAppearanceTypeListModel>("AppearanceTypeListModel");
        qmlcomponents::registerUncreatableQmlType<TAppearanceTypeListModelSortFilterProxy>("AppearanceTypeListModelSortFilterProxy");
        qmlcomponents::registerUncreatableQmlType<TQmlObjectCategory>("QmlObjectCategory");
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::gamewindow
