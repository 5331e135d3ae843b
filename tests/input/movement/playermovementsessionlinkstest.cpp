#include "movementtestworld.h"

#include "game/outfitdialogstorage.h"
#include "game/player/cooldownstorage.h"
#include "game/playerprotocolmessagehandler.h"
#include "input/actions/movementintentdirection.h"
#include "input/actions/movementintenttargetcoordinate.h"
#include "input/movement/playermovementtimer.h"
#include "protobuf/protocol/gameserver_combat.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

namespace pb = norva::protobuf::protocol;
using norva::input::TPlayerMovementTimer;
using norva::test::TMovementTestWorld;
using norva::worldmap::EWorldMapDirection;
using norva::worldmap::TWorldMapCoordinate;
using TEvents = std::vector<std::string>;

// The player protocol handler of the world's session, with the world's walk attached.
struct TPlayerHandler
{
    explicit TPlayerHandler(TMovementTestWorld& World)
        : Handler(World.pPlayerData, World.pCreatures, std::make_shared<norva::game::TCooldownStorage>(),
                  std::make_shared<norva::game::TOutfitDialogStorage>(), World.pClock, false)
    {
        Handler.setMovementIntentHandler(World.Handler);
    }

    norva::game::TPlayerProtocolMessageHandler Handler;
};

TEST(PlayerMovementSessionLinks, TheServersSnapBackReplansAndItsStopEndsTheWalkThroughThePlayerHandler)
{
    TMovementTestWorld World;
    TPlayerHandler Player(World);
    World.Handler->setIntent(std::make_shared<norva::input::TMovementIntentTargetCoordinate>(
        TWorldMapCoordinate(104, 100, TMovementTestWorld::Floor), true));
    ASSERT_EQ(World.takeEvents(), TEvents{"GoPath E E E E"});

    // The field east of the player is taken now: the server puts the player back.
    World.pMinimap->setFieldData(TWorldMapCoordinate(101, 100, TMovementTestWorld::Floor), QColor(Qt::gray), 100, false,
                                 true);
    World.pClock->set(20);
    pb::GameserverMessageSnapBack SnapBack;
    SnapBack.set_direction(pb::CREATURE_DIRECTION_EAST);
    Player.Handler.handleSnapBackMessage(SnapBack);
    const TEvents Replanned = World.takeEvents();
    ASSERT_EQ(Replanned.size(), 1u);
    EXPECT_EQ(Replanned[0].rfind("GoPath", 0), 0u) << Replanned[0];
    EXPECT_NE(Replanned[0], "GoPath E E E E") << "the new way goes round the taken field";
    EXPECT_EQ(World.Handler->getSnapBackCount(), 1);
    EXPECT_TRUE(World.Handler->hasDestination());

    Player.Handler.handleStopMessage(pb::GameserverMessageStop());
    EXPECT_FALSE(World.Handler->hasDestination());
    EXPECT_EQ(World.Handler->getPathLength(), 0);
    EXPECT_TRUE(World.takeEvents().empty());
}

TEST(PlayerMovementSessionLinks, TheMovementTimerStartsForWhatIsLeftUntilTheRequestedTimeAndRunsTheWalk)
{
    TMovementTestWorld World;
    TPlayerMovementTimer Timer(World.pClock);
    QObject::connect(&Timer, &TPlayerMovementTimer::timeout, World.Handler.get(),
                     &norva::input::TPlayerMovementIntentHandler::onTimer);
    QObject::connect(World.Handler.get(), &norva::input::TPlayerMovementIntentHandler::sendGoNorth,
                     [&World] { World.serverStep(0, -1); });

    World.pClock->set(1000);
    Timer.startAt(1120);
    EXPECT_TRUE(Timer.isActive());
    EXPECT_EQ(Timer.interval(), 120);
    Timer.startAt(400);
    EXPECT_EQ(Timer.interval(), 0) << "a time that has passed fires at once";

    // A held key: the timer's firing repeats the step once the keyboard delay has passed.
    World.Handler->setIntent(std::make_shared<norva::input::TMovementIntentDirection>(EWorldMapDirection::NORTH));
    ASSERT_EQ(World.takeEvents(), TEvents{"GoNorth"});
    World.pClock->set(1300);
    World.pPlayer->advanceToTime(1300);
    QSignalSpy Fired(&Timer, &TPlayerMovementTimer::timeout);
    Timer.startAt(1300);
    ASSERT_TRUE(Fired.wait(20000));
    EXPECT_EQ(Fired.count(), 1) << "single shot";
    EXPECT_EQ(World.takeEvents(), TEvents{"GoNorth"});
    EXPECT_FALSE(Timer.isActive());
}

} // namespace
