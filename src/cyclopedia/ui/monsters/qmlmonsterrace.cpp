#include "cyclopedia/ui/monsters/qmlmonsterrace.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancetype.h"
#include "config/renderer.h"
#include "contracts/formatting/amountformatters.h"
#include "cyclopedia/ui/monsters/qmllootofrarity.h"
#include "cyclopedia/ui/monsters/qmlmonstersensitivity.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "shared/imageproviders.h"

#include <algorithm>
#include <utility>

using norva::contracts::formatNumberWithThousandSeparators;

namespace norva::cyclopedia
{

namespace
{

using norva::cyclopedia::TMonsterRace;
using TOutfitInfo = norva::qmlcomponents::TOutfitAppearanceInstanceQmlType;

QString unknownMonsterData()
{
    return qtTrId("monsters_unknown_data");
}

bool hasAssignedBonusEffect(const TMonsterRace& Race)
{
    return Race.bonusEffectInformation && Race.bonusEffectInformation->isBonusEffectAssigned;
}

} // namespace

const std::vector<std::int32_t>& TQmlMonsterRace::sensitivityDisplayOrder()
{
    static const std::vector<std::int32_t> Order = {0, 2, 1, 6, 3, 5, 4, 7};
    return Order;
}

TQmlMonsterRace::TQmlMonsterRace(TMonsterRace Race,
                                 std::vector<norva::cyclopedia::TMonsterBonusEffect> AvailableBonusEffects)
    : m_Race(std::move(Race))
    , m_AvailableBonusEffects(std::move(AvailableBonusEffects))
{
    if (m_Race.lootInformation)
    {
        for (int Rarity = norva::cyclopedia::MonsterLootRarityCommon;
             Rarity <= norva::cyclopedia::MonsterLootRarityVeryRare; ++Rarity)
        {
            const auto& Loot = m_Race.lootInformation->loot;
            if (std::any_of(Loot.begin(), Loot.end(),
                            [Rarity](const auto& Entry) { return int(Entry.rarity) == Rarity; }))
            {
                m_MonsterLoot.append(new TQmlLootOfRarity(Rarity, Loot));
            }
        }
    }
    for (const std::int32_t Element : sensitivityDisplayOrder())
    {
        std::int16_t Value = 0;
        bool Known = false;
        if (m_Race.sensitivityInformation)
        {
            const auto& Entries = m_Race.sensitivityInformation->sensitivities;
            const auto Found = std::find_if(Entries.begin(), Entries.end(),
                                            [Element](const auto& Entry) { return Entry.element == Element; });
            if (Found != Entries.end())
            {
                Value = Found->value;
                Known = true;
            }
        }
        m_MonsterSensitivities.append(new TQmlMonsterSensitivity(Element, Value, Known));
    }
}

TQmlMonsterRace::~TQmlMonsterRace()
{
    qDeleteAll(m_MonsterLoot);
    qDeleteAll(m_MonsterSensitivities);
}

bool TQmlMonsterRace::areGraphicEffectsSupported() const
{
    return norva::config::getActiveQtRenderer() != norva::config::EQtRenderer::Software;
}

QString TQmlMonsterRace::getUnlockState() const
{
    if (isUnknown())
    {
        return unknownMonsterData();
    }
    return qtTrId("monsters_unlock_state")
        .arg(QString::number(int(m_Race.unlockState) - 1), QString::number(3), QString());
}

bool TQmlMonsterRace::hasDetails1() const
{
    return m_Race.unlockState != norva::cyclopedia::MonsterUnlockStateUnknown &&
           m_Race.unlockState != norva::cyclopedia::MonsterUnlockStateBasic;
}

int TQmlMonsterRace::getMonsterDifficulty() const
{
    return m_Race.lootInformation ? int(m_Race.lootInformation->difficulty) : 1;
}

QString TQmlMonsterRace::getMonsterDifficultyString() const
{
    static const char* const Levels[] = {"monsters_difficulty_harmless", "monsters_difficulty_trivial",
                                         "monsters_difficulty_easy",     "monsters_difficulty_medium",
                                         "monsters_difficulty_hard",     "monsters_difficulty_challenging"};
    const int Level = getMonsterDifficulty();
    if (Level < 0 || Level > 5)
    {
        return qtTrId("dummy_unknown");
    }
    return qtTrId("monsters_difficulty_tooltip").arg(qtTrId(Levels[Level]));
}

int TQmlMonsterRace::getMonsterRarity() const
{
    return m_Race.lootInformation ? int(m_Race.lootInformation->occurrence) : 0;
}

QString TQmlMonsterRace::getMonsterRarityString() const
{
    static const char* const Occurrences[] = {"monsters_rarity_common", "monsters_rarity_uncommon",
                                              "monsters_rarity_rare", "monsters_rarity_veryrare"};
    const int Occurrence = getMonsterRarity();
    if (Occurrence < 0 || Occurrence > 3)
    {
        return qtTrId("dummy_unknown");
    }
    return qtTrId("monsters_rarity_tooltip").arg(qtTrId(Occurrences[Occurrence]));
}

bool TQmlMonsterRace::isVeryRare() const
{
    return m_Race.lootInformation && m_Race.lootInformation->occurrence == norva::cyclopedia::MonsterOccurrenceVeryRare;
}

bool TQmlMonsterRace::isMeleeAttacker() const
{
    return m_Race.combatInformation &&
           m_Race.combatInformation->attackType == norva::cyclopedia::MonsterAttackTypeMelee;
}

bool TQmlMonsterRace::isRangedAttacker() const
{
    return m_Race.combatInformation &&
           m_Race.combatInformation->attackType == norva::cyclopedia::MonsterAttackTypeRanged;
}

bool TQmlMonsterRace::isSpellcaster() const
{
    return m_Race.combatInformation && m_Race.combatInformation->castsSpells;
}

bool TQmlMonsterRace::doesNotAttack() const
{
    return m_Race.combatInformation && m_Race.combatInformation->attackType == norva::cyclopedia::MonsterAttackTypeNone;
}

template <typename TGetter>
QString TQmlMonsterRace::combatFigure(TGetter Getter) const
{
    if (!m_Race.combatInformation)
    {
        return unknownMonsterData();
    }
    return formatNumberWithThousandSeparators(quint64(Getter(*m_Race.combatInformation)));
}

QString TQmlMonsterRace::getHitpointsString() const
{
    return combatFigure([](const auto& Combat) { return Combat.hitpoints; });
}

QString TQmlMonsterRace::getExperienceString() const
{
    return combatFigure([](const auto& Combat) { return Combat.experience; });
}

QString TQmlMonsterRace::getSpeedString() const
{
    return combatFigure([](const auto& Combat) { return Combat.speed; });
}

QString TQmlMonsterRace::getArmorString() const
{
    return combatFigure([](const auto& Combat) { return Combat.armor; });
}

QString TQmlMonsterRace::getBonusPointsOnUnlockString() const
{
    return combatFigure([](const auto& Combat) { return Combat.bonusPointsOnUnlock; });
}

QString TQmlMonsterRace::getMonsterLocations() const
{
    if (!m_Race.sensitivityInformation)
    {
        return unknownMonsterData();
    }
    const QStringList& Locations = m_Race.sensitivityInformation->locations;
    return Locations.isEmpty() ? unknownMonsterData() : Locations.join(QStringLiteral(", "));
}

QString TQmlMonsterRace::getBonusEffectName() const
{
    return hasAssignedBonusEffect(m_Race) ? m_Race.bonusEffectInformation->bonusEffect.name : QString();
}

QString TQmlMonsterRace::getBonusEffectDescription() const
{
    return hasAssignedBonusEffect(m_Race) ? m_Race.bonusEffectInformation->bonusEffect.description : QString();
}

QString TQmlMonsterRace::getBonusEffectIcon() const
{
    return hasAssignedBonusEffect(m_Race)
               ? ::shared::monsterBonusEffectIconImageSource(m_Race.bonusEffectInformation->bonusEffect.id)
               : QString();
}

QStringList TQmlMonsterRace::getAvailableBonusEffects() const
{
    if (!m_Race.bonusEffectInformation)
    {
        return {unknownMonsterData()};
    }
    if (m_Race.bonusEffectInformation->isBonusEffectAssigned)
    {
        return {m_Race.bonusEffectInformation->bonusEffect.name};
    }
    if (m_AvailableBonusEffects.empty())
    {
        return {qtTrId("monsters_no_unlocked_effects")};
    }
    QStringList Names;
    for (const auto& Effect : m_AvailableBonusEffects)
    {
        Names.append(Effect.name);
    }
    return Names;
}

bool TQmlMonsterRace::isBonusEffectSelectionEnabled() const
{
    return m_Race.bonusEffectInformation && !m_Race.bonusEffectInformation->isBonusEffectAssigned &&
           !m_AvailableBonusEffects.empty();
}

bool TQmlMonsterRace::isBonusEffectAssigned() const
{
    return hasAssignedBonusEffect(m_Race);
}

QString TQmlMonsterRace::getUnassignCostString() const
{
    if (!hasAssignedBonusEffect(m_Race))
    {
        return unknownMonsterData();
    }
    return formatNumberWithThousandSeparators(quint64(m_Race.bonusEffectInformation->bonusEffect.removalCost));
}

void TQmlMonsterRace::setCanAffordCurrentlySelectedEffectUnassignment(bool CanAfford)
{
    if (m_CanAffordUnassignment != CanAfford)
    {
        m_CanAffordUnassignment = CanAfford;
        emit canAffordCurrentlySelectedEffectUnassignmentChanged();
    }
}

bool TQmlMonsterRace::canAssignAnotherEffect() const
{
    return m_Race.bonusEffectInformation && !m_Race.bonusEffectInformation->isBonusEffectAssigned &&
           m_Race.bonusEffectInformation->canAssignBonusEffect;
}

uint TQmlMonsterRace::getCreatureOutfitId() const
{
    return m_Race.appearanceInstance ? uint(m_Race.appearanceInstance->getAppearanceType().getId()) : 0u;
}

QColor TQmlMonsterRace::getCreatureHeadColor() const
{
    return TOutfitInfo::getQmlHeadColor(m_Race.appearanceInstance);
}

QColor TQmlMonsterRace::getCreatureTorsoColor() const
{
    return TOutfitInfo::getQmlTorsoColor(m_Race.appearanceInstance);
}

QColor TQmlMonsterRace::getCreatureLegsColor() const
{
    return TOutfitInfo::getQmlLegsColor(m_Race.appearanceInstance);
}

QColor TQmlMonsterRace::getCreatureDetailColor() const
{
    return TOutfitInfo::getQmlDetailColor(m_Race.appearanceInstance);
}

bool TQmlMonsterRace::getCreatureFirstAddOn() const
{
    return TOutfitInfo::getQmlFirstAddOn(m_Race.appearanceInstance);
}

bool TQmlMonsterRace::getCreatureSecondAddOn() const
{
    return TOutfitInfo::getQmlSecondAddOn(m_Race.appearanceInstance);
}

QList<TQmlLootOfRarity*> TQmlMonsterRace::lootGroups() const
{
    QList<TQmlLootOfRarity*> Groups;
    for (QObject* pObject : m_MonsterLoot)
    {
        Groups.append(static_cast<TQmlLootOfRarity*>(pObject));
    }
    return Groups;
}

} // namespace norva::cyclopedia

#include "moc_qmlmonsterrace.cpp"
