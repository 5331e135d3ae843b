// The read-only QML data of the bestiary over hand-made race records, with the program's English
// texts: element bars and their texts, loot groups padded to whole rows, what a race shows at each
// unlock state, and the bonus effect choices of a race.
#include "support/englishtexts.h"

#include "cyclopedia/monsterrace.h"
#include "cyclopedia/ui/monsters/qmlloot.h"
#include "cyclopedia/ui/monsters/qmllootofrarity.h"
#include "cyclopedia/ui/monsters/qmlmonsterclassificationsummary.h"
#include "cyclopedia/ui/monsters/qmlmonsterrace.h"
#include "cyclopedia/ui/monsters/qmlmonstersensitivity.h"
#include "shared/textformatting.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace norva::test::monsterracedata
{

using namespace norva::cyclopedia;
using norva::cyclopedia::TQmlLoot;
using norva::cyclopedia::TQmlLootOfRarity;
using norva::cyclopedia::TQmlMonsterRace;
using norva::cyclopedia::TQmlMonsterSensitivity;

class MonsterRaceDataTest : public testing::Test
{
protected:
    static TMonsterLoot loot(std::uint16_t TypeId, EMonsterLootRarity Rarity, const QString& Name = QString())
    {
        TMonsterLoot Loot;
        Loot.appearanceTypeId = TypeId;
        Loot.rarity = Rarity;
        Loot.name = Name;
        Loot.dropCount = MonsterLootDropCountSeveral;
        return Loot;
    }

    static TMonsterBonusEffect effect(TMonsterBonusEffectID Id, const QString& Name, std::uint32_t RemovalCost = 0)
    {
        TMonsterBonusEffect Effect;
        Effect.id = Id;
        Effect.name = Name;
        Effect.removalCost = RemovalCost;
        return Effect;
    }

    TEnglishTexts m_Texts;
    const QString m_Unknown = qtTrId("monsters_unknown_data");
};

TEST_F(MonsterRaceDataTest, SensitivityBarsAndTextsFollowTheValueClampedOnlyForTheBar)
{
    ASSERT_TRUE(m_Texts.isInstalled());
    struct Case
    {
        std::int16_t value;
        double fill;
        const char* kind;
    };
    const std::vector<Case> Cases = {
        {100, 0.66666, "monsters_sensitivity_neutral"},
        {0, 0.33333, "monsters_sensitivity_immune"},
        {50, 0.5 * 0.33333 + 0.33333, "monsters_sensitivity_strong"},
        {1, 0.01 * 0.33333 + 0.33333, "monsters_sensitivity_strong"},
        {99, 0.99 * 0.33333 + 0.33333, "monsters_sensitivity_strong"},
        {101, 0.01 * 0.33334 + 0.66666, "monsters_sensitivity_weak"},
        {200, 1.0, "monsters_sensitivity_weak"},
        {250, 1.0, "monsters_sensitivity_weak"},
        {-100, 0.5 * 0.33333, "monsters_sensitivity_healing"},
        {-300, 0.33333, "monsters_sensitivity_healing"},
    };
    for (const Case& Entry : Cases)
    {
        SCOPED_TRACE(Entry.value);
        const TQmlMonsterSensitivity Fire(1, Entry.value, true);
        EXPECT_NEAR(Fire.getFillPercentage(), Entry.fill, 1e-9);
        EXPECT_EQ(Fire.getReadableSensitivity(),
                  qtTrId("monsters_sensitivity")
                      .arg(::shared::damageTypeText(1).toLower(), QString::number(Entry.value), qtTrId(Entry.kind)));
    }
    const TQmlMonsterSensitivity Unknown(1, 150, false);
    EXPECT_EQ(Unknown.getFillPercentage(), 0.0);
    EXPECT_EQ(Unknown.getReadableSensitivity(), m_Unknown);
}

TEST_F(MonsterRaceDataTest, RaceHasEightElementBarsInDisplayOrderEvenWhenOnlyOneIsKnown)
{
    TMonsterRace Race;
    Race.raceId = 7;
    Race.unlockState = MonsterUnlockStateSecondDetails;
    Race.sensitivityInformation = TMonsterRaceSensitivityInformation{{{1, 120}, {1, 80}}, {}};
    const TQmlMonsterRace Qml(Race, {});

    const auto& Bars = Qml.getMonsterSensitivities();
    ASSERT_EQ(Bars.size(), 8);
    const std::vector<std::int32_t> Order = {0, 2, 1, 6, 3, 5, 4, 7};
    for (int Position = 0; Position < 8; ++Position)
    {
        const auto* pBar = qobject_cast<TQmlMonsterSensitivity*>(Bars.at(Position));
        ASSERT_NE(pBar, nullptr);
        EXPECT_EQ(pBar->getElementName(), ::shared::damageTypeText(unsigned(Order[std::size_t(Position)])));
        if (Order[std::size_t(Position)] == 1)
        {
            // The first entry for the element counts.
            EXPECT_TRUE(pBar->getReadableSensitivity().contains(QStringLiteral("120")));
        }
        else
        {
            EXPECT_EQ(pBar->getReadableSensitivity(), m_Unknown);
            EXPECT_EQ(pBar->getFillPercentage(), 0.0);
        }
    }
    // With sensitivity information but no locations the locations read unknown.
    EXPECT_EQ(Qml.getMonsterLocations(), m_Unknown);
}

TEST_F(MonsterRaceDataTest, LootGroupsFollowTheRarityOrderAndFillWholeRows)
{
    TMonsterRace Race;
    Race.unlockState = MonsterUnlockStateBasic;
    TMonsterRaceLootInformation Loot;
    // One very rare object listed first, sixteen common ones, nothing in between.
    Loot.loot.push_back(loot(900, MonsterLootRarityVeryRare, QStringLiteral("crown")));
    for (std::uint16_t Type = 100; Type < 116; ++Type)
    {
        Loot.loot.push_back(loot(Type, MonsterLootRarityCommon));
    }
    Loot.loot.push_back(loot(0, MonsterLootRarityVeryRare));
    Race.lootInformation = Loot;
    const TQmlMonsterRace Qml(Race, {});

    const auto Groups = Qml.lootGroups();
    ASSERT_EQ(Groups.size(), 2);
    EXPECT_EQ(Groups[0]->getRarityString(), qtTrId("monsters_object_rarity_common"));
    EXPECT_EQ(Groups[0]->getLootItems().size(), 30);
    EXPECT_EQ(Groups[0]->getLootRows(), 2);
    EXPECT_EQ(Groups[1]->getRarityTooltip(), qtTrId("monsters_object_rarity_veryrare_tooltip"));
    const auto VeryRare = Groups[1]->cells();
    ASSERT_EQ(VeryRare.size(), 15);
    EXPECT_EQ(Groups[1]->getLootRows(), 1);
    EXPECT_EQ(VeryRare[0]->getAppearanceTypeID(), 900u);
    EXPECT_EQ(VeryRare[0]->getName(), QStringLiteral("crown"));
    EXPECT_FALSE(VeryRare[0]->isEmpty());
    EXPECT_EQ(VeryRare[0]->getDropCountString(), qtTrId("monsters_dropcount_several"));
    // An object the player may not know is a secret cell, not a filler.
    EXPECT_FALSE(VeryRare[1]->isEmpty());
    EXPECT_TRUE(VeryRare[1]->isSecretOrUnknown());
    for (int Cell = 2; Cell < 15; ++Cell)
    {
        EXPECT_TRUE(VeryRare[Cell]->isEmpty());
        EXPECT_TRUE(VeryRare[Cell]->isSecretOrUnknown());
        EXPECT_EQ(VeryRare[Cell]->getDropCountString(), m_Unknown);
    }

    // Unlock state 1: loot and difficulty, but the combat figures are unknown and no attack flag is
    // set.
    EXPECT_EQ(Qml.getHitpointsString(), m_Unknown);
    EXPECT_EQ(Qml.getArmorString(), m_Unknown);
    EXPECT_FALSE(Qml.isMeleeAttacker() || Qml.isRangedAttacker() || Qml.isSpellcaster() || Qml.doesNotAttack());
    EXPECT_FALSE(Qml.hasDetails1());
    EXPECT_EQ(Qml.getUnlockState(),
              qtTrId("monsters_unlock_state").arg(QStringLiteral("0"), QStringLiteral("3"), QString()));
}

TEST_F(MonsterRaceDataTest, RaceWithoutRecordsShowsDefaultsAndACompleteRaceItsFigures)
{
    TMonsterRace Unknown;
    const TQmlMonsterRace Bare(Unknown, {});
    EXPECT_TRUE(Bare.isUnknown());
    EXPECT_EQ(Bare.getUnlockState(), m_Unknown);
    EXPECT_EQ(Bare.getMonsterDifficulty(), 1);
    EXPECT_EQ(Bare.getMonsterDifficultyString(),
              qtTrId("monsters_difficulty_tooltip").arg(qtTrId("monsters_difficulty_trivial")));
    EXPECT_EQ(Bare.getMonsterRarity(), 0);
    EXPECT_EQ(Bare.getMonsterRarityString(), qtTrId("monsters_rarity_tooltip").arg(qtTrId("monsters_rarity_common")));
    EXPECT_TRUE(Bare.getMonsterLoot().isEmpty());
    EXPECT_EQ(Bare.getMonsterLocations(), m_Unknown);
    EXPECT_EQ(Bare.getAvailableBonusEffects(), QStringList{m_Unknown});
    EXPECT_EQ(Bare.getUnassignCostString(), m_Unknown);
    EXPECT_EQ(Bare.getCreatureOutfitId(), 0u);

    TMonsterRace Complete;
    Complete.unlockState = MonsterUnlockStateComplete;
    Complete.lootInformation = TMonsterRaceLootInformation{MonsterDifficultyUnknown, MonsterOccurrenceVeryRare, {}};
    Complete.combatInformation =
        TMonsterRaceCombatInformation{25, MonsterAttackTypeRanged, true, 1234567, 4000, 220, 35};
    Complete.sensitivityInformation =
        TMonsterRaceSensitivityInformation{{}, {QStringLiteral("North"), QStringLiteral("Deep <b>caves</b>")}};
    const TQmlMonsterRace Full(Complete, {});
    EXPECT_TRUE(Full.isFullyUnlocked());
    EXPECT_EQ(Full.getUnlockState(),
              qtTrId("monsters_unlock_state").arg(QStringLiteral("3"), QStringLiteral("3"), QString()));
    // A level outside the known ones reads as unknown alone.
    EXPECT_EQ(Full.getMonsterDifficultyString(), qtTrId("dummy_unknown"));
    EXPECT_TRUE(Full.isVeryRare());
    EXPECT_TRUE(Full.isRangedAttacker());
    EXPECT_TRUE(Full.isSpellcaster());
    EXPECT_FALSE(Full.doesNotAttack());
    EXPECT_EQ(Full.getHitpointsString(), QStringLiteral("1,234,567"));
    EXPECT_EQ(Full.getExperienceString(), QStringLiteral("4,000"));
    EXPECT_EQ(Full.getBonusPointsOnUnlockString(), QStringLiteral("25"));
    EXPECT_EQ(Full.getMonsterLocations(), QStringLiteral("North, Deep <b>caves</b>"));
}

TEST_F(MonsterRaceDataTest, BonusEffectChoicesDependOnWhatIsAssignedAndAvailable)
{
    TMonsterRace Race;
    Race.unlockState = MonsterUnlockStateComplete;
    Race.bonusEffectInformation = TMonsterRaceBonusEffectInformation{false, true, {}};

    const TQmlMonsterRace NothingUnlocked(Race, {});
    EXPECT_EQ(NothingUnlocked.getAvailableBonusEffects(), QStringList{qtTrId("monsters_no_unlocked_effects")});
    EXPECT_FALSE(NothingUnlocked.isBonusEffectSelectionEnabled());
    EXPECT_TRUE(NothingUnlocked.canAssignAnotherEffect());
    EXPECT_EQ(NothingUnlocked.getBonusEffectName(), QString());

    const TQmlMonsterRace TwoAvailable(Race,
                                       {effect(2, QStringLiteral("Wound")), effect(5, QStringLiteral("Enflame"))});
    EXPECT_EQ(TwoAvailable.getAvailableBonusEffects(),
              (QStringList{QStringLiteral("Wound"), QStringLiteral("Enflame")}));
    EXPECT_TRUE(TwoAvailable.isBonusEffectSelectionEnabled());

    Race.bonusEffectInformation =
        TMonsterRaceBonusEffectInformation{true, true, effect(9, QStringLiteral("Dodge"), 123456)};
    TQmlMonsterRace Assigned(Race, {effect(2, QStringLiteral("Wound"))});
    EXPECT_EQ(Assigned.getAvailableBonusEffects(), QStringList{QStringLiteral("Dodge")});
    EXPECT_FALSE(Assigned.isBonusEffectSelectionEnabled());
    EXPECT_FALSE(Assigned.canAssignAnotherEffect());
    EXPECT_TRUE(Assigned.isBonusEffectAssigned());
    EXPECT_EQ(Assigned.getUnassignCostString(), QStringLiteral("123,456"));
    EXPECT_EQ(Assigned.getBonusEffectIcon(), QStringLiteral("image://monster-bonus-effects/9"));

    // The one changing flag notifies only on a change.
    QSignalSpy Changed(&Assigned, &TQmlMonsterRace::canAffordCurrentlySelectedEffectUnassignmentChanged);
    Assigned.setCanAffordCurrentlySelectedEffectUnassignment(false);
    Assigned.setCanAffordCurrentlySelectedEffectUnassignment(true);
    Assigned.setCanAffordCurrentlySelectedEffectUnassignment(true);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_TRUE(Assigned.canAffordCurrentlySelectedEffectUnassignment());
}

TEST_F(MonsterRaceDataTest, RaceDeletesItsLootGroupsAndBarsWithItself)
{
    TMonsterRace Race;
    Race.lootInformation = TMonsterRaceLootInformation{};
    Race.lootInformation->loot.push_back(loot(3, MonsterLootRarityRare));
    auto pRace = std::make_unique<TQmlMonsterRace>(Race, std::vector<TMonsterBonusEffect>{});
    ASSERT_EQ(pRace->lootGroups().size(), 1);
    const QPointer<QObject> pGroup = pRace->getMonsterLoot().first();
    const QPointer<QObject> pCell = pRace->lootGroups().first()->getLootItems().first();
    const QPointer<QObject> pBar = pRace->getMonsterSensitivities().first();
    pRace.reset();
    EXPECT_TRUE(pGroup.isNull());
    EXPECT_TRUE(pCell.isNull());
    EXPECT_TRUE(pBar.isNull());
}

TEST_F(MonsterRaceDataTest, ClassificationTileShowsItsIcon)
{
    const norva::cyclopedia::TQmlMonsterClassificationSummary Tile(QStringLiteral("Dragon"), 12, 3);
    EXPECT_EQ(Tile.getImageSource(), QStringLiteral("image://monster-classifications/6"));
    EXPECT_EQ(Tile.getKnownMonsters(), 3u);
}

} // namespace norva::test::monsterracedata
