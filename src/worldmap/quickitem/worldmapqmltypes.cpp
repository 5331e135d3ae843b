#include "worldmap/quickitem/worldmapqmltypes.h"

#include "qmlcomponents/qmltypesmodule.h"
#include "qmlcomponents/scenegraphdrawcommandsrendererquickitem.h"
#include "worldmap/lightmapitem/lightmappainteditem.h"
#include "worldmap/quickitem/worldmapquickitem.h"

#include <QtQml/qqml.h>

namespace norva::worldmap
{

namespace
{

template <typename TItem>
void registerItem(const char* QmlName)
{
    qmlRegisterType<TItem>(qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
                           qmlcomponents::QmlTypesModuleMinorVersion, QmlName);
}

} // namespace

void registerWorldMapQmlTypes()
{
    static const bool Registered = []
    {
        registerItem<TLightmapPaintedItem>("LightMap");
        registerItem<TWorldMapQuickItem>("WorldMap");
        registerItem<qmlcomponents::TRenderDriver>("RenderDriver");
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::worldmap
