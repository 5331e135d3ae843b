#include "qmlcomponents/norvaobjectcreatorqmlservice.h"

#include "qmlcomponents/outfitcolorqmltypes.h"
#include "qmlcomponents/worldmapcoordinateqmltypes.h"

#include <QQmlEngine>

namespace norva::qmlcomponents
{

namespace
{

template <typename TObject>
TObject* handToJavaScript(TObject* pObject)
{
    QQmlEngine::setObjectOwnership(pObject, QQmlEngine::JavaScriptOwnership);
    return pObject;
}

} // namespace

TNorvaObjectCreatorQmlService::TNorvaObjectCreatorQmlService(QObject* pParent)
    : QObject(pParent)
{
}

TWorldMapSubfieldCoordinateQmlType* TNorvaObjectCreatorQmlService::worldMapSubfieldCoordinate(int X, int Y, int Z)
{
    return createWorldMapSubfieldCoordinateQmlType(worldmap::TWorldMapSubfieldCoordinate(X, Y, Z));
}

TWorldMapSubfieldCoordinateQmlType* TNorvaObjectCreatorQmlService::worldMapSubfieldCoordinate(int X, int Y)
{
    return worldMapSubfieldCoordinate(X, Y, 0);
}

TWorldMapSubfieldCoordinateQmlType* TNorvaObjectCreatorQmlService::worldMapSubfieldCoordinate(int X)
{
    return worldMapSubfieldCoordinate(X, 0, 0);
}

TWorldMapSubfieldCoordinateQmlType* TNorvaObjectCreatorQmlService::worldMapSubfieldCoordinate()
{
    return worldMapSubfieldCoordinate(0, 0, 0);
}

TWorldMapCoordinateQmlType* TNorvaObjectCreatorQmlService::worldMapCoordinate(int X, int Y, int Z)
{
    return createWorldMapCoordinateQmlType(worldmap::TWorldMapCoordinate(X, Y, Z));
}

TWorldMapCoordinateQmlType* TNorvaObjectCreatorQmlService::worldMapCoordinate(int X, int Y)
{
    return worldMapCoordinate(X, Y, 0);
}

TWorldMapCoordinateQmlType* TNorvaObjectCreatorQmlService::worldMapCoordinate(int X)
{
    return worldMapCoordinate(X, 0, 0);
}

TWorldMapCoordinateQmlType* TNorvaObjectCreatorQmlService::worldMapCoordinate()
{
    return worldMapCoordinate(0, 0, 0);
}

TOutfitColorQmlType* TNorvaObjectCreatorQmlService::createOutfitColor(int HeadIndex, int TorsoIndex, int LegsIndex,
                                                                      int DetailIndex)
{
    auto* pColor = new TOutfitColorQmlType();
    pColor->setHeadColorIndex(HeadIndex);
    pColor->setTorsoColorIndex(TorsoIndex);
    pColor->setLegsColorIndex(LegsIndex);
    pColor->setDetailColorIndex(DetailIndex);
    return handToJavaScript(pColor);
}

TOutfitColorQmlType* TNorvaObjectCreatorQmlService::createOutfitColor(int HeadIndex, int TorsoIndex, int LegsIndex)
{
    return createOutfitColor(HeadIndex, TorsoIndex, LegsIndex, 0);
}

TOutfitColorQmlType* TNorvaObjectCreatorQmlService::createOutfitColor(int HeadIndex, int TorsoIndex)
{
    return createOutfitColor(HeadIndex, TorsoIndex, 0, 0);
}

TOutfitColorQmlType* TNorvaObjectCreatorQmlService::createOutfitColor(int HeadIndex)
{
    return createOutfitColor(HeadIndex, 0, 0, 0);
}

TOutfitColorQmlType* TNorvaObjectCreatorQmlService::createOutfitColor()
{
    return createOutfitColor(0, 0, 0, 0);
}

TOutfitPresetQmlType* TNorvaObjectCreatorQmlService::outfitPreset()
{
    return handToJavaScript(new TOutfitPresetQmlType());
}

} // namespace norva::qmlcomponents

#include "moc_norvaobjectcreatorqmlservice.cpp"
