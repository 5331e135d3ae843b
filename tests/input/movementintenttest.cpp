#include "input/actions/gameactionplayermovementintent.h"
#include "input/actions/movementintentstop.h"
#include "input/actions/movementintenttargetcoordinate.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace norva::test
{
namespace
{

using norva::input::EPlayerMovementIntentType;
using norva::input::TMovementIntentStop;
using norva::input::TMovementIntentTargetCoordinate;
using norva::worldmap::TWorldMapCoordinate;

TEST(MovementIntentTest, Equality)
{
    const TMovementIntentTargetCoordinate Walk(TWorldMapCoordinate(100, 200, 7), false);
    const TMovementIntentTargetCoordinate SameWalk(TWorldMapCoordinate(100, 200, 7), false);
    const TMovementIntentTargetCoordinate WalkOntoImpassable(TWorldMapCoordinate(100, 200, 7), true);
    const TMovementIntentTargetCoordinate OtherFloor(TWorldMapCoordinate(100, 200, 6), false);
    const TMovementIntentStop Stop;
    const TMovementIntentStop OtherStop;

    EXPECT_TRUE(Walk == SameWalk);
    EXPECT_FALSE(Walk != SameWalk);
    EXPECT_TRUE(Walk != WalkOntoImpassable);
    EXPECT_TRUE(Walk != OtherFloor);
    EXPECT_TRUE(Stop == OtherStop);
    EXPECT_TRUE(Stop != Walk);
    EXPECT_TRUE(Walk != Stop);
}

TEST(MovementIntentTest, TheMovementActionIsType41AndReportsItsIntentsType)
{
    const auto Walk = norva::input::createMoveToCoordinateGameAction(TWorldMapCoordinate(31998, 30998, 7), false);
    ASSERT_TRUE(Walk);
    EXPECT_EQ(Walk->getType(), 41);
    EXPECT_FALSE(Walk->isManualScreenshot());
    const auto Movement = std::dynamic_pointer_cast<norva::input::TGameActionPlayerMovementIntent>(Walk);
    ASSERT_TRUE(Movement);
    EXPECT_EQ(Movement->getIntentType(), EPlayerMovementIntentType::TargetCoordinate);
    const auto Target = std::dynamic_pointer_cast<TMovementIntentTargetCoordinate>(Movement->getIntent());
    ASSERT_TRUE(Target);
    EXPECT_EQ(Target->getCoordinate(), TWorldMapCoordinate(31998, 30998, 7));
    EXPECT_FALSE(Target->getAllowImpassableDestination());

    const auto OntoImpassable = std::dynamic_pointer_cast<norva::input::TGameActionPlayerMovementIntent>(
        norva::input::createMoveToCoordinateGameAction(TWorldMapCoordinate(1, 2, 3), true));
    ASSERT_TRUE(OntoImpassable);
    EXPECT_TRUE(std::static_pointer_cast<TMovementIntentTargetCoordinate>(OntoImpassable->getIntent())
                    ->getAllowImpassableDestination());

    const norva::input::TGameActionPlayerMovementIntent StopAction(std::make_shared<TMovementIntentStop>());
    EXPECT_EQ(StopAction.getType(), 41);
    EXPECT_EQ(StopAction.getIntentType(), EPlayerMovementIntentType::Stop);
}

TEST(MovementIntentTest, AMovementActionNeedsAnIntent)
{
    EXPECT_THROW(norva::input::TGameActionPlayerMovementIntent(nullptr), std::invalid_argument);
}

} // namespace
} // namespace norva::test
