#include "worldmap/overlays/worldmapoverlayqmltypes.h"

#include "qmlcomponents/qmltypesmodule.h"
#include "worldmap/overlays/numericaleffectoverlayquickitem.h"
#include "worldmap/overlays/speechbubbleovelayquickitem.h"

#include <QtQml/qqml.h>

namespace norva::worldmap
{

void registerWorldMapOverlayQmlTypes()
{
    static const bool Registered = []
    {
        qmlRegisterType<TNumericalEffectOverlayQuickItem>(
            qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
            qmlcomponents::QmlTypesModuleMinorVersion, "NumericalEffectOverlay");
        qmlRegisterType<TSpeechBubbleOvelayQuickItem>(qmlcomponents::QmlTypesModuleUri,
                                                      qmlcomponents::QmlTypesModuleMajorVersion,
                                                      qmlcomponents::QmlTypesModuleMinorVersion, "SpeechBubbleOvelay");
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::worldmap
