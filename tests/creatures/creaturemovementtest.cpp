#include "creaturestestsupport.h"

#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creaturemovementtween.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "creatures/types/creaturelookdirection.h"

#include <limits>
#include <stdexcept>

namespace
{

using norva::creatures::stepDirectionBetween;
using norva::creatures::TCreature;
using norva::creatures::TCreatureMovementSpeedCalculator;
using norva::creatures::TCreatureMovementTween;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapExtent;
using norva::worldmap::TWorldMapSubfieldCoordinate;
using norva::worldmap::TWorldMapSubfieldExtent;

// A formula whose speed value is C whatever the creature's speed (A = 0).
TCreatureMovementSpeedCalculator calculatorWithSpeed(double C, std::uint16_t Granularity)
{
    TCreatureMovementSpeedCalculator Calculator;
    Calculator.setFormula(0.0, 1.0, C);
    Calculator.setStepTimeGranularity(Granularity);
    return Calculator;
}

TEST(CreatureMovementSpeed, TheFormulaRoundsHalfUp)
{
    TCreatureMovementSpeedCalculator Calculator;
    Calculator.setFormula(0.0, 1.0, 399.5);
    EXPECT_EQ(Calculator.calculateSpeed(123), 400);
    Calculator.setFormula(0.0, 1.0, 399.49);
    EXPECT_EQ(Calculator.calculateSpeed(123), 399);
    Calculator.setFormula(100.0, 0.0, 0.0);
    EXPECT_EQ(Calculator.calculateSpeed(1), 0) << "ln 1 is 0";
    EXPECT_EQ(Calculator.calculateSpeed(20), 300) << "100 ln 20 = 299.57";
}

TEST(CreatureMovementSpeed, StepDurationsAreMultiplesOfTheGranularity)
{
    TCreature Creature;
    const TWorldMapExtent East(1, 0, 0);
    const TWorldMapExtent SouthWest(-1, 1, 0);
    struct Case
    {
        double Speed;
        std::uint16_t Granularity;
        std::uint16_t GroundSpeed;
        std::int64_t Straight;
        std::int64_t Diagonal;
    };
    const Case Cases[] = {
        {400, 50, 150, 400, 1150},  // floor(375) rounds up to 400; 1125 to 1150
        {3000, 50, 150, 50, 150},   // 50 is one granularity; 150 three
        {200, 50, 10, 50, 150},     // 1000 g / T gives exactly T
        {10000, 50, 10, 50, 50},    // 1 ms is still one granularity
        {10001, 50, 10, 0, 50},     // above 1000 g: no time at all
        {300, 1, 100, 333, 1000},   // granularity 1 keeps the floor
    };
    for (const Case& C : Cases)
    {
        const auto Calculator = calculatorWithSpeed(C.Speed, C.Granularity);
        EXPECT_EQ(Calculator.getStepDuration(Creature, East, C.GroundSpeed), C.Straight) << C.Speed;
        EXPECT_EQ(Calculator.getStepDurationWithDiagonalCost(Creature, East, C.GroundSpeed), C.Straight) << C.Speed;
        EXPECT_EQ(Calculator.getStepDuration(Creature, SouthWest, C.GroundSpeed), C.Straight) << C.Speed;
        EXPECT_EQ(Calculator.getStepDurationWithDiagonalCost(Creature, SouthWest, C.GroundSpeed), C.Diagonal)
            << C.Speed;
    }
}

TEST(CreatureMovementSpeed, TheCreaturesOwnSpeedFeedsTheFormula)
{
    TCreature Creature;
    Creature.setSpeed(20);
    TCreatureMovementSpeedCalculator Calculator;
    Calculator.setFormula(100.0, 0.0, 0.0);
    Calculator.setStepTimeGranularity(50);
    // Speed value 300: 1000 x 150 / 300 = 500.
    EXPECT_EQ(Calculator.getStepDuration(Creature, TWorldMapExtent(0, -1, 0), 150), 500);
}

TEST(CreatureMovementSpeed, NoSpeedOrNoGranularityStillGivesAFiniteDuration)
{
    TCreature Creature;
    const auto NoSpeed = calculatorWithSpeed(0.0, 50);
    EXPECT_EQ(NoSpeed.getStepDuration(Creature, TWorldMapExtent(1, 0, 0), 150), 150000);
    const auto NoGranularity = calculatorWithSpeed(400.0, 0);
    EXPECT_EQ(NoGranularity.getStepDuration(Creature, TWorldMapExtent(1, 0, 0), 150), 375);
}

// The formula's factors come from the server. Where they leave the logarithm no number, or its
// product none an int holds, the speed is no speed or the nearest int, and a creature's step still
// takes a finite time: the slowest for no speed or less, the fastest for more than 16 bits.
TEST(CreatureMovementSpeed, FactorsWithoutANumberForTheSpeedStillGiveAStep)
{
    TCreature Creature;
    Creature.setSpeed(20);
    const struct
    {
        double A, B, C;
        int Speed;
        std::int64_t Duration;
    } Cases[] = {
        {100.0, -20.0, 0.0, 0, 150000},                           // ln 0 is minus infinity
        {-100.0, -20.0, 0.0, 0, 150000},                          // ... and times -100 infinity
        {0.0, -20.0, 0.0, 0, 150000},                             // ... and times 0 no number
        {100.0, -30.0, 0.0, 0, 150000},                           // ln -10 is no number
        {1e300, 0.0, 1e300, std::numeric_limits<int>::max(), 50}, // far beyond an int
        {-1e300, 0.0, 0.0, std::numeric_limits<int>::min(), 150000},
        {0.0, 1.0, -1.0, 0, 150000},    // -0.5 truncates to 0
        {0.0, 1.0, -2.0, -1, 150000},   // less than no speed
        {0.0, 1.0, 70000.0, 70000, 50}, // more than 16 bits
    };
    for (const auto& Case : Cases)
    {
        TCreatureMovementSpeedCalculator Calculator;
        Calculator.setFormula(Case.A, Case.B, Case.C);
        Calculator.setStepTimeGranularity(50);
        EXPECT_EQ(Calculator.calculateSpeed(Creature.getSpeed()), Case.Speed) << Case.A << " " << Case.B;
        EXPECT_EQ(Calculator.getStepDuration(Creature, TWorldMapExtent(1, 0, 0), 150), Case.Duration)
            << Case.A << " " << Case.B << " " << Case.C;
    }
}

TEST(CreatureMovementSpeed, OnlySingleStepsHaveADuration)
{
    TCreature Creature;
    const auto Calculator = calculatorWithSpeed(400.0, 50);
    for (const TWorldMapExtent& Step : {TWorldMapExtent(2, 0, 0), TWorldMapExtent(0, 0, 0), TWorldMapExtent(1, 0, 1)})
    {
        EXPECT_THROW(Calculator.getStepDuration(Creature, Step, 150), std::invalid_argument);
        EXPECT_THROW(Calculator.getStepDurationWithDiagonalCost(Creature, Step, 150), std::invalid_argument);
    }
    try
    {
        Calculator.getStepDuration(Creature, TWorldMapExtent(0, 3, 0), 150);
        FAIL() << "no exception";
    }
    catch (const std::invalid_argument& Error)
    {
        EXPECT_STREQ(Error.what(), "0,3,0 cannot be mapped to a single step!");
    }
}

TEST(CreatureMovementDirection, StepsAndJumps)
{
    const TWorldMapCoordinate From(100, 100, 7);
    struct Case
    {
        TWorldMapCoordinate To;
        int Direction;
    };
    const Case Cases[] = {
        {{100, 99, 7}, 0},   {{101, 99, 7}, 1},  {{101, 100, 7}, 2}, {{101, 101, 7}, 3},  {{100, 101, 7}, 4},
        {{99, 101, 7}, 5},   {{99, 100, 7}, 6},  {{99, 99, 7}, 7},   {{100, 100, 7}, 8},  {{100, 98, 7}, 9},
        {{102, 100, 7}, 10}, {{101, 99, 6}, 10}, {{100, 102, 7}, 11}, {{98, 105, 7}, 12}, {{100, 100, 6}, 8},
        {{100, 99, 8}, 9},
    };
    for (const Case& C : Cases)
    {
        EXPECT_EQ(stepDirectionBetween(From, C.To), C.Direction) << C.To;
    }
}

class CreatureStepTest : public norva::test::CreatureMarkSettingsTest
{
protected:
    void SetUp() override { m_pCreature->setPosition(Origin); }

    TWorldMapSubfieldCoordinate drawnAt(std::int64_t Now)
    {
        m_pCreature->advanceToTime(Now);
        return m_pCreature->getSubfieldPosition();
    }

    const TWorldMapCoordinate Origin{100, 100, 7};
    const TWorldMapCoordinate East{101, 100, 7};
    norva::creatures::TCreatureStorage m_Storage;
    std::shared_ptr<TCreature> m_pCreature = m_Storage.createCreature(7);
};

TEST_F(CreatureStepTest, AReportedStepSlidesFromOriginToDestinationAndSwitchesFieldAtTheMidpoint)
{
    m_pCreature->setPosition(East);
    m_pCreature->startStep(1000, 1400, Origin, 2, 4, 12);
    EXPECT_EQ(m_pCreature->getDirection(), norva::creatures::EAST);
    EXPECT_TRUE(m_pCreature->isMoving());
    EXPECT_EQ(m_pCreature->getStepEndTime(), 1400);

    EXPECT_EQ(drawnAt(1000), TWorldMapSubfieldCoordinate(3200, 3200, 7));
    EXPECT_EQ(m_pCreature->getMovementTween()->getElevation(), 4);
    EXPECT_EQ(drawnAt(1100), TWorldMapSubfieldCoordinate(3208, 3200, 7));
    EXPECT_EQ(m_pCreature->getMovementTween()->getFieldCorrection(), TWorldMapExtent(-1, 0, 0));
    EXPECT_EQ(drawnAt(1200), TWorldMapSubfieldCoordinate(3216, 3200, 7));
    EXPECT_EQ(m_pCreature->getMovementTween()->getFieldCorrection(), TWorldMapExtent(0, 0, 0));
    EXPECT_EQ(m_pCreature->getSubfieldOffset(), TWorldMapSubfieldExtent(-16, 0, 0));
    EXPECT_EQ(m_pCreature->getMovementTween()->getElevation(), 12);
    EXPECT_EQ(drawnAt(1400), TWorldMapSubfieldCoordinate(3232, 3200, 7));
    EXPECT_FALSE(m_pCreature->isMoving());
    EXPECT_EQ(m_pCreature->getPlaceholderInstance()->getElevation(), 12) << "the step's end elevation is kept";
}

TEST_F(CreatureStepTest, AStepOfNoTimeEndsAtItsFirstUpdate)
{
    m_pCreature->setPosition(East);
    m_pCreature->startStep(1000, 1000, Origin, 2, 0, 8);
    EXPECT_FALSE(m_pCreature->isMoving());
    EXPECT_EQ(drawnAt(1000), TWorldMapSubfieldCoordinate(3232, 3200, 7));
}

TEST_F(CreatureStepTest, ThePredictionRunsOnWhenTheServerConfirmsIt)
{
    m_pCreature->startStep(1000, 1400, Origin, 2, 0, 0);
    const auto pTween = m_pCreature->getMovementTween();
    EXPECT_EQ(pTween->getPositionIsDestination(), 0);
    EXPECT_EQ(drawnAt(1100), TWorldMapSubfieldCoordinate(3208, 3200, 7));

    // The same step reported by the server: only the confirmation.
    m_pCreature->setPosition(East);
    m_pCreature->startStep(1150, 1550, Origin, 2, 0, 0);
    EXPECT_EQ(pTween->getPositionIsDestination(), 1);
    EXPECT_EQ(pTween->getStepStartTime(), 1000);
    EXPECT_EQ(drawnAt(1300), TWorldMapSubfieldCoordinate(3224, 3200, 7));
}

TEST_F(CreatureStepTest, ADifferentServerStepRestartsTheStep)
{
    m_pCreature->startStep(1000, 1400, Origin, 2, 0, 0);
    m_pCreature->advanceToTime(1100);
    const TWorldMapCoordinate South(100, 101, 7);
    m_pCreature->setPosition(South);
    m_pCreature->startStep(1150, 1550, Origin, 4, 0, 0);
    const auto pTween = m_pCreature->getMovementTween();
    EXPECT_EQ(pTween->getStepStartTime(), 1150);
    EXPECT_EQ(pTween->getPositionIsDestination(), 1);
    EXPECT_EQ(pTween->getDestination(), South);
    EXPECT_EQ(m_pCreature->getDirection(), norva::creatures::SOUTH);
}

TEST_F(CreatureStepTest, AnUnconfirmedPredictionBlocksFurtherPredictionsEvenAfterItsEnd)
{
    m_pCreature->startStep(1000, 1400, Origin, 2, 0, 0);
    m_pCreature->advanceToTime(2000);
    EXPECT_FALSE(m_pCreature->isMoving());
    // Still unconfirmed: drawn on the destination while the stored position is the origin.
    EXPECT_EQ(m_pCreature->getSubfieldPosition(), TWorldMapSubfieldCoordinate(3232, 3200, 7));
    m_pCreature->startStep(2100, 2500, Origin, 4, 0, 0);
    EXPECT_EQ(m_pCreature->getMovementTween()->getStepStartTime(), 1000);
    EXPECT_EQ(m_pCreature->getDirection(), norva::creatures::SOUTH) << "the facing turns even so";

    // A confirmed, finished step lets the next prediction start.
    m_pCreature->setPosition(East);
    m_pCreature->startStep(2600, 3000, Origin, 2, 0, 0);
    m_pCreature->advanceToTime(3000);
    m_pCreature->startStep(3100, 3500, East, 3, 0, 0);
    EXPECT_EQ(m_pCreature->getMovementTween()->getStepStartTime(), 3100);
    EXPECT_EQ(m_pCreature->getDirection(), norva::creatures::EAST) << "diagonal steps face east or west";
}

TEST_F(CreatureStepTest, AChainedServerStepCatchesUp)
{
    struct Case
    {
        std::int64_t SecondStart;
        double CatchUp;
        int StartOffsetX;
    };
    // The first step runs from 1000 to 1400; the second starts at 40 % and at 80 % of it.
    const Case Cases[] = {{1160, 1.5, -48}, {1320, 1.2, -38}};
    for (const Case& C : Cases)
    {
        m_pCreature->resetMovement();
        m_pCreature->setPosition(East);
        m_pCreature->startStep(1000, 1400, Origin, 2, 0, 0);
        m_pCreature->advanceToTime(C.SecondStart);
        const TWorldMapCoordinate FurtherEast(102, 100, 7);
        m_pCreature->setPosition(FurtherEast);
        m_pCreature->startStep(C.SecondStart, C.SecondStart + 400, East, 2, 0, 0);
        const auto pTween = m_pCreature->getMovementTween();
        EXPECT_DOUBLE_EQ(pTween->getCatchUpFactor(), C.CatchUp);
        m_pCreature->advanceToTime(C.SecondStart);
        EXPECT_EQ(pTween->getOffsetFromDestination(), TWorldMapSubfieldExtent(C.StartOffsetX, 0, 0));
        // At the start the creature is drawn behind the second step's origin.
        EXPECT_EQ(m_pCreature->getSubfieldPosition().getX(), 102 * 32 + C.StartOffsetX);
        m_pCreature->advanceToTime(C.SecondStart + 400);
        EXPECT_EQ(m_pCreature->getSubfieldPosition().getX(), 102 * 32);
    }
}

TEST_F(CreatureStepTest, AJumpTurnsTheCreatureButDoesNotSlide)
{
    // A jump direction starts no slide: the tween keeps no step.
    m_pCreature->setPosition(TWorldMapCoordinate(105, 100, 7));
    m_pCreature->startStep(1000, 1400, Origin, 10, 0, 0);
    EXPECT_EQ(m_pCreature->getDirection(), norva::creatures::EAST);
    EXPECT_EQ(m_pCreature->getMovementTween()->getDestination(), Origin);
    EXPECT_EQ(drawnAt(1100), TWorldMapSubfieldCoordinate(105 * 32, 3200, 7));
}

TEST(CreatureMovementTweenTest, StopAtCurrentPositionFreezesTheDrawnPlace)
{
    TCreatureMovementTween Tween;
    EXPECT_TRUE(Tween.isConfirmedStepFinished()) << "a new tween is idle";
    Tween.startStep(0, 400, TWorldMapCoordinate(10, 10, 7), 4, 0, 0, 1);
    Tween.advanceToTime(100);
    Tween.stopAtCurrentPosition();
    EXPECT_TRUE(Tween.isFinished());
    EXPECT_EQ(Tween.getStepEndTime(), 100);
    EXPECT_DOUBLE_EQ(Tween.getProgress(), 1.0);

    TCreatureMovementTween Predicted;
    Predicted.startStep(0, 400, TWorldMapCoordinate(10, 10, 7), 4, 0, 0, 0);
    Predicted.advanceToTime(300);
    Predicted.stopAtCurrentPosition();
    EXPECT_FALSE(Predicted.isFinished());
    EXPECT_EQ(Predicted.getStepStartTime(), 299);
    EXPECT_DOUBLE_EQ(Predicted.getProgress(), 0.0);
}

TEST_F(CreatureStepTest, PlaceholderEntriesFollowTheStep)
{
    const auto OutfitType = norva::test::makeCreatureOutfitType(1, 101);
    m_pCreature->setOutfitInstance(norva::test::makeOutfit(OutfitType));
    const auto pPlaceholder = m_pCreature->getPlaceholderInstance();
    const auto drawn = [&](std::int64_t Now, const TWorldMapCoordinate& Anchor) {
        pPlaceholder->updateAnimation(Now);
        std::vector<norva::appearances::TAppearanceInstanceSpriteDrawInfo> Entries;
        pPlaceholder->appendSpriteDrawInfos(Anchor, Entries);
        EXPECT_EQ(Entries.size(), 1U);
        return Entries.empty() ? std::make_pair(TWorldMapCoordinate(), TWorldMapSubfieldExtent())
                               : std::make_pair(Entries[0].coordinate, Entries[0].offset);
    };

    // East: on the destination, x offset from -32 to 0 (at progress 0 the origin, offset 0).
    m_pCreature->setPosition(East);
    m_pCreature->startStep(1000, 1400, Origin, 2, 0, 0);
    EXPECT_EQ(drawn(1000, East), std::make_pair(Origin, TWorldMapSubfieldExtent(0, 0, 0)));
    EXPECT_EQ(drawn(1100, East), std::make_pair(East, TWorldMapSubfieldExtent(-24, 0, 0)));
    EXPECT_EQ(drawn(1300, East), std::make_pair(East, TWorldMapSubfieldExtent(-8, 0, 0)));
    EXPECT_EQ(drawn(1400, East), std::make_pair(East, TWorldMapSubfieldExtent(0, 0, 0)));

    // West: on the origin with an offset from 0 to -32, then on the destination.
    const TWorldMapCoordinate West(100, 100, 7);
    m_pCreature->setPosition(West);
    m_pCreature->startStep(2000, 2400, East, 6, 0, 0);
    EXPECT_EQ(drawn(2100, West), std::make_pair(East, TWorldMapSubfieldExtent(-8, 0, 0)));
    EXPECT_EQ(drawn(2300, West), std::make_pair(East, TWorldMapSubfieldExtent(-24, 0, 0)));
    EXPECT_EQ(drawn(2400, West), std::make_pair(West, TWorldMapSubfieldExtent(0, 0, 0)));
}

} // namespace

namespace
{

TEST_F(CreatureStepTest, TheLocalPlayerKeepsItsWalkingFramesBrieflyOnlyWhileHeld)
{
    const auto OutfitType = norva::test::makeCreatureOutfitType(1, 101);
    const auto pOutfit = norva::test::makeOutfit(OutfitType);
    m_pCreature->setOutfitInstance(pOutfit);
    m_pCreature->markAsLocalPlayer();
    const auto pPlaceholder = m_pCreature->getPlaceholderInstance();
    const auto walking = [&](std::int64_t Now) {
        pPlaceholder->updateAnimation(Now);
        std::vector<norva::appearances::TAppearanceInstanceSpriteDrawInfo> Entries;
        pPlaceholder->appendSpriteDrawInfos(m_pCreature->getPosition(), Entries);
        EXPECT_EQ(Entries.size(), 1U);
        const std::uint32_t Sprite = Entries.empty() ? 0 : norva::test::spriteIdOf(Entries[0].spriteInfo);
        EXPECT_TRUE(Sprite == norva::test::spriteIdOf(pOutfit->getMovingSpriteInfo()) ||
                    Sprite == norva::test::idleSpriteOf(*pOutfit));
        return Sprite == norva::test::spriteIdOf(pOutfit->getMovingSpriteInfo());
    };

    m_pCreature->setPosition(East);
    m_pCreature->startStep(1000, 1400, Origin, 2, 0, 0);
    EXPECT_TRUE(walking(1200));
    EXPECT_TRUE(walking(1399));
    EXPECT_FALSE(walking(1450)) << "no hold";
    pPlaceholder->setWalkHold(true);
    EXPECT_TRUE(walking(1470)) << "within 75 ms of the last moving frame";
    EXPECT_FALSE(walking(1480));

    m_pCreature->startStep(2000, 2400, East, 2, 0, 0);
    EXPECT_TRUE(walking(2399));
    m_pCreature->resetMovement();
    EXPECT_FALSE(walking(2400)) << "a reset shows the standing frames at once";
}

} // namespace
