#pragma once

#include "worldmap/hudrender/creaturehuddata.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

namespace norva::worldmap
{

class TCreatureOtherIconModel;

// What one creature's HUD item binds to: the values of the last record, with a change signal
// only for what really changed, so that the item's bindings re-evaluate only for those.
class TCreatureHUDQmlRenderInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName NOTIFY nameChanged)
    Q_PROPERTY(double healthPercent READ getHealthPercent NOTIFY healthPercentChanged)
    Q_PROPERTY(double manaPercent READ getManaPercent NOTIFY manaPercentChanged)
    Q_PROPERTY(double manaShieldPercent READ getManaShieldPercent NOTIFY manaShieldPercentChanged)
    Q_PROPERTY(QColor healthColor READ getHealthColor NOTIFY healthColorChanged)
    Q_PROPERTY(bool showCreatureName READ getShowCreatureName NOTIFY showCreatureNameChanged)
    Q_PROPERTY(bool showHealthBar READ getShowHealthBar NOTIFY showHealthBarChanged)
    Q_PROPERTY(bool showManaBar READ getShowManaBar NOTIFY showManaBarChanged)
    Q_PROPERTY(bool showManaShieldBar READ getShowManaShieldBar NOTIFY showManaShieldBarChanged)
    Q_PROPERTY(bool showAsArc READ getShowAsArc NOTIFY showAsArcChanged)
    Q_PROPERTY(float scaleFactor READ getScaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(QStringList horizontalCreatureIcons READ getHorizontalCreatureIcons NOTIFY
                   horizontalCreatureIconsChanged)
    Q_PROPERTY(
        QStringList verticalCreatureIcons READ getVerticalCreatureIcons NOTIFY verticalCreatureIconsChanged)
    Q_PROPERTY(QObject* creatureOtherIcons READ getCreatureOtherIcons CONSTANT)
    Q_PROPERTY(bool isFiendishMonster READ isFiendishMonster NOTIFY fiendishMonsterChanged)

public:
    explicit TCreatureHUDQmlRenderInfo(QObject* pParent = nullptr);
    ~TCreatureHUDQmlRenderInfo() override;

    // Stores the record and announces what differs from the one before.
    virtual void updateFromRecord(const TCreatureHUDData& Record);
    const TCreatureHUDData& getRecord() const { return m_Record; }

    QString getName() const;
    double getHealthPercent() const;
    double getManaPercent() const;
    double getManaShieldPercent() const;
    // Grey under a drawn higher floor, else the colour of the health left (full health while the
    // bar is hidden); darkened by the brightness.
    QColor getHealthColor() const;
    bool getShowCreatureName() const;
    bool getShowHealthBar() const;
    bool getShowManaBar() const;
    bool getShowManaShieldBar() const;
    bool getShowAsArc() const;
    float getScaleFactor() const;
    // The NPC speech image alone, or the party, player-killer and summon images.
    QStringList getHorizontalCreatureIcons() const;
    // The guild image.
    QStringList getVerticalCreatureIcons() const;
    QObject* getCreatureOtherIcons() const;
    TCreatureOtherIconModel* getOtherIconModel() const { return m_pOtherIcons; }
    // A creature icon 5 among the extra icons.
    bool isFiendishMonster() const;

signals:
    void nameChanged();
    void healthPercentChanged();
    void manaPercentChanged();
    void manaShieldPercentChanged();
    void healthColorChanged();
    void showCreatureNameChanged();
    void showHealthBarChanged();
    void showManaBarChanged();
    void showManaShieldBarChanged();
    void horizontalCreatureIconsChanged();
    void verticalCreatureIconsChanged();
    void fiendishMonsterChanged();
    void showAsArcChanged();
    void scaleFactorChanged();

private:
    void rebuildOtherIcons();

    TCreatureHUDData m_Record;
    TCreatureOtherIconModel* m_pOtherIcons;
};

} // namespace norva::worldmap
