#include "input/usewithgameactionhandler.h"

#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactionstarttargetselection.h"
#include "input/actions/gameactiontargetselected.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/gameactionuseoncreature.h"
#include "input/actions/gameactionusewith.h"
#include "input/actions/locationbattlelistgameactioncontext.h"
#include "input/actions/locationcontainerwithslotgameactioncontext.h"
#include "input/actions/locationdepotsearchinboxitemgameactioncontext.h"
#include "input/actions/locationinventorygameactioncontext.h"
#include "input/actions/locationworldmapcoordinatecontext.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "input/actions/objectcreaturegameactioncontext.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"
#include "protocol/gameactioncontexthelper.h"
#include "support/gameactions/gameactionloopback.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

namespace pb = norva::protobuf::protocol;
namespace GameActionType = norva::input::GameActionType;
using norva::input::IGameAction;
using norva::input::IGameActionContext;
using norva::input::TGameActionTargetSelected;
using norva::input::TGameActionUseWith;
using norva::input::TUseWithGameActionHandler;

constexpr uint32_t MonsterId = 0x40000011;
constexpr uint16_t RuneType = 3155;
constexpr uint16_t DoorType = 5107;

std::shared_ptr<IGameActionContext> containerSlot(uint8_t Container, int32_t Slot)
{
    return std::make_shared<norva::input::TLocationContainerWithSlotGameActionContext>(Container, Slot);
}

std::shared_ptr<IGameActionContext> objectType(uint16_t Type)
{
    return std::make_shared<norva::input::TObjectApperanceTypeGameActionContext>(Type);
}

std::shared_ptr<IGameActionContext> creature(uint32_t Id)
{
    return std::make_shared<norva::input::TObjectCreatureGameActionContext>(Id);
}

pb::ObjectPosition containerPosition(uint32_t Container, uint32_t Slot)
{
    pb::ObjectPosition Position;
    Position.mutable_container_position()->set_container_id(Container);
    Position.mutable_container_position()->set_slot_index(Slot);
    return Position;
}

pb::ObjectIdentifier identifier(uint32_t Type)
{
    pb::ObjectIdentifier Identifier;
    Identifier.set_type_id(Type);
    return Identifier;
}

// The handler as the session's router runs it: every action the handler publishes is delivered
// back to it, after the action that caused it, and recorded.
class UseWithGameActionHandlerTest : public ::testing::Test
{
protected:
    UseWithGameActionHandlerTest()
    {
        QObject::connect(&m_Handler, &TUseWithGameActionHandler::sendUseTwoObjects,
                         [this](const pb::GameclientMessageUseTwoObjects& Message) { m_UsesTwo.push_back(Message); });
        QObject::connect(&m_Handler, &TUseWithGameActionHandler::sendUseOnCreature,
                         [this](const pb::GameclientMessageUseOnCreature& Message)
                         { m_UsesOnCreature.push_back(Message); });
        QObject::connect(&m_Handler, &TUseWithGameActionHandler::startTargetSelection, [this] { ++m_StartSignals; });
    }

    void route(std::shared_ptr<IGameAction> pAction) { m_Loop.route(std::move(pAction)); }
    std::vector<int32_t> publishedTypes() const { return m_Loop.publishedTypes(); }

    std::shared_ptr<TGameActionUseWith> runeWithoutTarget(int32_t Slot = 0) const
    {
        return std::make_shared<TGameActionUseWith>(containerSlot(2, Slot), objectType(RuneType));
    }

    TUseWithGameActionHandler m_Handler{std::make_shared<norva::protocol::TGameActionContextHelper>()};
    norva::test::TGameActionLoopback<TUseWithGameActionHandler> m_Loop{m_Handler};
    std::vector<pb::GameclientMessageUseTwoObjects> m_UsesTwo;
    std::vector<pb::GameclientMessageUseOnCreature> m_UsesOnCreature;
    int m_StartSignals = 0;
};

TEST_F(UseWithGameActionHandlerTest, AUseWithoutTargetAsksForOneAndTheChosenTargetCompletesIt)
{
    struct TCase
    {
        const char* name;
        std::shared_ptr<IGameActionContext> targetLocation;
        std::shared_ptr<IGameActionContext> targetObject;
        std::vector<int32_t> published;
        std::size_t usesOfTwoObjects;
        std::size_t usesOnCreature;
    };
    using norva::worldmap::TWorldMapCoordinate;
    const TCase Cases[] = {
        {"a creature in the battle list",
         std::make_shared<norva::input::TLocationBattleListGameActionContext>(),
         creature(MonsterId),
         {GameActionType::StartTargetSelection, GameActionType::UseOnCreature},
         0,
         1},
        {"an object in a container slot",
         containerSlot(1, 4),
         objectType(DoorType),
         {GameActionType::StartTargetSelection, GameActionType::UseWith},
         1,
         0},
        {"an object in an inventory slot",
         std::make_shared<norva::input::TLocationInventoryGameActionContext>(5),
         objectType(DoorType),
         {GameActionType::StartTargetSelection, GameActionType::UseWith},
         1,
         0},
        {"an object of a field's stack",
         std::make_shared<norva::input::TLocationWorldMapCoordinateWithStackPositionContext>(
             TWorldMapCoordinate(100, 200, 7), 1),
         objectType(DoorType),
         {GameActionType::StartTargetSelection, GameActionType::UseWith},
         1,
         0},
        {"an entry of the depot search's inbox",
         std::make_shared<norva::input::TLocationDepotSearchInboxItemGameActionContext>(3),
         objectType(DoorType),
         {GameActionType::StartTargetSelection, GameActionType::UseWith},
         1,
         0},
        {"a field without stack position",
         std::make_shared<norva::input::TLocationWorldMapCoordinateContext>(TWorldMapCoordinate(100, 200, 7)),
         objectType(DoorType),
         {GameActionType::StartTargetSelection, GameActionType::UseWith},
         0,
         0},
    };
    for (const TCase& Case : Cases)
    {
        m_Loop.clearPublished();
        m_UsesTwo.clear();
        m_UsesOnCreature.clear();
        route(runeWithoutTarget());
        route(std::make_shared<TGameActionTargetSelected>(Case.targetLocation, Case.targetObject));
        EXPECT_EQ(publishedTypes(), Case.published) << Case.name;
        EXPECT_EQ(m_UsesTwo.size(), Case.usesOfTwoObjects) << Case.name;
        EXPECT_EQ(m_UsesOnCreature.size(), Case.usesOnCreature) << Case.name;
    }
    // The handler starts a target choice by publishing, never through its signal.
    EXPECT_EQ(m_StartSignals, 0);
}

TEST_F(UseWithGameActionHandlerTest, TheCompletedUsesCarryBothObjectsOrTheCreature)
{
    route(runeWithoutTarget(7));
    route(std::make_shared<TGameActionTargetSelected>(containerSlot(1, 4), objectType(DoorType)));
    ASSERT_EQ(m_UsesTwo.size(), 1u);
    pb::GameclientMessageUseTwoObjects Expected;
    *Expected.mutable_source_position() = containerPosition(2, 7);
    *Expected.mutable_source_identifier() = identifier(RuneType);
    *Expected.mutable_target_position() = containerPosition(1, 4);
    *Expected.mutable_target_identifier() = identifier(DoorType);
    EXPECT_EQ(m_UsesTwo[0].SerializeAsString(), Expected.SerializeAsString());

    route(runeWithoutTarget(7));
    route(std::make_shared<TGameActionTargetSelected>(
        std::make_shared<norva::input::TLocationBattleListGameActionContext>(), creature(MonsterId)));
    ASSERT_EQ(m_UsesOnCreature.size(), 1u);
    pb::GameclientMessageUseOnCreature ExpectedOnCreature;
    *ExpectedOnCreature.mutable_object_position() = containerPosition(2, 7);
    *ExpectedOnCreature.mutable_object_identifier() = identifier(RuneType);
    ExpectedOnCreature.set_creature_id(MonsterId);
    EXPECT_EQ(m_UsesOnCreature[0].SerializeAsString(), ExpectedOnCreature.SerializeAsString());
}

TEST_F(UseWithGameActionHandlerTest, OnlyTheLastUseWaitsAndEachChoiceEndsTheWait)
{
    route(runeWithoutTarget(1));
    route(runeWithoutTarget(2));
    route(std::make_shared<TGameActionTargetSelected>(containerSlot(1, 4), objectType(DoorType)));
    ASSERT_EQ(m_UsesTwo.size(), 1u);
    EXPECT_EQ(m_UsesTwo[0].source_position().container_position().slot_index(), 2u);

    // Nothing waits any more: a further choice does nothing.
    m_Loop.clearPublished();
    route(std::make_shared<TGameActionTargetSelected>(containerSlot(1, 5), objectType(DoorType)));
    EXPECT_TRUE(m_Loop.published().empty());
    EXPECT_EQ(m_UsesTwo.size(), 1u);

    // A choice that names a field without stack position sends nothing and leaves nothing waiting.
    route(runeWithoutTarget(3));
    route(
        std::make_shared<TGameActionTargetSelected>(std::make_shared<norva::input::TLocationWorldMapCoordinateContext>(
                                                        norva::worldmap::TWorldMapCoordinate(100, 200, 7)),
                                                    objectType(DoorType)));
    m_Loop.clearPublished();
    route(std::make_shared<TGameActionTargetSelected>(containerSlot(1, 5), objectType(DoorType)));
    EXPECT_TRUE(m_Loop.published().empty());
    EXPECT_EQ(m_UsesTwo.size(), 1u);
    EXPECT_TRUE(m_UsesOnCreature.empty());
}

TEST_F(UseWithGameActionHandlerTest, AUseOnACreaturePublishedElsewhereIsSentAsItIs)
{
    route(std::make_shared<norva::input::TGameActionUseOnCreature>(
        std::make_shared<norva::input::TLocationInventoryGameActionContext>(6), objectType(RuneType), MonsterId));
    ASSERT_EQ(m_UsesOnCreature.size(), 1u);
    EXPECT_EQ(m_UsesOnCreature[0].object_position().inventory_position().slot(), 6);
    EXPECT_EQ(m_UsesOnCreature[0].object_identifier().type_id(), RuneType);
    EXPECT_EQ(m_UsesOnCreature[0].creature_id(), MonsterId);

    // Other actions, and none, are not the handler's.
    route(std::make_shared<norva::input::TGameActionSimple>(GameActionType::Use));
    m_Handler.handleGameAction(nullptr);
    EXPECT_TRUE(m_Loop.published().empty());
    EXPECT_EQ(m_UsesOnCreature.size(), 1u);
    EXPECT_TRUE(m_UsesTwo.empty());
}

} // namespace
