#include "minimap/ui/minimapqmltypes.h"

#include "minimap/ui/minimapmarkerqmlrenderinfo.h"
#include "minimap/ui/minimapquickitem.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml/qqml.h>

namespace norva::minimap
{

void registerMinimapQmlTypes()
{
    static const bool Registered = []
    {
        using namespace norva::qmlcomponents;
        // A marker shows its text with the component library's tooltip.
        registerQmlLibraryQmlTypes();
        qmlRegisterType<TMinimapQuickItem>(QmlTypesModuleUri, QmlTypesModuleMajorVersion, QmlTypesModuleMinorVersion,
                                           "Minimap");
        qmlRegisterUncreatableType<TMinimapMarkerQmlRenderInfo>(
            QmlTypesModuleUri, QmlTypesModuleMajorVersion, QmlTypesModuleMinorVersion, "MinimapMarkerQmlRenderInfo",
            QStringLiteral("made by the minimap's marker overlay"));
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::minimap
