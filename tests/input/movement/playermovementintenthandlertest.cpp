#include "movementtestworld.h"

#include "config/clientoption.h"
#include "input/actions/movementintentdirection.h"
#include "input/actions/movementintentrotate.h"
#include "input/actions/movementintentstop.h"
#include "input/actions/movementintenttargetcoordinate.h"

#include <gtest/gtest.h>

namespace
{

using norva::config::EClientOption;
using norva::input::TMovementIntentDirection;
using norva::input::TMovementIntentRotate;
using norva::input::TMovementIntentStop;
using norva::input::TMovementIntentTargetCoordinate;
using norva::test::TMovementTestWorld;
using norva::worldmap::EWorldMapDirection;
using norva::worldmap::TWorldMapCoordinate;
using TEvents = std::vector<std::string>;

std::shared_ptr<TMovementIntentTargetCoordinate> target(int X, int Y, int Z = TMovementTestWorld::Floor)
{
    return std::make_shared<TMovementIntentTargetCoordinate>(TWorldMapCoordinate(X, Y, Z), true);
}

// A server that accepts every single step at once.
void acceptSingleSteps(TMovementTestWorld& World)
{
    using H = norva::input::TPlayerMovementIntentHandler;
    QObject::connect(World.Handler.get(), &H::sendGoNorth, [&World]() { World.serverStep(0, -1); });
    QObject::connect(World.Handler.get(), &H::sendGoEast, [&World]() { World.serverStep(1, 0); });
}

TEST(PlayerMovementIntentHandler, AHeldKeyRepeatsAfterTheKeyboardDelayThenEvery50MsButStepsOnlyWhenTheLastStepEnded)
{
    TMovementTestWorld World;
    acceptSingleSteps(World);

    World.Handler->setIntent(std::make_shared<TMovementIntentDirection>(EWorldMapDirection::NORTH));
    EXPECT_EQ(World.takeEvents(), TEvents{"GoNorth"});
    EXPECT_EQ(World.pPlayer->getPosition(), TWorldMapCoordinate(100, 99, TMovementTestWorld::Floor));
    EXPECT_EQ(World.Handler->getNextStepTime(), 250);

    // Not yet more than the 250 ms keyboard delay.
    World.frame(100);
    World.frame(250);
    EXPECT_TRUE(World.takeEvents().empty());
    EXPECT_EQ(World.Handler->getHeldCommandRepeatCount(), 0);

    // The first repetition; the step before it has ended, so the next one goes out.
    World.frame(251);
    EXPECT_EQ(World.takeEvents(), TEvents{"GoNorth"});
    EXPECT_EQ(World.Handler->getHeldCommandRepeatCount(), 1);

    // Repetitions every 50 ms while that step runs (until 501) send nothing.
    World.frame(302);
    World.frame(353);
    World.frame(404);
    World.frame(455);
    EXPECT_TRUE(World.takeEvents().empty());
    EXPECT_EQ(World.Handler->getHeldCommandRepeatCount(), 5);

    World.frame(502);
    EXPECT_EQ(World.takeEvents(), TEvents{"GoNorth"});
    EXPECT_EQ(World.pPlayer->getPosition(), TWorldMapCoordinate(100, 97, TMovementTestWorld::Floor));

    // Releasing the key: the step under way ends, nothing follows.
    World.Handler->setIntent(std::make_shared<TMovementIntentStop>());
    for (int Time = 560; Time < 2000; Time += 50)
    {
        World.frame(Time);
    }
    EXPECT_TRUE(World.takeEvents().empty());
    EXPECT_EQ(World.pPlayer->getPosition(), TWorldMapCoordinate(100, 97, TMovementTestWorld::Floor));
}

TEST(PlayerMovementIntentHandler, TheKeyboardDelayComesFromTheOptionsWhenNotTheDefault)
{
    TMovementTestWorld World;
    acceptSingleSteps(World);
    World.pOptions->setBoolOption(EClientOption::keyboardDelayUseDefault, false);
    World.pOptions->setIntOption(EClientOption::keyboardDelayMs, 600);

    World.Handler->setIntent(std::make_shared<TMovementIntentDirection>(EWorldMapDirection::EAST));
    EXPECT_EQ(World.takeEvents(), TEvents{"GoEast"});
    World.frame(300);
    World.frame(600);
    EXPECT_EQ(World.Handler->getHeldCommandRepeatCount(), 0);
    World.frame(601);
    EXPECT_EQ(World.Handler->getHeldCommandRepeatCount(), 1);
    EXPECT_EQ(World.takeEvents(), TEvents{"GoEast"});
}

TEST(PlayerMovementIntentHandler, TurningSendsRotationsAndATurnThenAStepCountsAsARepetition)
{
    TMovementTestWorld World;
    World.Handler->setIntent(std::make_shared<TMovementIntentRotate>(norva::creatures::WEST));
    World.Handler->setIntent(std::make_shared<TMovementIntentRotate>(norva::creatures::SOUTH));
    EXPECT_EQ(World.takeEvents(), (TEvents{"RotateWest", "RotateSouth"}));
    EXPECT_EQ(World.Handler->getHeldCommand(), norva::input::EMovementCommand::None);

    World.Handler->setIntent(std::make_shared<TMovementIntentDirection>(EWorldMapDirection::SOUTH));
    EXPECT_EQ(World.takeEvents(), TEvents{"GoSouth"});
    EXPECT_EQ(World.Handler->getHeldCommand(), norva::input::EMovementCommand::StepSouth);
    EXPECT_EQ(World.Handler->getHeldCommandRepeatCount(), 1);
}

TEST(PlayerMovementIntentHandler, AClickSendsAPathAndPredictsItsFirstStep)
{
    TMovementTestWorld World;
    World.Handler->setIntent(target(104, 100));
    EXPECT_EQ(World.takeEvents(), TEvents{"GoPath E E E E"});
    EXPECT_EQ(World.Handler->getPendingStep(), std::make_pair(1, 0));
    EXPECT_TRUE(World.pPlayer->isMoving()) << "the first step is shown before the server confirms it";
    EXPECT_EQ(World.Handler->getPathIndex(), 1);

    // The server's step matches the prediction: the path index stays.
    World.pClock->set(100);
    World.serverStep(1, 0);
    EXPECT_EQ(World.Handler->getPendingStep(), std::make_pair(0, 0));
    EXPECT_EQ(World.Handler->getPathIndex(), 1);

    // When the step has ended, the next one is predicted; nothing new is sent.
    World.frame(400);
    EXPECT_EQ(World.Handler->getPendingStep(), std::make_pair(1, 0));
    EXPECT_EQ(World.Handler->getPathIndex(), 2);
    EXPECT_TRUE(World.takeEvents().empty());

    // Arriving on the destination ends the walk.
    World.serverStep(1, 0);
    World.serverStep(1, 0);
    World.serverStep(1, 0);
    EXPECT_FALSE(World.Handler->hasDestination());
    EXPECT_EQ(World.Handler->getPathLength(), 0);
}

TEST(PlayerMovementIntentHandler, ClicksAnswerWithStepsPathsOrNothing)
{
    struct TCase
    {
        TWorldMapCoordinate click;
        TEvents expected;
    };
    const TCase Cases[] = {
        // A neighbour is one single step, never a path.
        {{101, 100, TMovementTestWorld::Floor}, {"GoEast"}},
        {{100, 99, TMovementTestWorld::Floor}, {"GoNorth"}},
        // The own field sends nothing.
        {{100, 100, TMovementTestWorld::Floor}, {}},
    };
    for (const TCase& Case : Cases)
    {
        TMovementTestWorld World;
        World.Handler->setIntent(target(Case.click.getX(), Case.click.getY(), Case.click.getZ()));
        EXPECT_EQ(World.takeEvents(), Case.expected) << Case.click;
    }
}

TEST(PlayerMovementIntentHandler, RefusedWalksShowTheirReasonOnTheStatusLineAndForgetTheDestination)
{
    struct TCase
    {
        TWorldMapCoordinate click;
        std::string status;
    };
    const TCase Cases[] = {
        {{103, 100, TMovementTestWorld::Floor}, "action 97 sorry_not_possible"},
        {{100, 211, TMovementTestWorld::Floor}, "action 97 destination_out_of_range"},
        {{103, 100, TMovementTestWorld::Floor - 1}, "action 97 first_go_upstairs"},
        {{103, 100, TMovementTestWorld::Floor + 1}, "action 97 first_go_downstairs"},
        {{108, 108, TMovementTestWorld::Floor}, "action 97 there_is_no_way"},
    };
    for (const TCase& Case : Cases)
    {
        TMovementTestWorld World;
        World.wall(TWorldMapCoordinate(103, 100, TMovementTestWorld::Floor));
        // A walled-in field.
        for (int X = 107; X <= 109; ++X)
        {
            for (int Y = 107; Y <= 109; ++Y)
            {
                if (X != 108 || Y != 108)
                {
                    World.wall(TWorldMapCoordinate(X, Y, TMovementTestWorld::Floor));
                }
            }
        }
        World.Handler->setIntent(target(Case.click.getX(), Case.click.getY(), Case.click.getZ()));
        EXPECT_EQ(World.takeEvents(), TEvents{Case.status}) << Case.click;
        EXPECT_FALSE(World.Handler->hasDestination());
    }
}

TEST(PlayerMovementIntentHandler, ARootedOrFearedPlayerAndAMissingProviderSendNothing)
{
    for (const int State : {19, 20})
    {
        TMovementTestWorld World;
        World.pPlayerData->setPlayerStates({State});
        World.Handler->setIntent(target(104, 100));
        World.Handler->setIntent(std::make_shared<TMovementIntentDirection>(EWorldMapDirection::NORTH));
        EXPECT_TRUE(World.takeEvents().empty()) << State;
    }

    TMovementTestWorld World;
    World.Handler->setPathFindingProvider(nullptr);
    World.Handler->setIntent(std::make_shared<TMovementIntentDirection>(EWorldMapDirection::NORTH));
    EXPECT_EQ(World.Handler->getCurrentIntent()->getIntentType(), norva::input::EPlayerMovementIntentType::Stop);
    EXPECT_EQ(World.Handler->getHeldCommand(), norva::input::EMovementCommand::StepNorth);
    World.Handler->setIntent(target(104, 100));
    EXPECT_TRUE(World.takeEvents().empty());
}

TEST(PlayerMovementIntentHandler, ANewDestinationDuringAWalkStopsFirstAndIsPlannedAfterTheServerStops)
{
    TMovementTestWorld World;
    World.Handler->setIntent(target(104, 100));
    EXPECT_EQ(World.takeEvents(), TEvents{"GoPath E E E E"});
    World.serverStep(1, 0);

    World.Handler->setIntent(target(101, 104));
    EXPECT_EQ(World.takeEvents(), TEvents{"Stop"});
    EXPECT_TRUE(World.Handler->isStopRequested());

    // The server's stop ends the old walk where the player stands.
    World.Handler->clearPath();
    World.Handler->setIntent(target(101, 104));
    EXPECT_EQ(World.takeEvents(), TEvents{"GoPath S S S S"});
}

TEST(PlayerMovementIntentHandler, WalkingWhileFollowingStopsFollowingThenAttacking)
{
    TMovementTestWorld World;
    const auto pOther = World.Objects.m_Creatures.createCreature(7);
    World.pCreatures->setFollowTarget(7);
    ASSERT_EQ(World.pCreatures->getFollowTargetId(), 7u);
    World.Handler->setIntent(target(104, 100));
    EXPECT_EQ(World.takeEvents(), (TEvents{"action 36", "action 34", "GoPath E E E E"}));
}

TEST(PlayerMovementIntentHandler, ASnapBackReplansFromTheCorrectedFieldAndTheSixteenthInARowGivesUp)
{
    TMovementTestWorld World;
    World.Handler->setIntent(target(104, 100));
    EXPECT_EQ(World.takeEvents(), TEvents{"GoPath E E E E"});

    // Something stands east of the player now: the server refuses the step and the minimap
    // marks the field, so the new plan goes round it.
    World.pMinimap->setFieldData(TWorldMapCoordinate(101, 100, TMovementTestWorld::Floor), QColor(Qt::gray), 100, false,
                                 true);
    World.pClock->set(20);
    World.Handler->onSnapBack(norva::creatures::EAST);
    const TEvents Replanned = World.takeEvents();
    ASSERT_EQ(Replanned.size(), 1u);
    EXPECT_EQ(Replanned[0].rfind("GoPath", 0), 0u) << Replanned[0];
    EXPECT_NE(Replanned[0], "GoPath E E E E");
    EXPECT_EQ(World.Handler->getSnapBackCount(), 1);

    for (int Count = 2; Count <= 15; ++Count)
    {
        World.Handler->onSnapBack(norva::creatures::EAST);
        ASSERT_EQ(World.takeEvents().size(), 1u) << Count;
        EXPECT_EQ(World.Handler->getSnapBackCount(), Count);
    }

    World.Handler->onSnapBack(norva::creatures::EAST);
    EXPECT_EQ(World.takeEvents(), TEvents{"action 36"});
    EXPECT_FALSE(World.Handler->hasDestination());
    EXPECT_EQ(World.Handler->getSnapBackCount(), 0);
}

TEST(PlayerMovementIntentHandler, AJumpResynchronisesAndAStepTheClientDidNotPredictAdvancesThePath)
{
    TMovementTestWorld World;
    World.Handler->setIntent(target(104, 100));
    World.takeEvents();
    ASSERT_EQ(World.Handler->getPathIndex(), 1);

    // A step south that was not predicted.
    World.serverStep(0, 1);
    EXPECT_EQ(World.Handler->getPathIndex(), 2);
    EXPECT_EQ(World.Handler->getPendingStep(), std::make_pair(0, 0));

    World.serverStep(3, 0);
    EXPECT_FALSE(World.Handler->hasDestination());
    EXPECT_EQ(World.Handler->getPathLength(), 0);
    EXPECT_FALSE(World.Handler->isStepDone());
}

} // namespace

namespace
{

TEST(PlayerMovementIntentHandler, TheCreatureKeepsItsWalkingFramesWhileThePlayerWantsToWalk)
{
    TMovementTestWorld World;
    const auto pPlaceholder = World.pPlayer->getPlaceholderInstance();
    ASSERT_FALSE(pPlaceholder->isWalkHold());

    World.Handler->setIntent(std::make_shared<TMovementIntentDirection>(EWorldMapDirection::NORTH));
    EXPECT_TRUE(pPlaceholder->isWalkHold());
    World.Handler->setIntent(std::make_shared<TMovementIntentStop>());
    EXPECT_FALSE(pPlaceholder->isWalkHold());
    World.Handler->setIntent(target(104, 100));
    EXPECT_TRUE(pPlaceholder->isWalkHold());
    World.Handler->setIntent(std::make_shared<TMovementIntentRotate>(norva::creatures::WEST));
    EXPECT_TRUE(pPlaceholder->isWalkHold());
}

TEST(PlayerMovementIntentHandler, FromARaisedFieldABlockedStraightNeighbourIsLeftToTheServer)
{
    struct TCase
    {
        TWorldMapCoordinate click;
        TEvents expected;
    };
    // The player stands on a raised field; east and north-east of it are walls.
    const TCase Cases[] = {
        {{101, 100, TMovementTestWorld::Floor}, {"GoEast"}},
        // Only straight steps are left unchecked.
        {{101, 99, TMovementTestWorld::Floor}, {"action 97 sorry_not_possible"}},
    };
    for (const TCase& Case : Cases)
    {
        TMovementTestWorld World;
        World.pWorldMap->getField(World.pPlayer->getPosition())->addAppearanceInstance(World.Objects.elevated(8));
        ASSERT_NE(World.pWorldMap->getElevation(World.pPlayer->getPosition()), 0);
        World.wall(TWorldMapCoordinate(101, 100, TMovementTestWorld::Floor));
        World.wall(TWorldMapCoordinate(101, 99, TMovementTestWorld::Floor));
        World.Handler->setIntent(target(Case.click.getX(), Case.click.getY(), Case.click.getZ()));
        EXPECT_EQ(World.takeEvents(), Case.expected) << Case.click;
    }

    // On flat ground the wall east is refused at once.
    TMovementTestWorld Flat;
    Flat.wall(TWorldMapCoordinate(101, 100, TMovementTestWorld::Floor));
    Flat.Handler->setIntent(target(101, 100));
    EXPECT_EQ(Flat.takeEvents(), TEvents{"action 97 sorry_not_possible"});
}

} // namespace
