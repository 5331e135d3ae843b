#include "gamewindow/listmodels/sidebarmodelsqmltypes.h"

#include "appearances/ui/objectcategories.h"
#include "contracts/listmodels/appearanceinstancelistmodel.h"
#include "contracts/listmodels/appearancetypelistmodel.h"
#include "contracts/listmodels/appearancetypelistmodelsortfilterproxy.h"
#include "qmlcomponents/uncreatableqmltype.h"

using norva::appearances::TQmlObjectCategory;
using norva::contracts::TAppearanceInstanceListModel;
using norva::contracts::TAppearanceTypeListModel;
using norva::contracts::TAppearanceTypeListModelSortFilterProxy;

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
