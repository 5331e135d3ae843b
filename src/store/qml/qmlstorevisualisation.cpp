#include "store/qml/qmlstorevisualisation.h"

#include "shared/colorpalette.h"

namespace norva::store
{

TQmlStoreVisualisation::TQmlStoreVisualisation()
    : TQmlStoreVisualisation(TStoreVisualisation())
{
}

TQmlStoreVisualisation::TQmlStoreVisualisation(const TStoreVisualisation& Visualisation, QObject* pParent)
    : QObject(pParent)
    , m_Visualisation(Visualisation)
{
}

TQmlStoreVisualisation::EQmlVisualisationType TQmlStoreVisualisation::getVisualisationType() const
{
    const int Type = m_Visualisation.type;
    return Type >= VISUALISATION_IMAGE_IDENTIFIER && Type <= VISUALISATION_BOTH_GENDER_OUTFITS
               ? static_cast<EQmlVisualisationType>(Type)
               : VISUALISATION_IMAGE_IDENTIFIER;
}

QColor TQmlStoreVisualisation::getHeadColor() const
{
    return ::shared::outfitColorFromIndex(m_Visualisation.headColor);
}

QColor TQmlStoreVisualisation::getTorsoColor() const
{
    return ::shared::outfitColorFromIndex(m_Visualisation.torsoColor);
}

QColor TQmlStoreVisualisation::getLegsColor() const
{
    return ::shared::outfitColorFromIndex(m_Visualisation.legsColor);
}

QColor TQmlStoreVisualisation::getDetailColor() const
{
    return ::shared::outfitColorFromIndex(m_Visualisation.detailColor);
}

TQmlStoreVisualisation::EQmlGender TQmlStoreVisualisation::getGenderToShow() const
{
    return m_Visualisation.genderToShow == TStoreVisualisation::GenderMale ? MALE : FEMALE;
}

int TQmlStoreVisualisation::getAppearanceTypeForGenderToShow() const
{
    return m_Visualisation.genderToShow == TStoreVisualisation::GenderMale ? m_Visualisation.maleAppearanceTypeId
                                                                           : m_Visualisation.femaleAppearanceTypeId;
}

void TQmlStoreVisualisation::setGenderToShow(EQmlGender Gender)
{
    const int32_t Stored = Gender == FEMALE ? TStoreVisualisation::GenderFemale : TStoreVisualisation::GenderMale;
    if (Stored == m_Visualisation.genderToShow)
    {
        return;
    }
    m_Visualisation.genderToShow = Stored;
    emit genderToShowChanged();
}

} // namespace norva::store

#include "moc_qmlstorevisualisation.cpp"
