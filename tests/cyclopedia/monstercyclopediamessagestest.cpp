#include "cyclopedia/monstercyclopediamessages.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "appearances/objectoutfitappearanceinstance.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "cyclopedia/monsterstaticdata.h"
#include "cyclopedia/staticdata.h"
#include "protobuf/protocol/gameserver_monstercyclopedia.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "support/englishtexts.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

// A namespace of its own, so that its using-directive stays out of the area's other tests.
namespace norva::test::monstercyclopediamessages
{

namespace mpb = norva::protobuf::protocol;
using namespace norva::cyclopedia;

enum : TMonsterRaceID
{
    DragonLord = 10,
    GhostWolf = 11,
    Chest = 12,
    Boss = 40,
    NotInStaticData = 99,
};

// The monster tables the records take their names and appearances from.
void storeMonsterTables()
{
    TStaticContentInformation Information;
    TStaticMonster Wolf;
    Wolf.RaceId = GhostWolf;
    Wolf.Name = QStringLiteral("ghost  wolf");
    Wolf.LookType = 27;
    TStaticMonster Lord;
    Lord.RaceId = DragonLord;
    Lord.Name = QStringLiteral("dragon lord");
    Lord.LookType = 39;
    TStaticMonster Mimic;
    Mimic.RaceId = Chest;
    Mimic.Name = QStringLiteral("mimic");
    Mimic.OutfitValue = 2000;
    // Out of order: the tables are sorted when stored.
    Information.Monsters = {Mimic, Wolf, Lord};
    TStaticMonster BossEntry;
    BossEntry.RaceId = Boss;
    Information.Bosses = {BossEntry};
    storeStaticContentInformation(std::move(Information));
}

class MonsterCyclopediaMessages : public ::testing::Test
{
protected:
    MonsterCyclopediaMessages() { storeMonsterTables(); }

    // The details of a race at every unlock state, each part filled.
    static mpb::GameserverMessageMonsterCyclopediaRace fullRace(TMonsterRaceID RaceId, int UnlockState)
    {
        mpb::GameserverMessageMonsterCyclopediaRace Message;
        Message.set_race_id(RaceId);
        Message.set_classification_name("Dragon");
        Message.set_unlock_state(static_cast<mpb::MONSTER_UNLOCK>(UnlockState));
        Message.set_total_kills(321);
        Message.set_detail_grade1_kills(50);
        Message.set_detail_grade2_kills(500);
        Message.set_detail_grade3_kills(70000);
        Message.set_difficulty(mpb::MONSTER_DIFFICULTY_HARD);
        Message.set_rarity(mpb::MONSTER_RARITY_RARE);
        auto* pLoot = Message.add_loot();
        pLoot->set_object_type_id(3031);
        pLoot->set_name("gold coin");
        pLoot->set_drop_amount(mpb::LOOT_DROP_SEVERAL);
        pLoot->set_rarity(mpb::LOOT_RARITY_COMMON);
        Message.set_bonus_points_on_unlock(50);
        Message.set_attack_range(mpb::MONSTER_ATTACK_RANGE_RANGED);
        Message.set_casts_spells(true);
        Message.set_hitpoints(1900);
        Message.set_experience(2100);
        Message.set_speed(100);
        Message.set_armor(32);
        auto* pResistance = Message.add_resistances();
        pResistance->set_damage_type(mpb::TYPE_FIRE);
        pResistance->set_sensitivity_percent(-20);
        Message.add_locations("Dragon Lair");
        Message.set_bonus_effect_flag(true);
        return Message;
    }

    std::shared_ptr<norva::appearances::TAppearancesManager> m_pAppearances =
        std::make_shared<norva::appearances::TAppearancesManager>();
    norva::appearances::TAppearanceInstanceFactory m_Factory{m_pAppearances};
    TMonsterRaceStorage m_Races;
    TMonsterBonusEffectStorage m_BonusEffects;
    norva::test::TEnglishTexts m_Texts;
};

TEST_F(MonsterCyclopediaMessages, TheUnlockStateOpensTheRacesPartsOneByOne)
{
    struct TCase
    {
        int UnlockState;
        bool Loot, Combat, Sensitivity, BonusEffect;
        const char* Name;
    };
    const TCase Cases[] = {
        {0, false, false, false, false, "Unknown"},   {1, true, false, false, false, "Dragon Lord"},
        {2, true, true, false, false, "Dragon Lord"}, {3, true, true, true, false, "Dragon Lord"},
        {4, true, true, true, true, "Dragon Lord"},
    };
    for (const TCase& Case : Cases)
    {
        applyMonsterCyclopediaRaceMessage(fullRace(DragonLord, Case.UnlockState), m_Races, m_BonusEffects, m_Factory);
        ASSERT_EQ(m_Races.getMonsterRaces().size(), 1u) << "details replace the race's entry";
        const TMonsterRace& Race = m_Races.getMonsterRaces().front();
        EXPECT_EQ(Race.name, QString::fromUtf8(Case.Name)) << Case.UnlockState;
        EXPECT_EQ(int(Race.unlockState), Case.UnlockState);
        EXPECT_EQ(Race.classificationId, QStringLiteral("Dragon"));
        // The kills and the appearance come with every state; the third stage keeps 16 bits.
        EXPECT_EQ(Race.totalKills, 321u);
        EXPECT_EQ(Race.details1Kills, 50);
        EXPECT_EQ(Race.details3Kills, 70000 & 0xFFFF);
        EXPECT_NE(Race.appearanceInstance, nullptr);
        EXPECT_EQ(Race.lootInformation.has_value(), Case.Loot) << Case.UnlockState;
        EXPECT_EQ(Race.combatInformation.has_value(), Case.Combat) << Case.UnlockState;
        EXPECT_EQ(Race.sensitivityInformation.has_value(), Case.Sensitivity) << Case.UnlockState;
        EXPECT_EQ(Race.bonusEffectInformation.has_value(), Case.BonusEffect) << Case.UnlockState;
    }
    const TMonsterRace& Complete = m_Races.getMonsterRaces().front();
    EXPECT_EQ(Complete.lootInformation->difficulty, MonsterDifficultyHard);
    EXPECT_EQ(Complete.lootInformation->occurrence, MonsterOccurrenceRare);
    EXPECT_EQ(Complete.combatInformation->hitpoints, 1900u);
    EXPECT_TRUE(Complete.combatInformation->castsSpells);
    ASSERT_EQ(Complete.sensitivityInformation->sensitivities.size(), 1u);
    EXPECT_EQ(Complete.sensitivityInformation->sensitivities[0].element, 1);
    EXPECT_EQ(Complete.sensitivityInformation->sensitivities[0].value, -20);
    EXPECT_EQ(Complete.sensitivityInformation->locations, QStringList{QStringLiteral("Dragon Lair")});
    EXPECT_FALSE(Complete.bonusEffectInformation->isBonusEffectAssigned);
    EXPECT_TRUE(Complete.bonusEffectInformation->canAssignBonusEffect);
}

TEST_F(MonsterCyclopediaMessages, AttackKindsAndDropCountsAreTheClientsNumbers)
{
    const std::pair<mpb::MonsterAttackRange, EMonsterAttackType> Attacks[] = {
        {mpb::MONSTER_ATTACK_RANGE_MELEE, MonsterAttackTypeMelee},
        {mpb::MONSTER_ATTACK_RANGE_RANGED, MonsterAttackTypeRanged},
        {mpb::MONSTER_ATTACK_RANGE_NONE, MonsterAttackTypeNone},
    };
    for (const auto& [Wire, Client] : Attacks)
    {
        auto Message = fullRace(DragonLord, 2);
        Message.set_attack_range(Wire);
        applyMonsterCyclopediaRaceMessage(Message, m_Races, m_BonusEffects, m_Factory);
        EXPECT_EQ(m_Races.getMonsterRaces().front().combatInformation->attackType, Client) << int(Wire);
    }

    auto Message = fullRace(DragonLord, 1);
    Message.clear_loot();
    auto* pOne = Message.add_loot();
    pOne->set_object_type_id(3035);
    pOne->set_drop_amount(mpb::LOOT_DROP_ONE);
    pOne->set_rarity(mpb::LOOT_RARITY_VERY_RARE);
    pOne->set_is_special_event_only(true);
    // A secret object: no type, no drop count.
    Message.add_loot()->set_name("?");
    applyMonsterCyclopediaRaceMessage(Message, m_Races, m_BonusEffects, m_Factory);
    const auto& Loot = m_Races.getMonsterRaces().front().lootInformation->loot;
    ASSERT_EQ(Loot.size(), 2u);
    EXPECT_EQ(Loot[0].dropCount, MonsterLootDropCountOne);
    EXPECT_EQ(Loot[0].rarity, MonsterLootRarityVeryRare);
    EXPECT_TRUE(Loot[0].isSpecialEventOnly);
    EXPECT_NE(Loot[0].appearanceInstance, nullptr);
    EXPECT_EQ(Loot[1].dropCount, MonsterLootDropCountUnknown);
    EXPECT_EQ(Loot[1].appearanceInstance, nullptr);
}

// A value outside the protocol's tables stops the message before any storage hears of it.
TEST_F(MonsterCyclopediaMessages, AnUnknownEnumerationValueReachesNoStorage)
{
    int Details = 0;
    QObject::connect(&m_Races, &TMonsterRaceStorage::monsterRaceDetailsChanged, [&Details] { ++Details; });
    auto Attack = fullRace(DragonLord, 2);
    Attack.set_attack_range(static_cast<mpb::MonsterAttackRange>(7));
    auto Drop = fullRace(DragonLord, 1);
    Drop.mutable_loot(0)->set_drop_amount(static_cast<mpb::LOOT_DROP>(2));
    auto Element = fullRace(DragonLord, 3);
    Element.mutable_resistances(0)->set_damage_type(static_cast<mpb::DAMAGE_TYPE>(11));
    for (const auto& Message : {Attack, Drop, Element})
    {
        try
        {
            applyMonsterCyclopediaRaceMessage(Message, m_Races, m_BonusEffects, m_Factory);
            ADD_FAILURE() << "an unknown value was stored";
        }
        catch (const std::runtime_error& Error)
        {
            EXPECT_STREQ(Error.what(), "unhandled enum value");
        }
    }
    EXPECT_EQ(Details, 0);
    EXPECT_TRUE(m_Races.getMonsterRaces().empty());

    mpb::GameserverMessageMonsterCyclopediaBonusEffects Effects;
    Effects.set_bonus_points(9);
    Effects.add_bonus_effects()->set_bonus_type(static_cast<mpb::MONSTER_BONUS_TYPE>(3));
    EXPECT_THROW(applyMonsterCyclopediaBonusEffectsMessage(Effects, m_Races, m_BonusEffects, m_Factory),
                 std::runtime_error);
    EXPECT_EQ(m_BonusEffects.getBonusPoints(), 0);
}

TEST_F(MonsterCyclopediaMessages, AListShowsTrivialUntilTheDetailsAndKeepsItsOrder)
{
    std::vector<QString> Notified;
    QObject::connect(&m_Races, &TMonsterRaceStorage::monsterClassificationMonstersChanged,
                     [&Notified](const QString& Classification) { Notified.push_back(Classification); });
    mpb::GameserverMessageMonsterCyclopediaMonsters List;
    List.set_classification_name("Dragon");
    const std::tuple<TMonsterRaceID, mpb::MONSTER_UNLOCK, mpb::MONSTER_RARITY> Entries[] = {
        {GhostWolf, mpb::MONSTER_UNLOCK_ONE_OR_MORE, mpb::MONSTER_RARITY_VERYRARE},
        {DragonLord, mpb::MONSTER_UNLOCK_UNKOWN, mpb::MONSTER_RARITY_COMMON},
        {NotInStaticData, mpb::MONSTER_UNLOCK_DETAIL_GRADE3, mpb::MONSTER_RARITY_COMMON},
        {Chest, mpb::MONSTER_UNLOCK_DETAIL_GRADE1, mpb::MONSTER_RARITY_COMMON},
    };
    for (const auto& [RaceId, Unlock, Rarity] : Entries)
    {
        auto* pEntry = List.add_monsters();
        pEntry->set_race_id(RaceId);
        pEntry->set_unlock_state(Unlock);
        pEntry->set_rarity(Rarity);
    }
    applyMonsterCyclopediaMonstersMessage(List, m_Races, m_Factory);
    applyMonsterCyclopediaMonstersMessage(List, m_Races, m_Factory);
    EXPECT_EQ(Notified, (std::vector<QString>{QStringLiteral("Dragon"), QStringLiteral("Dragon")}));

    const auto& Races = m_Races.getMonsterRaces();
    ASSERT_EQ(Races.size(), 4u);
    // Both spaces of the static name stay.
    EXPECT_EQ(Races[0].name, QStringLiteral("Ghost  Wolf"));
    EXPECT_EQ(Races[0].lootInformation->difficulty, MonsterDifficultyTrivial);
    EXPECT_EQ(Races[0].lootInformation->occurrence, MonsterOccurrenceVeryRare);
    EXPECT_TRUE(Races[0].lootInformation->loot.empty());
    EXPECT_FALSE(Races[0].combatInformation.has_value());
    EXPECT_TRUE(Races[0].classificationId.isEmpty());
    EXPECT_EQ(Races[1].name, QStringLiteral("Unknown"));
    EXPECT_FALSE(Races[1].lootInformation.has_value());
    EXPECT_NE(Races[1].appearanceInstance, nullptr);
    EXPECT_EQ(Races[2].name, QStringLiteral("Unknown"));
    EXPECT_EQ(Races[2].appearanceInstance, nullptr);
    // A race shown as an object gets that object's outfit.
    EXPECT_NE(dynamic_cast<norva::appearances::TObjectOutfitAppearanceInstance*>(Races[3].appearanceInstance.get()),
              nullptr);

    // Details of a listed race replace it in place; of another race, they are appended.
    applyMonsterCyclopediaRaceMessage(fullRace(DragonLord, 4), m_Races, m_BonusEffects, m_Factory);
    applyMonsterCyclopediaRaceMessage(fullRace(Boss, 1), m_Races, m_BonusEffects, m_Factory);
    ASSERT_EQ(m_Races.getMonsterRaces().size(), 5u);
    EXPECT_EQ(m_Races.getMonsterRaces()[1].raceId, DragonLord);
    EXPECT_EQ(m_Races.getMonsterRaces()[1].unlockState, MonsterUnlockStateComplete);
    EXPECT_EQ(m_Races.getMonsterRaces()[4].raceId, Boss);

    // An empty list empties the races.
    List.clear_monsters();
    applyMonsterCyclopediaMonstersMessage(List, m_Races, m_Factory);
    EXPECT_TRUE(m_Races.getMonsterRaces().empty());
    EXPECT_EQ(Notified.size(), 3u);
}

TEST_F(MonsterCyclopediaMessages, AnEqualSummaryIsNotAnnouncedAgain)
{
    QSignalSpy Summary(&m_Races, &TMonsterRaceStorage::monsterClassificationSummaryChanged);
    mpb::GameserverMessageMonsterCyclopedia Message;
    auto* pDragon = Message.add_classifications();
    pDragon->set_name("Dragon");
    pDragon->set_total_monsters(12);
    pDragon->set_known_monsters(3);
    applyMonsterCyclopediaMessage(Message, m_Races);
    applyMonsterCyclopediaMessage(Message, m_Races);
    EXPECT_EQ(Summary.count(), 1);
    pDragon->set_known_monsters(4);
    applyMonsterCyclopediaMessage(Message, m_Races);
    EXPECT_EQ(Summary.count(), 2);
    ASSERT_EQ(m_Races.getMonsterClassifications().size(), 1u);
    EXPECT_EQ(m_Races.getMonsterClassifications()[0], (TMonsterClassification{QStringLiteral("Dragon"), 12, 4}));
}

// The storages hear the message in a fixed order: the unlocked races, the effects, the points,
// the remaining count.
TEST_F(MonsterCyclopediaMessages, BonusEffectsFillBothStoragesInOrderWith255ForNoCount)
{
    QStringList Order;
    QObject::connect(&m_Races, &TMonsterRaceStorage::fullyUnlockedMonsterRaceInformationChanged,
                     [&Order] { Order << QStringLiteral("races"); });
    QObject::connect(&m_BonusEffects, &TMonsterBonusEffectStorage::bonusEffectsChanged,
                     [&Order] { Order << QStringLiteral("effects"); });
    QObject::connect(&m_BonusEffects, &TMonsterBonusEffectStorage::bonusPointsChanged,
                     [&Order] { Order << QStringLiteral("points"); });
    QObject::connect(&m_BonusEffects, &TMonsterBonusEffectStorage::remainingNumberOfAssignableBonusEffectsChanged,
                     [&Order] { Order << QStringLiteral("remaining"); });

    mpb::GameserverMessageMonsterCyclopediaBonusEffects Message;
    Message.set_bonus_points(1200);
    auto* pWound = Message.add_bonus_effects();
    pWound->set_bonus_effect_id(0);
    pWound->set_name("Wound");
    pWound->set_bonus_type(mpb::MONSTER_BONUS_TYPE_OFFENSIVE);
    pWound->set_unlock_cost(600);
    pWound->set_is_unlocked(true);
    pWound->mutable_assignment()->set_race_id(GhostWolf);
    pWound->mutable_assignment()->set_removal_cost(90000);
    auto* pDodge = Message.add_bonus_effects();
    pDodge->set_bonus_effect_id(7);
    pDodge->set_name("Dodge");
    pDodge->set_bonus_type(mpb::MONSTER_BONUS_TYPE_DEFENSIVE);
    pDodge->set_is_unlocked(true);
    Message.add_fully_unlocked_race_ids(DragonLord);
    Message.add_fully_unlocked_race_ids(NotInStaticData);
    applyMonsterCyclopediaBonusEffectsMessage(Message, m_Races, m_BonusEffects, m_Factory);

    EXPECT_EQ(Order, (QStringList{"races", "effects", "points", "remaining"}));
    EXPECT_EQ(m_BonusEffects.getRemainingNumberOfAssignableBonusEffects(), 255);
    EXPECT_EQ(m_BonusEffects.getBonusPoints(), 1200);
    const TMonsterBonusEffect Wound = m_BonusEffects.getBonusEffect(0);
    EXPECT_EQ(Wound.assignedRaceId, GhostWolf);
    EXPECT_EQ(Wound.removalCost, 90000u);
    EXPECT_EQ(Wound.unlockCost, 600);
    EXPECT_EQ(m_BonusEffects.getBonusEffect(7).assignedRaceId, 0);
    ASSERT_EQ(m_BonusEffects.getAvailableBonusEffects().size(), 1u);
    EXPECT_EQ(m_BonusEffects.getAvailableBonusEffects()[0].id, 7);

    const auto& Unlocked = m_Races.getFullyUnlockedMonsterRaces();
    ASSERT_EQ(Unlocked.size(), 3u);
    ASSERT_TRUE(Unlocked.at(GhostWolf).bonusEffectInformation.has_value());
    EXPECT_TRUE(Unlocked.at(GhostWolf).bonusEffectInformation->isBonusEffectAssigned);
    EXPECT_FALSE(Unlocked.at(DragonLord).bonusEffectInformation.has_value());
    EXPECT_NE(m_Races.getMonsterRaceAppearanceInstance(DragonLord), nullptr);
    EXPECT_EQ(m_Races.getMonsterRaceAppearanceInstance(NotInStaticData), nullptr);

    // A race with details carries a copy of its assigned effect.
    auto Details = fullRace(GhostWolf, 4);
    Details.mutable_bonus_effect()->set_bonus_effect_id(0);
    applyMonsterCyclopediaRaceMessage(Details, m_Races, m_BonusEffects, m_Factory);
    const auto& Assigned = *m_Races.getMonsterRaces().front().bonusEffectInformation;
    EXPECT_TRUE(Assigned.isBonusEffectAssigned);
    EXPECT_FALSE(Assigned.canAssignBonusEffect);
    EXPECT_EQ(Assigned.bonusEffect, Wound);
    // A race only listed is not fully unlocked.
    EXPECT_EQ(m_Races.getMonsterRaceAppearanceInstance(Chest), nullptr);

    // A later message names one effect: the other stays; its race loses its assignment part; a
    // count replaces the 255.
    Order.clear();
    mpb::GameserverMessageMonsterCyclopediaBonusEffects Later;
    Later.set_bonus_points(1200);
    *Later.add_bonus_effects() = *pDodge;
    Later.add_fully_unlocked_race_ids(GhostWolf);
    Later.set_remaining_assignable_bonus_effects(2);
    applyMonsterCyclopediaBonusEffectsMessage(Later, m_Races, m_BonusEffects, m_Factory);
    EXPECT_EQ(Order, (QStringList{"races", "effects", "remaining"}));
    EXPECT_EQ(m_BonusEffects.getBonusEffect(0), Wound);
    EXPECT_FALSE(m_Races.getFullyUnlockedMonsterRaces().at(GhostWolf).bonusEffectInformation.has_value());
    EXPECT_EQ(m_BonusEffects.getRemainingNumberOfAssignableBonusEffects(), 2);

    // Closing the cyclopedia resets to 0, not to "no limit"; an unknown effect is the default one.
    m_BonusEffects.reset();
    EXPECT_EQ(m_BonusEffects.getRemainingNumberOfAssignableBonusEffects(), 0);
    EXPECT_TRUE(m_BonusEffects.getBonusEffects().empty());
    EXPECT_EQ(m_BonusEffects.getBonusEffect(7).bonusType, 1);
    EXPECT_TRUE(m_BonusEffects.getBonusEffect(7).name.isEmpty());
}

TEST_F(MonsterCyclopediaMessages, OnlyTheBonusPointBalanceTakesItsSignedValue)
{
    QSignalSpy Points(&m_BonusEffects, &TMonsterBonusEffectStorage::bonusPointsChanged);
    mpb::GameserverMessageResourceBalance Balance;
    Balance.set_resource_type(mpb::RESOURCE_MONSTER_BONUSEFFECT_POINTS);
    Balance.set_balance(777);
    Balance.set_signed_balance(-15);
    applyResourceBalanceMessage(Balance, m_BonusEffects);
    applyResourceBalanceMessage(Balance, m_BonusEffects);
    EXPECT_EQ(m_BonusEffects.getBonusPoints(), -15);
    EXPECT_EQ(Points.count(), 1);

    Balance.set_resource_type(mpb::RESOURCE_BANK_GOLD_BALANCE);
    Balance.set_signed_balance(40);
    applyResourceBalanceMessage(Balance, m_BonusEffects);
    EXPECT_EQ(m_BonusEffects.getBonusPoints(), -15);
}

TEST_F(MonsterCyclopediaMessages, StaticDataLookUpsFindOnlyKnownRaces)
{
    EXPECT_EQ(findMonsterStaticData(NotInStaticData, getStaticMonsters()), nullptr);
    ASSERT_NE(findMonsterStaticData(Chest, getStaticMonsters()), nullptr);
    EXPECT_EQ(findMonsterStaticData(Chest, getStaticMonsters())->OutfitValue, 2000);
    EXPECT_TRUE(getMonsterStaticData(NotInStaticData).Name.isEmpty());
    EXPECT_EQ(getMonsterStaticData(NotInStaticData).RaceId, 0);
    EXPECT_EQ(getBossRaceIds(), std::vector<TMonsterRaceID>{Boss});
    EXPECT_EQ(createMonsterAppearanceInstance(NotInStaticData, m_Factory), nullptr);
}

} // namespace norva::test::monstercyclopediamessages
