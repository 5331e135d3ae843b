#include "qmlcomponents/mapqmltypes.h"

#include "qmlcomponents/qmltypesmodule.h"
#include "qmlcomponents/targetselectionquickitem.h"
#include "qmlcomponents/tutorialmarkerquickitem.h"
#include "qmlcomponents/worldmapcameraqmltypes.h"
#include "qmlcomponents/worldmapcoordinateqmltypes.h"

#include <QtQml/qqml.h>

namespace norva::qmlcomponents
{

namespace
{

template <typename TType>
void registerCreatable(const char* QmlName)
{
    qmlRegisterType<TType>(QmlTypesModuleUri, QmlTypesModuleMajorVersion, QmlTypesModuleMinorVersion, QmlName);
}

} // namespace

void registerMapQmlTypes()
{
    static const bool Registered = []
    {
        registerCreatable<TTargetSelectionQuickItem>("NorvaTargetSelection");
        registerCreatable<TTutorialMarkerQuickItem>("NorvaTutorialMarker");
        registerCreatable<TWorldMapCoordinateQmlType>("WorldMapCoordinate");
        registerCreatable<TWorldMapSubfieldCoordinateQmlType>("WorldMapSubfieldCoordinate");
        qmlRegisterUncreatableType<TWorldMapCameraQmlType>(QmlTypesModuleUri, QmlTypesModuleMajorVersion,
                                                           QmlTypesModuleMinorVersion, "WorldMapCamera",
                                                           "can not instantiate WorldMapCamera in qml");
        registerCreatable<TWorldMapCameraViewportQmlType>("WorldMapCameraViewport");
        // Handed out by the viewport's volume only, never named in QML.
        qmlRegisterAnonymousType<TWorldMapCuboidQmlType>(QmlTypesModuleUri, QmlTypesModuleMajorVersion);
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::qmlcomponents
