#include "contracts/qmldata/inspectobjectqmldata.h"

#include "appearances/appearanceinstance.h"
#include "appearances/customizableoutfitappearanceinstance.h"
#include "shared/colorpalette.h"
#include "shared/imageproviders.h"

using norva::contracts::TInspectObjectData;

namespace norva::contracts
{

namespace
{

// One row of the details table; the first row has no space above it.
const QString DetailRowTemplate =
    QStringLiteral("<tr>  <td width=\"150\" style=\"text-align:right; padding-right:%3px; padding-top:%4px\">%1:</td>  "
                   "<td style=\"padding-top:%4px\">%2</td></tr>");

const appearances::TCustomizableOutfitAppearanceInstance*
dressedOutfit(const std::shared_ptr<appearances::TAppearanceInstance>& pAppearance)
{
    return dynamic_cast<const appearances::TCustomizableOutfitAppearanceInstance*>(pAppearance.get());
}

} // namespace

TInspectObjectQMLData::TInspectObjectQMLData(int InventorySlot, QObject* pParent)
    : QObject(pParent)
    , m_InventorySlot(InventorySlot)
{
}

TInspectObjectQMLData::TInspectObjectQMLData(const TInspectObjectData& Data, QObject* pParent)
    : QObject(pParent)
    , m_ObjectName(Data.name)
    , m_ObjectInformation(buildObjectInformation(Data.details))
    , m_pAppearance(Data.pImage)
    , m_TextOnSprite(Data.countText)
    , m_InventorySlot(Data.inventorySlot)
    , m_ClipboardReadyText(buildClipboardText(Data.name, Data.details))
{
    for (const int IconId : Data.extraValues)
    {
        m_ImbuementIcons.append(::shared::imbuementIconImageSource(IconId));
    }
}

QString TInspectObjectQMLData::buildObjectInformation(const TInspectObjectData::Details& Details)
{
    QString Html = QStringLiteral("<table width=\"100%\">");
    bool FirstRow = true;
    for (const auto& [Label, Value] : Details)
    {
        // One pass over all four, so that a placeholder inside a server text stays as written.
        Html += DetailRowTemplate.arg(Label.toHtmlEscaped(), Value.toHtmlEscaped(), QString::number(5),
                                      QString::number(FirstRow ? 0 : 5));
        FirstRow = false;
    }
    Html += QStringLiteral("</table>");
    return Html;
}

QString TInspectObjectQMLData::buildClipboardText(const QString& Name, const TInspectObjectData::Details& Details)
{
    QString Text = qtTrId("inspect_inspecting").arg(Name) + QLatin1Char('\n');
    for (const auto& [Label, Value] : Details)
    {
        Text += QStringLiteral("%1: %2\n").arg(Label, Value);
    }
    return Text;
}

QString TInspectObjectQMLData::getBackgroundImageUrl() const
{
    return ::shared::inventorySlotImagePath(m_InventorySlot);
}

uint TInspectObjectQMLData::getAppearanceID() const
{
    return static_cast<uint>(qmlcomponents::TAppearanceInstanceInfoQmlType::getQmlTypeID(m_pAppearance));
}

uint TInspectObjectQMLData::getObjectCount() const
{
    return static_cast<uint>(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::getQmlCumulativeCount(m_pAppearance));
}

uint TInspectObjectQMLData::getObjectUpgradeTier() const
{
    return static_cast<uint>(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::getQmlUpgradeTier(m_pAppearance));
}

TInspectObjectQMLData::ELiquidType TInspectObjectQMLData::getLiquidType() const
{
    return qmlcomponents::TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(m_pAppearance);
}

TInspectObjectQMLData::EHookDirection TInspectObjectQMLData::getHookDirection() const
{
    return qmlcomponents::TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(m_pAppearance);
}

QColor TInspectObjectQMLData::getHeadColor() const
{
    const auto* pOutfit = dressedOutfit(m_pAppearance);
    return pOutfit ? ::shared::outfitColorFromIndex(pOutfit->getOutfitConfiguration().headColor) : QColor();
}

QColor TInspectObjectQMLData::getTorsoColor() const
{
    const auto* pOutfit = dressedOutfit(m_pAppearance);
    return pOutfit ? ::shared::outfitColorFromIndex(pOutfit->getOutfitConfiguration().torsoColor) : QColor();
}

QColor TInspectObjectQMLData::getLegsColor() const
{
    const auto* pOutfit = dressedOutfit(m_pAppearance);
    return pOutfit ? ::shared::outfitColorFromIndex(pOutfit->getOutfitConfiguration().legsColor) : QColor();
}

QColor TInspectObjectQMLData::getDetailColor() const
{
    const auto* pOutfit = dressedOutfit(m_pAppearance);
    return pOutfit ? ::shared::outfitColorFromIndex(pOutfit->getOutfitConfiguration().detailColor) : QColor();
}

bool TInspectObjectQMLData::getFirstAddOn() const
{
    const auto* pOutfit = dressedOutfit(m_pAppearance);
    return pOutfit && pOutfit->getOutfitConfiguration().firstAddon;
}

bool TInspectObjectQMLData::getSecondAddOn() const
{
    const auto* pOutfit = dressedOutfit(m_pAppearance);
    return pOutfit && pOutfit->getOutfitConfiguration().secondAddon;
}

} // namespace norva::contracts

#include "moc_inspectobjectqmldata.cpp"
