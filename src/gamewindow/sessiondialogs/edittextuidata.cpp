#include "gamewindow/sessiondialogs/edittextuidata.h"

#include "appearances/appearancetype.h"
#include "appearances/objectappearanceinstance.h"

namespace norva::gamewindow
{

using qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

TEditTextUIData::TEditTextUIData() = default;

TEditTextUIData::~TEditTextUIData() = default;

void TEditTextUIData::setValues(TValues Values)
{
    m_DialogCaption = std::move(Values.dialogCaption);
    m_EditDescription = std::move(Values.editDescription);
    m_EditText = std::move(Values.editText);
    m_MaximumEditTextLength = Values.maximumEditTextLength;
    m_TextIsEditable = Values.textIsEditable;
    m_pObject = std::move(Values.object);
    m_ShowPhishingWarning = Values.showPhishingWarning;
    m_ShowRecentlyTradedWarning = Values.showRecentlyTradedWarning;
    m_ShowReportButton = Values.showReportButton;
}

void TEditTextUIData::dropObject()
{
    m_pObject.reset();
}

uint TEditTextUIData::getObjectID() const
{
    return m_pObject ? m_pObject->getAppearanceType().getId() : 0;
}

uint TEditTextUIData::getObjectCount() const
{
    return static_cast<uint>(TObjectAppearanceInstanceInfoQmlType::getQmlCumulativeCount(m_pObject));
}

TObjectAppearanceInstanceInfoQmlType::ELiquidType TEditTextUIData::getLiquidType() const
{
    return TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(m_pObject);
}

TObjectAppearanceInstanceInfoQmlType::EHookDirection TEditTextUIData::getHookDirection() const
{
    return TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(m_pObject);
}

} // namespace norva::gamewindow

#include "moc_edittextuidata.cpp"
