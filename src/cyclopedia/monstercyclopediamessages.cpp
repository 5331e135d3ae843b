#include "cyclopedia/monstercyclopediamessages.h"

#include "appearances/appearanceinstancefactory.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "cyclopedia/monsterstaticdata.h"
#include "protobuf/protocol/gameserver_monstercyclopedia.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protocol/enumconverters.h"

namespace norva::cyclopedia
{

namespace
{

namespace pbm = ::norva::protobuf::protocol;

QString textOf(const std::string& Text)
{
    return QString::fromUtf8(Text.data(), int(Text.size()));
}

// The bonus points of a balance message.
constexpr int MonsterBonusEffectPointsResource = 30;

TMonsterBonusEffect bonusEffectFrom(const pbm::MonsterBonusEffectDetails& Details)
{
    TMonsterBonusEffect BonusEffect;
    BonusEffect.id = TMonsterBonusEffectID(Details.bonus_effect_id());
    BonusEffect.name = textOf(Details.name());
    BonusEffect.description = textOf(Details.description());
    BonusEffect.bonusType = norva::protocol::convertMonsterBonusType(int(Details.bonus_type()));
    BonusEffect.unlockCost = std::uint16_t(Details.unlock_cost());
    BonusEffect.isUnlocked = Details.is_unlocked();
    if (Details.has_assignment())
    {
        BonusEffect.assignedRaceId = TMonsterRaceID(Details.assignment().race_id());
        BonusEffect.removalCost = Details.assignment().removal_cost();
    }
    return BonusEffect;
}

// A race of the bonus effects message: its id and appearance only.
TMonsterRace minimalRace(TMonsterRaceID RaceId, norva::appearances::TAppearanceInstanceFactory& Factory)
{
    TMonsterRace Race;
    Race.raceId = RaceId;
    Race.appearanceInstance = createMonsterAppearanceInstance(RaceId, Factory);
    return Race;
}

} // namespace

void applyMonsterCyclopediaMessage(const pbm::GameserverMessageMonsterCyclopedia& Message,
                                   TMonsterRaceStorage& RaceStorage)
{
    std::vector<TMonsterClassification> Classifications;
    Classifications.reserve(std::size_t(Message.classifications_size()));
    for (const pbm::MonsterClassification& Entry : Message.classifications())
    {
        Classifications.push_back({textOf(Entry.name()), Entry.total_monsters(), Entry.known_monsters()});
    }
    RaceStorage.setMonsterClassifications(std::move(Classifications));
}

void applyMonsterCyclopediaMonstersMessage(const pbm::GameserverMessageMonsterCyclopediaMonsters& Message,
                                           TMonsterRaceStorage& RaceStorage,
                                           norva::appearances::TAppearanceInstanceFactory& Factory)
{
    std::vector<TMonsterRace> Races;
    Races.reserve(std::size_t(Message.monsters_size()));
    for (const pbm::MonsterInClassification& Entry : Message.monsters())
    {
        TMonsterRace Race;
        Race.raceId = TMonsterRaceID(Entry.race_id());
        Race.unlockState = EMonsterUnlockState(norva::protocol::convertMonsterUnlockState(int(Entry.unlock_state())));
        Race.name = monsterRaceDisplayName(Race.raceId, Race.unlockState);
        Race.appearanceInstance = createMonsterAppearanceInstance(Race.raceId, Factory);
        if (Race.unlockState >= MonsterUnlockStateBasic)
        {
            // The list does not say the difficulty: the part's default stands until the details.
            TMonsterRaceLootInformation Loot;
            Loot.occurrence = EMonsterOccurrence(norva::protocol::convertMonsterRarity(int(Entry.rarity())));
            Race.lootInformation = std::move(Loot);
        }
        Races.push_back(std::move(Race));
    }
    RaceStorage.setMonsterRaces(textOf(Message.classification_name()), std::move(Races));
}

void applyMonsterCyclopediaRaceMessage(const pbm::GameserverMessageMonsterCyclopediaRace& Message,
                                       TMonsterRaceStorage& RaceStorage,
                                       const TMonsterBonusEffectStorage& BonusEffectStorage,
                                       norva::appearances::TAppearanceInstanceFactory& Factory)
{
    using norva::protocol::convertCombatType;
    TMonsterRace Race;
    Race.raceId = TMonsterRaceID(Message.race_id());
    Race.classificationId = textOf(Message.classification_name());
    Race.unlockState = EMonsterUnlockState(norva::protocol::convertMonsterUnlockState(int(Message.unlock_state())));
    Race.name = monsterRaceDisplayName(Race.raceId, Race.unlockState);
    Race.totalKills = Message.total_kills();
    Race.details1Kills = std::uint16_t(Message.detail_grade1_kills());
    Race.details2Kills = std::uint16_t(Message.detail_grade2_kills());
    Race.details3Kills = std::uint16_t(Message.detail_grade3_kills());
    Race.appearanceInstance = createMonsterAppearanceInstance(Race.raceId, Factory);

    if (Race.unlockState >= MonsterUnlockStateBasic)
    {
        TMonsterRaceLootInformation Loot;
        Loot.difficulty = EMonsterDifficulty(norva::protocol::convertMonsterDifficulty(int(Message.difficulty())));
        Loot.occurrence = EMonsterOccurrence(norva::protocol::convertMonsterRarity(int(Message.rarity())));
        Loot.loot.reserve(std::size_t(Message.loot_size()));
        for (const pbm::MonsterLoot& Entry : Message.loot())
        {
            TMonsterLoot Object;
            Object.appearanceTypeId = std::uint16_t(Entry.object_type_id());
            Object.name = textOf(Entry.name());
            Object.dropCount =
                Entry.has_drop_amount()
                    ? EMonsterLootDropCount(norva::protocol::convertMonsterLootDropCount(int(Entry.drop_amount())))
                    : MonsterLootDropCountUnknown;
            Object.rarity = EMonsterLootRarity(norva::protocol::convertMonsterLootRarity(int(Entry.rarity())));
            Object.isSpecialEventOnly = Entry.is_special_event_only();
            if (Object.appearanceTypeId != 0)
            {
                Object.appearanceInstance = Factory.createObject(Object.appearanceTypeId, {}, {});
            }
            Loot.loot.push_back(std::move(Object));
        }
        Race.lootInformation = std::move(Loot);
    }
    if (Race.unlockState >= MonsterUnlockStateFirstDetails)
    {
        TMonsterRaceCombatInformation Combat;
        Combat.bonusPointsOnUnlock = std::uint16_t(Message.bonus_points_on_unlock());
        Combat.attackType = EMonsterAttackType(norva::protocol::convertMonsterAttackType(int(Message.attack_range())));
        Combat.castsSpells = Message.casts_spells();
        Combat.hitpoints = Message.hitpoints();
        Combat.experience = Message.experience();
        Combat.speed = std::uint16_t(Message.speed());
        Combat.armor = std::uint16_t(Message.armor());
        Race.combatInformation = Combat;
    }
    if (Race.unlockState >= MonsterUnlockStateSecondDetails)
    {
        TMonsterRaceSensitivityInformation Sensitivity;
        for (const pbm::CreatureResistance& Entry : Message.resistances())
        {
            Sensitivity.sensitivities.push_back(
                {convertCombatType(int(Entry.damage_type())), std::int16_t(Entry.sensitivity_percent())});
        }
        for (const std::string& Location : Message.locations())
        {
            Sensitivity.locations.push_back(textOf(Location));
        }
        Race.sensitivityInformation = std::move(Sensitivity);
    }
    if (Race.unlockState >= MonsterUnlockStateComplete)
    {
        TMonsterRaceBonusEffectInformation BonusEffect;
        BonusEffect.isBonusEffectAssigned = Message.has_bonus_effect();
        if (BonusEffect.isBonusEffectAssigned)
        {
            BonusEffect.bonusEffect =
                BonusEffectStorage.getBonusEffect(TMonsterBonusEffectID(Message.bonus_effect().bonus_effect_id()));
        }
        else
        {
            BonusEffect.canAssignBonusEffect = Message.bonus_effect_flag();
        }
        Race.bonusEffectInformation = BonusEffect;
    }
    RaceStorage.setMonsterRaceDetails(std::move(Race));
}

void applyMonsterCyclopediaBonusEffectsMessage(const pbm::GameserverMessageMonsterCyclopediaBonusEffects& Message,
                                               TMonsterRaceStorage& RaceStorage,
                                               TMonsterBonusEffectStorage& BonusEffectStorage,
                                               norva::appearances::TAppearanceInstanceFactory& Factory)
{
    std::vector<TMonsterBonusEffect> BonusEffects;
    std::vector<TMonsterRace> UnlockedRaces;
    for (const pbm::MonsterBonusEffectDetails& Details : Message.bonus_effects())
    {
        BonusEffects.push_back(bonusEffectFrom(Details));
        if (Details.has_assignment())
        {
            TMonsterRace Race = minimalRace(BonusEffects.back().assignedRaceId, Factory);
            TMonsterRaceBonusEffectInformation Assigned;
            Assigned.isBonusEffectAssigned = true;
            Race.bonusEffectInformation = Assigned;
            UnlockedRaces.push_back(std::move(Race));
        }
    }
    for (const std::uint32_t RaceId : Message.fully_unlocked_race_ids())
    {
        UnlockedRaces.push_back(minimalRace(TMonsterRaceID(RaceId), Factory));
    }
    RaceStorage.setFullyUnlockedMonsterRaces(UnlockedRaces);
    BonusEffectStorage.setBonusEffects(BonusEffects);
    BonusEffectStorage.setBonusPoints(Message.bonus_points());
    BonusEffectStorage.setRemainingNumberOfAssignableBonusEffects(
        Message.has_remaining_assignable_bonus_effects() ? std::uint8_t(Message.remaining_assignable_bonus_effects())
                                                         : TMonsterBonusEffectStorage::UnlimitedAssignableBonusEffects);
}

void applyResourceBalanceMessage(const pbm::GameserverMessageResourceBalance& Message,
                                 TMonsterBonusEffectStorage& BonusEffectStorage)
{
    if (int(Message.resource_type()) == MonsterBonusEffectPointsResource)
    {
        BonusEffectStorage.setBonusPoints(Message.signed_balance());
    }
}

} // namespace norva::cyclopedia
