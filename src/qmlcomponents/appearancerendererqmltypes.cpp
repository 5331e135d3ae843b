#include "qmlcomponents/appearancerendererqmltypes.h"

#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "qmlcomponents/appearanceinstancerenderer.h"
#include "qmlcomponents/norvaobjectcreatorqmlservice.h"
#include "qmlcomponents/outfitcolorqmltypes.h"
#include "qmlcomponents/qmltypesmodule.h"
#include "qmlcomponents/singleobjectappearanceinstancerenderer.h"
#include "qmlcomponents/worldmapcoordinateqmltypes.h"

#include <QQmlEngine>

namespace norva::qmlcomponents
{

void registerAppearanceRendererQmlTypes()
{
    const char* Uri = QmlTypesModuleUri;
    const int Major = QmlTypesModuleMajorVersion;
    const int Minor = QmlTypesModuleMinorVersion;
    qmlRegisterUncreatableType<TAppearanceInstanceInfoQmlType>(
        Uri, Major, Minor, "AppearanceInstance", QStringLiteral("can not instantiate AppearanceInstance in qml"));
    qmlRegisterType<TObjectAppearanceInstanceInfoQmlType>(Uri, Major, Minor, "ObjectAppearanceInstance");
    qmlRegisterType<TOutfitAppearanceInstanceQmlType>(Uri, Major, Minor, "OutfitAppearanceInstance");
    qmlRegisterType<TOutfitColorQmlType>(Uri, Major, Minor, "OutfitColor");
    qmlRegisterType<TOutfitPresetQmlType>(Uri, Major, Minor, "OutfitPreset");
    qmlRegisterType<TAppearanceInstanceRenderer>(Uri, Major, Minor, "AppearanceInstanceRenderer");
    qmlRegisterType<TSingleObjectAppearanceInstanceRenderer>(Uri, Major, Minor,
                                                             "SingleObjecAppearanceInstanceRenderer");
    // The coordinates "NorvaObjects" returns are known to QML as objects even where the map types
    // are not registered under their names.
    qRegisterMetaType<TWorldMapCoordinateQmlType*>();
    qRegisterMetaType<TWorldMapSubfieldCoordinateQmlType*>();
    qmlRegisterSingletonType<TNorvaObjectCreatorQmlService>(Uri, Major, Minor, "NorvaObjects",
                                                            [](QQmlEngine*, QJSEngine*) -> QObject*
                                                            { return new TNorvaObjectCreatorQmlService(); });
}

} // namespace norva::qmlcomponents
