#include "movementtestworld.h"

#include "input/actions/gameactioncreature.h"
#include "input/actions/gameactionopen.h"
#include "input/actions/gameactionplayermovementintent.h"
#include "input/actions/gameactionplayertradeitem.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/gameactionuse.h"
#include "input/actions/gameactionusewith.h"
#include "input/actions/locationinventorygameactioncontext.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "input/actions/movementintentdirection.h"
#include "input/actions/movementintentrotate.h"
#include "input/actions/movementintenttargetcoordinate.h"
#include "input/movement/playermovementgameactionhandler.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using namespace norva::input;
using norva::test::TMovementTestWorld;
using norva::worldmap::TWorldMapCoordinate;
using TEvents = std::vector<std::string>;

std::shared_ptr<IGameActionContext> onTheMap()
{
    return std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(TWorldMapCoordinate(102, 100, 7), 1);
}

std::shared_ptr<IGameActionContext> inTheInventory()
{
    return std::make_shared<TLocationInventoryGameActionContext>(3);
}

struct THandlerWorld : TMovementTestWorld
{
    THandlerWorld()
        : Movement(Handler)
    {
        QObject::connect(&Movement, &TPlayerMovementGameActionHandler::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction)
                         { Events.push_back("published " + std::to_string(pAction->getType())); });
        QObject::connect(&Movement, &TPlayerMovementGameActionHandler::sendCancel,
                         [this]
                         { Events.push_back(Handler->hasDestination() ? "Cancel while walking" : "Cancel"); });
    }

    // A walk four fields east is under way.
    void walk()
    {
        Handler->setIntent(std::make_shared<TMovementIntentTargetCoordinate>(TWorldMapCoordinate(104, 100, 7), true));
        takeEvents();
    }

    TPlayerMovementGameActionHandler Movement;
};

std::shared_ptr<TGameActionUseWith> useWith(std::shared_ptr<IGameActionContext> From,
                                            std::shared_ptr<IGameActionContext> Target)
{
    auto pAction = std::make_shared<TGameActionUseWith>(From, nullptr);
    if (Target)
    {
        pAction->setTarget(Target, nullptr);
    }
    return pAction;
}

TEST(PlayerMovementGameActionHandler, ActionsAfterWhichTheServerWalksEndTheClientsWalk)
{
    struct TCase
    {
        const char* name;
        std::function<std::shared_ptr<IGameAction>()> action;
        bool stops;
    };
    const TCase Cases[] = {
        {"use on the map", [] { return std::make_shared<TGameActionUse>(onTheMap(), nullptr); }, true},
        {"use in the inventory", [] { return std::make_shared<TGameActionUse>(inTheInventory(), nullptr); }, false},
        {"open on the map", [] { return std::make_shared<TGameActionOpen>(onTheMap(), nullptr); }, true},
        {"use-with from the map", [] { return useWith(onTheMap(), inTheInventory()); }, true},
        {"use-with onto the map", [] { return useWith(inTheInventory(), onTheMap()); }, true},
        {"use-with without a target", [] { return useWith(onTheMap(), nullptr); }, false},
        {"use-with in the inventory", [] { return useWith(inTheInventory(), inTheInventory()); }, false},
        {"attack", [] { return std::make_shared<TGameActionCreature>(GameActionType::Attack, 5); }, true},
        {"follow", [] { return std::make_shared<TGameActionCreature>(GameActionType::Follow, 5); }, true},
        {"stop attacking", [] { return std::make_shared<TGameActionCreature>(GameActionType::StopAttack, 5); },
         false},
        {"offer a map object to a chosen player",
         [] { return std::make_shared<TGameActionPlayerTradeItem>(onTheMap(), nullptr, 9); }, true},
        {"offer before the partner is picked",
         [] { return std::make_shared<TGameActionPlayerTradeItem>(onTheMap(), nullptr, 0); }, false},
        {"a type the handler does not know as its class",
         [] { return std::make_shared<TGameActionSimple>(GameActionType::Attack); }, false},
    };
    for (const TCase& Case : Cases)
    {
        THandlerWorld World;
        World.walk();
        World.Movement.handleGameAction(Case.action());
        EXPECT_EQ(World.Handler->hasDestination(), !Case.stops) << Case.name;
        EXPECT_TRUE(World.takeEvents().empty()) << Case.name;
    }
}

TEST(PlayerMovementGameActionHandler, StopPlayerEndsTheWalkThenCancels)
{
    THandlerWorld World;
    World.walk();
    World.Movement.handleGameAction(std::make_shared<TGameActionSimple>(GameActionType::StopPlayer));
    EXPECT_EQ(World.takeEvents(), TEvents{"Cancel"});
    World.Movement.handleGameAction(nullptr);
    EXPECT_TRUE(World.takeEvents().empty());
}

TEST(PlayerMovementGameActionHandler, WalkingIntentsEndChaseAndFollowingFirstTurningDoesNot)
{
    THandlerWorld World;
    World.Movement.handleGameAction(
        std::make_shared<TGameActionPlayerMovementIntent>(std::make_shared<TMovementIntentRotate>(norva::creatures::EAST)));
    EXPECT_EQ(World.takeEvents(), TEvents{"RotateEast"});

    World.Movement.handleGameAction(std::make_shared<TGameActionPlayerMovementIntent>(
        std::make_shared<TMovementIntentDirection>(norva::worldmap::EWorldMapDirection::SOUTH)));
    EXPECT_EQ(World.takeEvents(), (TEvents{"published 144", "published 36", "GoSouth"}));

    World.Movement.handleGameAction(std::make_shared<TGameActionPlayerMovementIntent>(
        std::make_shared<TMovementIntentTargetCoordinate>(TWorldMapCoordinate(100, 98, 7), true)));
    const TEvents Events = World.takeEvents();
    ASSERT_GE(Events.size(), 2u);
    EXPECT_EQ(Events[0], "published 144");
    EXPECT_EQ(Events[1], "published 36");
}

} // namespace
