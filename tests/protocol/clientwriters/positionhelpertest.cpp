// How object positions become the wire's coordinate and index byte.
#include "protocol/protobufobjectpositionhelper.h"

#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

#include <gtest/gtest.h>

#include <functional>

namespace norva::test
{
namespace
{

using namespace norva::protobuf::protocol;
using norva::worldmap::TWorldMapCoordinate;
using TCoordinate = norva::worldmap::TWorldMapCoordinate;

TEST(ObjectPositionHelper, CoordinateAndIndexOfEveryKindOfPosition)
{
    struct TCase
    {
        const char* name;
        std::function<void(ObjectPosition&, ObjectIdentifier&)> build;
        TCoordinate coordinate;
        int index;
    };
    const TCase cases[] = {
        {"map",
         [](ObjectPosition& P, ObjectIdentifier&)
         {
             P.mutable_worldmap_position()->mutable_coordinate()->set_x(32000);
             P.mutable_worldmap_position()->mutable_coordinate()->set_y(31000);
             P.mutable_worldmap_position()->mutable_coordinate()->set_z(7);
             P.mutable_worldmap_position()->set_stack_position(2);
         },
         {32000, 31000, 7},
         2},
        {"inventory",
         [](ObjectPosition& P, ObjectIdentifier&)
         { P.mutable_inventory_position()->set_slot(static_cast<INVENTORY_POSITION>(6)); },
         {0xFFFF, 6, 0},
         6},
        {"container slot",
         [](ObjectPosition& P, ObjectIdentifier&)
         {
             P.mutable_container_position()->set_container_id(3);
             P.mutable_container_position()->set_slot_index(5);
         },
         {0xFFFF, 0x43, 5},
         5},
        {"container move up",
         [](ObjectPosition& P, ObjectIdentifier&)
         {
             P.mutable_container_position()->set_container_id(1);
             P.mutable_container_position()->set_move_up(true);
         },
         {0xFFFF, 0x41, 254},
         0},
        {"container any slot",
         [](ObjectPosition& P, ObjectIdentifier&)
         {
             P.mutable_container_position()->set_container_id(3);
             P.mutable_container_position()->set_any_slot(true);
         },
         {0xFFFF, 0x43, 255},
         0},
        {"container any slot false",
         [](ObjectPosition& P, ObjectIdentifier&)
         {
             P.mutable_container_position()->set_container_id(3);
             P.mutable_container_position()->set_any_slot(false);
         },
         {0xFFFF, 0x43, 0},
         0},
        {"depot search depot",
         [](ObjectPosition& P, ObjectIdentifier&) { P.mutable_depot_search_depot_position()->set_index(4); },
         {0xFFFF, 0x20, 4},
         0},
        {"depot search inbox",
         [](ObjectPosition& P, ObjectIdentifier&) { P.mutable_depot_search_inbox_position()->set_index(7); },
         {0xFFFF, 0x21, 7},
         0},
        {"placeless with data",
         [](ObjectPosition& P, ObjectIdentifier& I)
         {
             P.set_unknown_position(true);
             I.set_data(9);
         },
         {0xFFFF, 0, 0},
         9},
        {"placeless without data",
         [](ObjectPosition& P, ObjectIdentifier&) { P.set_unknown_position(true); },
         {0xFFFF, 0, 0},
         0},
        {"placeless false",
         [](ObjectPosition& P, ObjectIdentifier& I)
         {
             P.set_unknown_position(false);
             I.set_data(9);
         },
         {0, 0, 0},
         0},
        {"no position", [](ObjectPosition&, ObjectIdentifier& I) { I.set_data(9); }, {0, 0, 0}, 0},
    };
    const protocol::TProtobufObjectPositionHelper helper;
    for (const TCase& testCase : cases)
    {
        ObjectPosition position;
        ObjectIdentifier identifier;
        testCase.build(position, identifier);
        const TCoordinate coordinate = helper.getCoordinate(position);
        EXPECT_EQ(coordinate.getX(), testCase.coordinate.getX()) << testCase.name;
        EXPECT_EQ(coordinate.getY(), testCase.coordinate.getY()) << testCase.name;
        EXPECT_EQ(coordinate.getZ(), testCase.coordinate.getZ()) << testCase.name;
        EXPECT_EQ(protocol::getObjectPositionIndex(position, identifier), testCase.index) << testCase.name;
    }
}

TEST(ObjectPositionHelper, SettingAMapPositionKeepsTheStackPosition)
{
    ObjectPosition position;
    position.mutable_worldmap_position()->set_stack_position(3);
    protocol::setWorldmapObjectPosition(position, TCoordinate(10, 20, 7));
    EXPECT_EQ(position.worldmap_position().stack_position(), 3u);
    EXPECT_TRUE(position.worldmap_position().coordinate().has_z());
    EXPECT_EQ(protocol::toWorldMapCoordinate(position.worldmap_position().coordinate()), TCoordinate(10, 20, 7));

    // A container position becomes a map position.
    ObjectPosition container;
    container.mutable_container_position()->set_container_id(2);
    protocol::setWorldmapObjectPosition(container, TCoordinate(1, 2, 3));
    EXPECT_EQ(container.position_case(), ObjectPosition::kWorldmapPosition);
}

} // namespace
} // namespace norva::test
