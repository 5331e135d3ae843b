#include "cyclopedia/ui/map/cyclopediamapqmltypes.h"

#include "cyclopedia/ui/map/cyclopediamapdialogcontroller.h"
#include "cyclopedia/ui/map/cyclopediamapselectioninfo.h"
#include "qmlcomponents/minimap/minimaprendererqmltypes.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml/qqml.h>

namespace norva::cyclopedia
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

} // namespace norva::cyclopedia
