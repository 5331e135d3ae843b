#pragma once

#include "store/storevisualisation.h"

#include <QColor>
#include <QObject>
#include <QString>

namespace norva::store
{

// How an offer or a bundle part is pictured, for QML. Only the gender to show changes.
class TQmlStoreVisualisation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(EQmlVisualisationType visualisationType READ getVisualisationType CONSTANT)
    Q_PROPERTY(QString imageIdentifier READ getImageIdentifier CONSTANT)
    Q_PROPERTY(int appearanceTypeID READ getAppearanceTypeID CONSTANT)
    Q_PROPERTY(QColor headColor READ getHeadColor CONSTANT)
    Q_PROPERTY(QColor torsoColor READ getTorsoColor CONSTANT)
    Q_PROPERTY(QColor legsColor READ getLegsColor CONSTANT)
    Q_PROPERTY(QColor detailColor READ getDetailColor CONSTANT)
    Q_PROPERTY(bool hasAddon1 READ hasAddon1 CONSTANT)
    Q_PROPERTY(bool hasAddon2 READ hasAddon2 CONSTANT)
    Q_PROPERTY(int femaleAppearanceTypeID READ getFemaleAppearanceTypeID CONSTANT)
    Q_PROPERTY(int maleAppearanceTypeID READ getMaleAppearanceTypeID CONSTANT)
    Q_PROPERTY(EQmlGender genderToShow READ getGenderToShow WRITE setGenderToShow NOTIFY genderToShowChanged)
    Q_PROPERTY(int appearanceTypeForGenderToShow READ getAppearanceTypeForGenderToShow NOTIFY genderToShowChanged)

public:
    enum EQmlVisualisationType
    {
        VISUALISATION_IMAGE_IDENTIFIER = 0,
        VISUALISATION_MOUNT = 1,
        VISUALISATION_OUTFIT = 2,
        VISUALISATION_OBJECT = 3,
        VISUALISATION_BOTH_GENDER_OUTFITS = 4,
    };
    Q_ENUM(EQmlVisualisationType)

    enum EQmlGender
    {
        MALE = 0,
        FEMALE = 1,
    };
    Q_ENUM(EQmlGender)

    // An empty visualisation, for QML that creates one itself.
    TQmlStoreVisualisation();
    explicit TQmlStoreVisualisation(const TStoreVisualisation& Visualisation, QObject* pParent = nullptr);

    EQmlVisualisationType getVisualisationType() const;
    QString getImageIdentifier() const { return m_Visualisation.imageIdentifier; }
    int getAppearanceTypeID() const { return m_Visualisation.appearanceTypeId; }
    QColor getHeadColor() const;
    QColor getTorsoColor() const;
    QColor getLegsColor() const;
    QColor getDetailColor() const;
    bool hasAddon1() const { return m_Visualisation.addon1; }
    bool hasAddon2() const { return m_Visualisation.addon2; }
    int getFemaleAppearanceTypeID() const { return m_Visualisation.femaleAppearanceTypeId; }
    int getMaleAppearanceTypeID() const { return m_Visualisation.maleAppearanceTypeId; }
    EQmlGender getGenderToShow() const;
    int getAppearanceTypeForGenderToShow() const;

public slots:
    void setGenderToShow(EQmlGender Gender);

signals:
    void genderToShowChanged();

private:
    TStoreVisualisation m_Visualisation;
};

} // namespace norva::store
