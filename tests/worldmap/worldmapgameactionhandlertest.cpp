#include "worldmap/gameactions/worldmapgameactionhandler.h"
#include "input/actions/gameactionmoveobject.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/locationcontainerwithslotgameactioncontext.h"
#include "input/actions/locationworldmapcoordinatecontext.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"
#include "protocol/gameactioncontexthelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

namespace pb = norva::protobuf::protocol;
using norva::input::IGameActionContext;
using norva::input::TGameActionMoveObject;
using norva::input::TLocationContainerWithSlotGameActionContext;
using norva::input::TLocationWorldMapCoordinateContext;
using norva::input::TLocationWorldMapCoordinateWithStackPositionContext;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapGameActionHandler;

std::shared_ptr<IGameActionContext> field(int X, int Y, int Z)
{
    return std::make_shared<TLocationWorldMapCoordinateContext>(TWorldMapCoordinate(X, Y, Z));
}

std::shared_ptr<IGameActionContext> stacked(int X, int Y, int Z, uint8_t StackPosition)
{
    return std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(TWorldMapCoordinate(X, Y, Z),
                                                                                 StackPosition);
}

std::shared_ptr<IGameActionContext> slot(uint8_t Container, int32_t Slot)
{
    return std::make_shared<TLocationContainerWithSlotGameActionContext>(Container, Slot);
}

class WorldMapGameActionHandlerTest : public ::testing::Test
{
protected:
    WorldMapGameActionHandlerTest()
    {
        QObject::connect(&m_Handler, &TWorldMapGameActionHandler::sendMoveObject,
                         [this](const pb::GameclientMessageMoveObject& Message) { m_Sent.push_back(Message); });
    }

    std::shared_ptr<TGameActionMoveObject> move(const std::shared_ptr<IGameActionContext>& Source,
                                                const std::shared_ptr<IGameActionContext>& Destination,
                                                uint8_t Count = 1) const
    {
        auto pMove = std::make_shared<TGameActionMoveObject>(
            Source, std::make_shared<norva::input::TObjectApperanceTypeGameActionContext>(3031), Count);
        pMove->setDestination(Destination);
        return pMove;
    }

    TWorldMapGameActionHandler m_Handler{std::make_shared<norva::protocol::TGameActionContextHelper>()};
    std::vector<pb::GameclientMessageMoveObject> m_Sent;
};

TEST_F(WorldMapGameActionHandlerTest, AMoveOntoAnotherMapFieldIsSentWithItsPositionsObjectAndCount)
{
    m_Handler.handleGameAction(move(stacked(100, 200, 7, 2), field(101, 200, 7), 25));
    m_Handler.handleGameAction(move(slot(3, 4), field(100, 200, 7)));
    // The handler does not check the amount.
    m_Handler.handleGameAction(move(slot(3, 5), field(100, 201, 7), 0));
    ASSERT_EQ(m_Sent.size(), 3u);

    const pb::GameclientMessageMoveObject& FromMap = m_Sent[0];
    EXPECT_EQ(FromMap.count(), 25u);
    ASSERT_TRUE(FromMap.source_position().has_worldmap_position());
    EXPECT_EQ(FromMap.source_position().worldmap_position().coordinate().x(), 100u);
    EXPECT_EQ(FromMap.source_position().worldmap_position().stack_position(), 2u);
    ASSERT_TRUE(FromMap.destination_position().has_worldmap_position());
    EXPECT_EQ(FromMap.destination_position().worldmap_position().coordinate().x(), 101u);
    EXPECT_EQ(FromMap.destination_position().worldmap_position().coordinate().y(), 200u);
    EXPECT_EQ(FromMap.destination_position().worldmap_position().coordinate().z(), 7u);
    EXPECT_EQ(FromMap.object_identifier().type_id(), 3031u);

    const pb::GameclientMessageMoveObject& FromContainer = m_Sent[1];
    ASSERT_TRUE(FromContainer.source_position().has_container_position());
    EXPECT_EQ(FromContainer.source_position().container_position().container_id(), 3u);
    EXPECT_EQ(FromContainer.destination_position().worldmap_position().coordinate().x(), 100u);

    EXPECT_TRUE(m_Sent[2].has_count());
    EXPECT_EQ(m_Sent[2].count(), 0u);
}

TEST_F(WorldMapGameActionHandlerTest, MovesThatAreNotOntoAnotherMapFieldSendNothing)
{
    struct TCase
    {
        const char* Name;
        std::shared_ptr<IGameActionContext> Source;
        std::shared_ptr<IGameActionContext> Destination;
    };
    const TCase Cases[] = {
        // Whatever stack position it came from, the field it lies on is no move.
        {"onto its own field", stacked(100, 200, 7, 3), field(100, 200, 7)},
        {"onto its own field without stack position", field(100, 200, 7), field(100, 200, 7)},
        {"into a container", stacked(100, 200, 7, 1), slot(0, 2)},
        {"onto a field with stack position", slot(0, 2), stacked(100, 200, 7, 1)},
        {"not dropped anywhere", stacked(100, 200, 7, 1), nullptr},
    };
    for (const TCase& Case : Cases)
    {
        m_Handler.handleMoveObjectGameAction(move(Case.Source, Case.Destination));
        EXPECT_TRUE(m_Sent.empty()) << Case.Name;
        m_Sent.clear();
    }
    // Other actions, and none, are not moves.
    m_Handler.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(3));
    m_Handler.handleGameAction(nullptr);
    EXPECT_TRUE(m_Sent.empty());
}

} // namespace
