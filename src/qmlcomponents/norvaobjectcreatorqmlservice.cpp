#include "qmlcomponents/norvaobjectcreatorqmlservice.h"

#include "qmlcomponents/outfitcolorqmltypes.h"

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
