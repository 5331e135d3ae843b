#pragma once

#include "cyclopedia/monsterbonuseffect.h"
#include "cyclopedia/monsterrace.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>
#include <QStringList>

#include <vector>

namespace norva::cyclopedia
{

class TQmlLootOfRarity;

// One monster race as the bestiary shows it: a tile of a race list or the page of a single race
// with its loot groups, element bars, combat figures and bonus effect. Built once from a copy of
// the storage's record; only the flag of whether the player can pay to remove the assigned effect
// changes afterwards. Owns its loot groups and element bars.
class TQmlMonsterRace : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint raceID READ getRaceID CONSTANT)
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(bool hasAppearanceInstance READ hasAppearanceInstance CONSTANT)
    Q_PROPERTY(bool graphicEffectsSupported READ areGraphicEffectsSupported CONSTANT)
    Q_PROPERTY(QString unlockState READ getUnlockState CONSTANT)
    Q_PROPERTY(bool isUnknown READ isUnknown CONSTANT)
    Q_PROPERTY(bool hasDetails1 READ hasDetails1 CONSTANT)
    Q_PROPERTY(bool isFullyUnlocked READ isFullyUnlocked CONSTANT)
    Q_PROPERTY(uint totalKills READ getTotalKills CONSTANT)
    Q_PROPERTY(uint details1Kills READ getDetails1Kills CONSTANT)
    Q_PROPERTY(uint details2Kills READ getDetails2Kills CONSTANT)
    Q_PROPERTY(uint details3Kills READ getDetails3Kills CONSTANT)
    Q_PROPERTY(int monsterDifficulty READ getMonsterDifficulty CONSTANT)
    Q_PROPERTY(QString monsterDifficultyString READ getMonsterDifficultyString CONSTANT)
    Q_PROPERTY(int monsterRarity READ getMonsterRarity CONSTANT)
    Q_PROPERTY(QString monsterRarityString READ getMonsterRarityString CONSTANT)
    Q_PROPERTY(bool isVeryRare READ isVeryRare CONSTANT)
    Q_PROPERTY(QList<QObject*> monsterLoot READ getMonsterLoot CONSTANT)
    Q_PROPERTY(bool isMeleeAttacker READ isMeleeAttacker CONSTANT)
    Q_PROPERTY(bool isRangedAttacker READ isRangedAttacker CONSTANT)
    Q_PROPERTY(bool isSpellcaster READ isSpellcaster CONSTANT)
    Q_PROPERTY(bool doesNotAttack READ doesNotAttack CONSTANT)
    Q_PROPERTY(QString hitpointsString READ getHitpointsString CONSTANT)
    Q_PROPERTY(QString experienceString READ getExperienceString CONSTANT)
    Q_PROPERTY(QString speedString READ getSpeedString CONSTANT)
    Q_PROPERTY(QString armorString READ getArmorString CONSTANT)
    Q_PROPERTY(QString bonusPointsOnUnlockString READ getBonusPointsOnUnlockString CONSTANT)
    Q_PROPERTY(QList<QObject*> monsterSensitivities READ getMonsterSensitivities CONSTANT)
    Q_PROPERTY(QString monsterLocations READ getMonsterLocations CONSTANT)
    Q_PROPERTY(QString bonusEffectName READ getBonusEffectName CONSTANT)
    Q_PROPERTY(QString bonusEffectDescription READ getBonusEffectDescription CONSTANT)
    Q_PROPERTY(QString bonusEffectIcon READ getBonusEffectIcon CONSTANT)
    Q_PROPERTY(QStringList availableBonusEffects READ getAvailableBonusEffects CONSTANT)
    Q_PROPERTY(bool bonusEffectSelectionEnabled READ isBonusEffectSelectionEnabled CONSTANT)
    Q_PROPERTY(bool bonusEffectAssigned READ isBonusEffectAssigned CONSTANT)
    Q_PROPERTY(QString unassignCostString READ getUnassignCostString CONSTANT)
    Q_PROPERTY(bool canAffordCurrentlySelectedEffectUnassignment READ canAffordCurrentlySelectedEffectUnassignment
                   NOTIFY canAffordCurrentlySelectedEffectUnassignmentChanged)
    Q_PROPERTY(bool canAssignAnotherEffect READ canAssignAnotherEffect CONSTANT)
    Q_PROPERTY(uint creatureOutfitId READ getCreatureOutfitId CONSTANT)
    Q_PROPERTY(QColor creatureHeadColor READ getCreatureHeadColor CONSTANT)
    Q_PROPERTY(QColor creatureTorsoColor READ getCreatureTorsoColor CONSTANT)
    Q_PROPERTY(QColor creatureLegsColor READ getCreatureLegsColor CONSTANT)
    Q_PROPERTY(QColor creatureDetailColor READ getCreatureDetailColor CONSTANT)
    Q_PROPERTY(bool creatureFirstAddOn READ getCreatureFirstAddOn CONSTANT)
    Q_PROPERTY(bool creatureSecondAddOn READ getCreatureSecondAddOn CONSTANT)

public:
    // The element bars' order on the page: physical, earth, fire, death, energy, holy, ice,
    // healing.
    static const std::vector<std::int32_t>& sensitivityDisplayOrder();

    TQmlMonsterRace(norva::cyclopedia::TMonsterRace Race,
                    std::vector<norva::cyclopedia::TMonsterBonusEffect> AvailableBonusEffects);
    ~TQmlMonsterRace() override;

    const norva::cyclopedia::TMonsterRace& getRace() const { return m_Race; }

    uint getRaceID() const { return m_Race.raceId; }
    const QString& getName() const { return m_Race.name; }
    bool hasAppearanceInstance() const { return m_Race.appearanceInstance != nullptr; }
    bool areGraphicEffectsSupported() const;
    QString getUnlockState() const;
    bool isUnknown() const { return m_Race.unlockState == norva::cyclopedia::MonsterUnlockStateUnknown; }
    bool hasDetails1() const;
    bool isFullyUnlocked() const { return m_Race.unlockState == norva::cyclopedia::MonsterUnlockStateComplete; }
    uint getTotalKills() const { return m_Race.totalKills; }
    uint getDetails1Kills() const { return m_Race.details1Kills; }
    uint getDetails2Kills() const { return m_Race.details2Kills; }
    uint getDetails3Kills() const { return m_Race.details3Kills; }
    int getMonsterDifficulty() const;
    QString getMonsterDifficultyString() const;
    int getMonsterRarity() const;
    QString getMonsterRarityString() const;
    bool isVeryRare() const;
    const QList<QObject*>& getMonsterLoot() const { return m_MonsterLoot; }
    bool isMeleeAttacker() const;
    bool isRangedAttacker() const;
    bool isSpellcaster() const;
    bool doesNotAttack() const;
    QString getHitpointsString() const;
    QString getExperienceString() const;
    QString getSpeedString() const;
    QString getArmorString() const;
    QString getBonusPointsOnUnlockString() const;
    const QList<QObject*>& getMonsterSensitivities() const { return m_MonsterSensitivities; }
    QString getMonsterLocations() const;
    QString getBonusEffectName() const;
    QString getBonusEffectDescription() const;
    QString getBonusEffectIcon() const;
    QStringList getAvailableBonusEffects() const;
    bool isBonusEffectSelectionEnabled() const;
    bool isBonusEffectAssigned() const;
    QString getUnassignCostString() const;
    bool canAffordCurrentlySelectedEffectUnassignment() const { return m_CanAffordUnassignment; }
    void setCanAffordCurrentlySelectedEffectUnassignment(bool CanAfford);
    bool canAssignAnotherEffect() const;
    uint getCreatureOutfitId() const;
    QColor getCreatureHeadColor() const;
    QColor getCreatureTorsoColor() const;
    QColor getCreatureLegsColor() const;
    QColor getCreatureDetailColor() const;
    bool getCreatureFirstAddOn() const;
    bool getCreatureSecondAddOn() const;

    // The loot groups as their own type.
    QList<TQmlLootOfRarity*> lootGroups() const;

signals:
    void canAffordCurrentlySelectedEffectUnassignmentChanged();

private:
    // A combat figure as an English number, or the unknown text without combat information.
    template <typename TGetter>
    QString combatFigure(TGetter Getter) const;

    norva::cyclopedia::TMonsterRace m_Race;
    std::vector<norva::cyclopedia::TMonsterBonusEffect> m_AvailableBonusEffects;
    QList<QObject*> m_MonsterLoot;
    QList<QObject*> m_MonsterSensitivities;
    bool m_CanAffordUnassignment = false;
};

} // namespace norva::cyclopedia
