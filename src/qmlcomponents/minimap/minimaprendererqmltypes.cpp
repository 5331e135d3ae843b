#include "qmlcomponents/minimap/minimaprendererqmltypes.h"

#include "qmlcomponents/minimap/minimaprendererquickitem.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml/qqml.h>

namespace norva::qmlcomponents
{

void registerMinimapRendererQmlTypes()
{
    static const bool Registered = []
    {
        qmlRegisterType<TMinimapRendererQuickItem>(QmlTypesModuleUri, QmlTypesModuleMajorVersion,
                                                   QmlTypesModuleMinorVersion, "MinimapRenderer");
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::qmlcomponents
