#include "qmlcomponents/registration/qmltyperegistration.h"

#include "game/player/skillswidgetentrydata.h"
#include "minimap/ui/minimapqmltypes.h"
#include "qmlcomponents/abstractitemmodelhelper.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/lenshelp/lenshelpqmltypes.h"
#include "qmlcomponents/mapqmltypes.h"
#include "qmlcomponents/minimap/minimaprendererqmltypes.h"
#include "qmlcomponents/norvaenumsqmltype.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "qmlcomponents/qmltypesmodule.h"
#include "renderer/softwarescenegraph.h"
#include "worldmap/hud/creaturehudqmltypes.h"
#include "worldmap/overlays/worldmapoverlayqmltypes.h"
#include "worldmap/quickitem/worldmapqmltypes.h"

#include <QQmlEngine>
#include <QQmlPropertyMap>

namespace norva::qmlcomponents
{

namespace
{

template <typename T>
void registerCreatable(const char* QmlName)
{
    qmlRegisterType<T>(QmlTypesModuleUri, QmlTypesModuleMajorVersion, QmlTypesModuleMinorVersion, QmlName);
}

template <typename T>
void registerUncreatable(const char* QmlName, const char* Reason)
{
    qmlRegisterUncreatableType<T>(QmlTypesModuleUri, QmlTypesModuleMajorVersion, QmlTypesModuleMinorVersion, QmlName,
                                  QString::fromLatin1(Reason));
}

template <typename T>
void registerSingleton(const char* QmlName, QObject* (*Provider)(QQmlEngine*, QJSEngine*))
{
    qmlRegisterSingletonType<T>(QmlTypesModuleUri, QmlTypesModuleMajorVersion, QmlTypesModuleMinorVersion, QmlName,
                                Provider);
}

QObject* createAbstractItemModelHelper(QQmlEngine*, QJSEngine*)
{
    return new TAbstractItemModelHelper();
}

// The renderer is fixed before the QML engine exists: the software renderer is the one that runs
// Qt Quick's software scene-graph backend, which the start-up step selects for it and for nothing
// else.
QObject* createGlobalConstants(QQmlEngine*, QJSEngine*)
{
    auto* pConstants = new QQmlPropertyMap();
    pConstants->insert(QStringLiteral("isSoftwareRenderer"), norva::renderer::isSoftwareSceneGraph());
    return pConstants;
}

} // namespace

void registerQmlTypes()
{
    registerCreatable<norva::game::TSkillsWidgetEntryData>("SkillsWidgetEntryData");

    // "LightMap", "WorldMap" and "RenderDriver".
    norva::worldmap::registerWorldMapQmlTypes();
    // The numerical-effect and speech-bubble overlays over the map.
    norva::worldmap::registerWorldMapOverlayQmlTypes();
    // The creature head-up displays over the map.
    norva::worldmap::registerCreatureHUDQmlTypes();

    registerNorvaEnumsQmlType();

    // The appearance descriptions, the outfit colour and preset, the appearance renderers and the
    // "NorvaObjects" singleton.
    registerAppearanceRendererQmlTypes();

    // The map coordinates and cameras, the tutorial marker and target-selection items, and the
    // minimap renderer.
    registerMapQmlTypes();
    registerMinimapRendererQmlTypes();
    norva::minimap::registerMinimapQmlTypes();

    // The tooltips, the text and clipboard helpers, the dynamically loaded image and lens help.
    registerQmlLibraryQmlTypes();
    registerLenshelpQmlTypes();

    registerSingleton<TAbstractItemModelHelper>("AbstractItemModelHelper", &createAbstractItemModelHelper);
    registerSingleton<QObject>("GlobalConstants", &createGlobalConstants);
}

} // namespace norva::qmlcomponents
