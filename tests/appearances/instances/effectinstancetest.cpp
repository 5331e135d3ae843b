#include "instancestestsupport.h"

#include "animation/worldmaplinearmovementtween.h"
#include "appearances/delayedeffectinstance.h"
#include "appearances/fieldeffectinstance.h"
#include "appearances/missileeffectinstance.h"
#include "appearances/tutorialfieldeffectinstance.h"
#include "appearances/types/dummyappearanceinstancespriteinfo.h"

namespace
{

using namespace norva::appearances;
using norva::test::currentSpriteId;
using norva::test::makeType;
using norva::test::spriteIdOf;
using norva::test::TGroupLayout;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapSubfieldCoordinate;

TAppearanceType effectType(const TGroupLayout& Group)
{
    return makeType(2, {{0, Group}});
}

// Missiles: a 3 x 3 pattern, sprite 1 + x + 3y.
TAppearanceType missileType()
{
    return makeType(3, {{0, TGroupLayout{3, 3, 1, 1, 1, 1}}});
}

class MissileTest : public ::testing::Test
{
protected:
    void TearDown() override { TMissileEffectInstance::setMissileFlyDelay(150); }

    const TAppearanceType m_Type = missileType();
};

TEST_F(MissileTest, FlightTakesTheRootOfTheDistanceInSteps)
{
    const struct
    {
        TWorldMapCoordinate Target;
        std::int64_t Duration;
    } Cases[] = {
        {{104, 100, 7}, 300}, // 4 fields: trunc(sqrt 4) = 2 steps
        {{103, 100, 7}, 150}, // trunc(sqrt 3) = 1
        {{100, 109, 7}, 450}, // 9 fields: 3 steps
        {{103, 104, 7}, 300}, // 5 fields diagonal: trunc(sqrt 5) = 2
        {{101, 100, 7}, 150}, {{100, 100, 7}, 0},
    };
    for (const auto& Case : Cases)
    {
        TMissileEffectInstance Missile(m_Type, {100, 100, 7}, 0, Case.Target, 0, {1000, 0});
        EXPECT_EQ(Missile.getFlight()->getStartTime(), 1000) << Case.Target;
        EXPECT_EQ(Missile.getFlight()->getEndTime(), 1000 + Case.Duration) << Case.Target;
        EXPECT_EQ(Missile.isFinished(), Case.Duration == 0) << Case.Target;
    }

    TMissileEffectInstance::setMissileFlyDelay(40);
    TMissileEffectInstance Quick(m_Type, {100, 100, 7}, 0, {104, 100, 7}, 0, {0, 0});
    EXPECT_EQ(Quick.getFlight()->getEndTime(), 80);
}

TEST_F(MissileTest, PatternPointsInTheDirectionOfFlight)
{
    const struct
    {
        const char* Name;
        int Dx, Dy;
        std::uint32_t X, Y;
    } Cases[] = {
        {"up", 0, -3, 1, 0},
        {"right", 4, 0, 2, 1},
        {"down-left", -2, 2, 0, 2},
        {"up-left", -2, -2, 0, 0},
        {"up-right", 3, -3, 2, 0},
        {"left", -5, 0, 0, 1},
        {"down", 0, 1, 1, 2},
        {"down-right", 1, 1, 2, 2},
        {"same field", 0, 0, 2, 1},
        {"steep up-right", 1, -3, 1, 0},    // 71.6 degrees: up
        {"shallow down-left", -3, 1, 0, 1}, // -161.6 degrees: left
    };
    for (const auto& Case : Cases)
    {
        TMissileEffectInstance Missile(m_Type, {50, 50, 7}, 0, {50 + Case.Dx, 50 + Case.Dy, 7}, 0, {0, 0});
        EXPECT_EQ(currentSpriteId(Missile), 1 + Case.X + 3 * Case.Y) << Case.Name;
    }
}

TEST_F(MissileTest, FliesInPixelsFromElevatedSourceToTargetAndEnds)
{
    // Source (10, 10) raised by 8, target (12, 10) raised by 4: 64 + 4 pixels to the right.
    TMissileEffectInstance Missile(m_Type, {10, 10, 7}, 8, {12, 10, 6}, 4, {1000, 0});
    EXPECT_EQ(Missile.getPixelPosition(), TWorldMapSubfieldCoordinate(312, 312, 7));
    EXPECT_FALSE(Missile.isFinished());
    const struct
    {
        std::int64_t Now;
        TWorldMapSubfieldCoordinate Position;
        bool Finished;
    } Steps[] = {
        {900, {312, 312, 7}, false},  {1075, {346, 314, 7}, false}, // half way: 34 and 2, rounded half up
        {1100, {357, 315, 7}, false},                               // two thirds: 45.3 and 2.7
        {1149, {380, 316, 7}, false}, {1150, {380, 316, 7}, true},  {2000, {380, 316, 7}, true},
    };
    for (const auto& Step : Steps)
    {
        EXPECT_TRUE(Missile.updateAnimation(Step.Now));
        EXPECT_EQ(Missile.getPixelPosition(), Step.Position) << Step.Now;
        EXPECT_EQ(Missile.isFinished(), Step.Finished) << Step.Now;
    }
}

TEST(LinearMovementTween, ZeroDurationIsFinishedWithoutDividing)
{
    norva::animation::TWorldMapLinearMovementTween Tween(500, 500, {10, 20, 7}, 0, 0);
    EXPECT_TRUE(Tween.isFinished());
    EXPECT_EQ(Tween.getProgress(), 0.0) << "before its first update";
    // Complete from the first update at its end on; never reported as just finished.
    EXPECT_FALSE(Tween.update(500));
    EXPECT_EQ(Tween.getProgress(), 1.0);
    EXPECT_EQ(Tween.getPosition(), TWorldMapSubfieldCoordinate(10, 20, 7));
    EXPECT_FALSE(Tween.update(501));
    EXPECT_EQ(Tween.getProgress(), 1.0);

    norva::animation::TDurationTween Running(0, 100);
    EXPECT_FALSE(Running.update(50));
    EXPECT_TRUE(Running.update(100));
    EXPECT_FALSE(Running.update(150));
}

TEST(FieldEffectInstance, PixelPositionIsRaisedByTheElevation)
{
    const TAppearanceType Type = effectType({2, 2, 1, 1, 1, 1});
    TFieldEffectInstance Effect(Type, {10, 20, 7}, 8, {0, 0});
    EXPECT_EQ(Effect.getPixelPosition(), TWorldMapSubfieldCoordinate(312, 632, 7));
    // The pattern follows the field like any pattern object: (0, 0).
    EXPECT_EQ(currentSpriteId(Effect), 1u);
    TFieldEffectInstance Odd(Type, {11, 21, 7}, 0, {0, 0});
    EXPECT_EQ(currentSpriteId(Odd), 4u);
}

TEST(FieldEffectInstance, EndsWithItsCountedAnimationOrAtOnceWithoutOne)
{
    const TAppearanceType Still = effectType({1, 1, 1, 1, 1, 1});
    EXPECT_TRUE(TFieldEffectInstance(Still, {1, 1, 7}, 0, {0, 0}).isFinished());

    TGroupLayout Sparkle{1, 1, 1, 1, 3, 1, {100, 100, 100}, norva::protobuf::shared::ANIMATION_LOOP_TYPE_COUNTED, 1};
    const TAppearanceType Counted = effectType(Sparkle);
    TFieldEffectInstance Effect(Counted, {1, 1, 7}, 0, {1000, 0});
    EXPECT_FALSE(Effect.isFinished());
    Effect.updateAnimation(1250);
    EXPECT_EQ(currentSpriteId(Effect), 3u);
    EXPECT_FALSE(Effect.isFinished());
    Effect.updateAnimation(1300);
    EXPECT_TRUE(Effect.isFinished());

    Sparkle.LoopType = norva::protobuf::shared::ANIMATION_LOOP_TYPE_INFINITE;
    const TAppearanceType Forever = effectType(Sparkle);
    TFieldEffectInstance Endless(Forever, {1, 1, 7}, 0, {0, 0});
    Endless.updateAnimation(100000);
    EXPECT_FALSE(Endless.isFinished());
}

TEST(TutorialFieldEffectInstance, RepeatsUntilItsOwnerEndsIt)
{
    const TAppearanceType Counted =
        effectType({1, 1, 1, 1, 3, 1, {100, 100, 100}, norva::protobuf::shared::ANIMATION_LOOP_TYPE_COUNTED, 1});
    TTutorialFieldEffectInstance Marker(Counted, {5, 5, 7}, 0, {0, 0});
    std::vector<std::uint32_t> Ids;
    for (const std::int64_t Now : {100, 200, 300, 400, 500})
    {
        Marker.updateAnimation(Now);
        Ids.push_back(currentSpriteId(Marker));
    }
    EXPECT_EQ(Ids, (std::vector<std::uint32_t>{2, 3, 1, 2, 3}));
    EXPECT_FALSE(Marker.isFinished());
    Marker.setFinished(true);
    EXPECT_TRUE(Marker.isFinished());
}

class DelayedEffectTest : public ::testing::Test
{
protected:
    const TAppearanceType m_Type = effectType({1, 1, 1, 1, 3, 1, {100, 100, 100}});
};

TEST_F(DelayedEffectTest, DrawsNothingUntilTheDelayHasPassed)
{
    auto pInner = std::make_shared<TFieldEffectInstance>(m_Type, TWorldMapCoordinate{10, 20, 7}, 8,
                                                         TAppearanceInstanceCreation{1000, 0});
    TDelayedEffectInstance Delayed(pInner, 1000, 0);
    std::vector<TAppearanceInstanceSpriteDrawInfo> DrawInfos;

    // At exactly the creation time a delay of 0 has not passed yet.
    EXPECT_FALSE(Delayed.updateAnimation(1000));
    EXPECT_FALSE(Delayed.isActive());
    EXPECT_NE(&Delayed.getAppearanceType(), &m_Type);
    EXPECT_EQ(Delayed.getCurrentSpriteInfo()->getSpriteInfoKind(), IAppearanceInstanceSpriteInfo::Dummy);
    Delayed.appendSpriteDrawInfos({10, 20, 7}, DrawInfos);
    EXPECT_TRUE(DrawInfos.empty());
    // Position and end are the inner effect's all along.
    EXPECT_EQ(Delayed.getPixelPosition(), TWorldMapSubfieldCoordinate(312, 632, 7));
    EXPECT_FALSE(Delayed.isFinished());

    Delayed.updateAnimation(1001);
    EXPECT_TRUE(Delayed.isActive());
    EXPECT_EQ(&Delayed.getAppearanceType(), &m_Type);
    EXPECT_EQ(Delayed.getCurrentSpriteInfo(), pInner->getCurrentSpriteInfo());
    Delayed.appendSpriteDrawInfos({10, 20, 7}, DrawInfos);
    ASSERT_EQ(DrawInfos.size(), 1u);
    EXPECT_EQ(DrawInfos[0].spriteInfo, pInner->getCurrentSpriteInfo());
}

TEST_F(DelayedEffectTest, InnerAnimationStartsAtItsFirstPhaseAfterTheDelay)
{
    auto pInner = std::make_shared<TFieldEffectInstance>(m_Type, TWorldMapCoordinate{3, 3, 7}, 0,
                                                         TAppearanceInstanceCreation{1000, 0});
    TDelayedEffectInstance Delayed(pInner, 1000, 500);
    EXPECT_FALSE(Delayed.updateAnimation(1300));
    EXPECT_FALSE(Delayed.updateAnimation(1500));
    EXPECT_FALSE(Delayed.isActive());
    EXPECT_FALSE(Delayed.updateAnimation(1550));
    EXPECT_TRUE(Delayed.isActive());
    EXPECT_EQ(spriteIdOf(Delayed.getCurrentSpriteInfo()), 1u);
    EXPECT_TRUE(Delayed.updateAnimation(1600));
    EXPECT_EQ(spriteIdOf(Delayed.getCurrentSpriteInfo()), 2u);
    EXPECT_TRUE(Delayed.updateAnimation(1700));
    EXPECT_EQ(spriteIdOf(Delayed.getCurrentSpriteInfo()), 3u);
}

} // namespace
