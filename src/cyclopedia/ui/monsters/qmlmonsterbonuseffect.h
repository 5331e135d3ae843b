#pragma once

#include "cyclopedia/monsterbonuseffect.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <memory>

namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::cyclopedia
{

// One monster bonus effect as the bonus effects tab lists it: its cost (the unlock cost in bonus
// points while locked, the removal cost in gold once unlocked), whether the player can pay it, and
// the outfit of the race it is assigned to. Built once; only the cost flag may be re-announced.
class TQmlMonsterBonusEffect : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ getId CONSTANT)
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QString description READ getDescription CONSTANT)
    Q_PROPERTY(QString imageSource READ getImageSource CONSTANT)
    Q_PROPERTY(QString resourceCostString READ getResourceCostString CONSTANT)
    Q_PROPERTY(bool notEnoughResource READ isNotEnoughResource NOTIFY qmlNotEnoughResourceChanged)
    Q_PROPERTY(bool unlocked READ isUnlocked CONSTANT)
    Q_PROPERTY(bool assigned READ isAssigned CONSTANT)
    Q_PROPERTY(int assignedMonsterRaceID READ getAssignedMonsterRaceID CONSTANT)
    Q_PROPERTY(bool hasAppearanceInstance READ hasAppearanceInstance CONSTANT)
    Q_PROPERTY(uint creatureOutfitId READ getCreatureOutfitId CONSTANT)
    Q_PROPERTY(QColor creatureHeadColor READ getCreatureHeadColor CONSTANT)
    Q_PROPERTY(QColor creatureTorsoColor READ getCreatureTorsoColor CONSTANT)
    Q_PROPERTY(QColor creatureLegsColor READ getCreatureLegsColor CONSTANT)
    Q_PROPERTY(QColor creatureDetailColor READ getCreatureDetailColor CONSTANT)
    Q_PROPERTY(bool creatureFirstAddOn READ getCreatureFirstAddOn CONSTANT)
    Q_PROPERTY(bool creatureSecondAddOn READ getCreatureSecondAddOn CONSTANT)

public:
    TQmlMonsterBonusEffect(const norva::cyclopedia::TMonsterBonusEffect& Effect,
                           std::shared_ptr<norva::appearances::TAppearanceInstance> pAssignedRaceAppearance,
                           std::int32_t BonusPoints, std::uint64_t GoldBalance);
    ~TQmlMonsterBonusEffect() override;

    const norva::cyclopedia::TMonsterBonusEffect& getEffect() const { return m_Effect; }
    int getId() const { return m_Effect.id; }
    const QString& getName() const { return m_Effect.name; }
    const QString& getDescription() const { return m_Effect.description; }
    QString getImageSource() const;
    QString getResourceCostString() const;
    bool isNotEnoughResource() const;
    bool isUnlocked() const { return m_Effect.isUnlocked; }
    bool isAssigned() const { return m_Effect.assignedRaceId != 0; }
    int getAssignedMonsterRaceID() const { return m_Effect.assignedRaceId; }
    bool hasAppearanceInstance() const { return m_pAppearance != nullptr; }
    uint getCreatureOutfitId() const;
    QColor getCreatureHeadColor() const;
    QColor getCreatureTorsoColor() const;
    QColor getCreatureLegsColor() const;
    QColor getCreatureDetailColor() const;
    bool getCreatureFirstAddOn() const;
    bool getCreatureSecondAddOn() const;

signals:
    void qmlNotEnoughResourceChanged();

private:
    norva::cyclopedia::TMonsterBonusEffect m_Effect;
    std::shared_ptr<norva::appearances::TAppearanceInstance> m_pAppearance;
    bool m_NotEnoughBonusPoints;
    bool m_NotEnoughGold;
};

} // namespace norva::cyclopedia
