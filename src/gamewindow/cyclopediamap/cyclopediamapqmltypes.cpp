#include "gamewindow/cyclopediamap/cyclopediamapqmltypes.h"

#include "gamewindow/cyclopediamap/cyclopediamapdialogcontroller.h"
#include "gamewindow/cyclopediamap/cyclopediamapselectioninfo.h"
#include "qmlcomponents/minimap/minimaprendererqmltypes.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml>

namespace norva::gamewindow
{

namespace
{

template <typename TType>
void registerCyclopediaMapType(const char* QmlName)
{
    qmlRegisterUncreatableType<TType>(qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
                                      qmlcomponents::QmlTypesModuleMinorVersion, QmlName,
                                      QStringLiteral("%1 is made by the program").arg(QLatin1String(QmlName)));
}

} // namespace

void registerCyclopediaMapQmlTypes()
{
    static const bool Registered = []
    {
        norva::qmlcomponents::registerMinimapRendererQmlTypes();
        registerCyclopediaMapType<TCyclopediaMapDialogController>("CyclopediaMapDialogController");
        registerCyclopediaMapType<ICyclopediaMapSelectionInfo>("CyclopediaMapSelectionInfo");
        registerCyclopediaMapType<TCyclopediaMapSelectionInfoArea>("CyclopediaMapSelectionInfoArea");
        registerCyclopediaMapType<TCyclopediaMapSelectionInfoSubArea>("CyclopediaMapSelectionInfoSubArea");
        registerCyclopediaMapType<TCyclopediaMapSelectionInfoPassage>("CyclopediaMapSelectionInfoPassage");
        registerCyclopediaMapType<TCyclopediaCreatureOccurrencesInfo>("CyclopediaCreatureOccurrencesInfo");
        registerCyclopediaMapType<TCyclopediaCreatureInfo>("CyclopediaCreatureInfo");
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::gamewindow
