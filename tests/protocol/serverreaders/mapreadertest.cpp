// Map messages: the blocks they cover, the order and coordinates of their fields, and malformed
// areas.
#include "serverreaderharness.h"

#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

#include <gtest/gtest.h>

namespace pb = norva::protobuf::protocol;
using namespace norva::test;
using norva::worldmap::TWorldMapCoordinate;

namespace
{

// Fields that each end at once without a run of empty fields after them.
QByteArray emptyFields(int Count)
{
    QByteArray bytes;
    for (int field = 0; field < Count; ++field)
    {
        bytes += hexBytes("00 FF");
    }
    return bytes;
}

QByteArray coordinateBytes(int X, int Y, int Z)
{
    QByteArray bytes;
    bytes += static_cast<char>(X & 0xFF);
    bytes += static_cast<char>(X >> 8);
    bytes += static_cast<char>(Y & 0xFF);
    bytes += static_cast<char>(Y >> 8);
    bytes += static_cast<char>(Z);
    return bytes;
}

QByteArray fullMap(int X, int Y, int Z, int FieldCount)
{
    return hexBytes("64") + coordinateBytes(X, Y, Z) + emptyFields(FieldCount);
}

TWorldMapCoordinate fieldCoordinate(const pb::MapArea& Area, int Index)
{
    const pb::Coordinate& c = Area.field_data().fields().fields(Index).GetExtension(pb::extra_data).coordinate();
    return TWorldMapCoordinate(static_cast<int>(c.x()), static_cast<int>(c.y()), static_cast<int>(c.z()));
}

TEST(MapReaders, fullMapOnTheSurfaceRunsFromFloorSevenUpToFloorZero)
{
    TServerReaderHarness harness(fullMap(100, 100, 7, 2016));
    const auto pEnvelope = harness.next();
    EXPECT_TRUE(harness.atEnd());
    EXPECT_EQ(harness.translator().getCurrentPosition(), TWorldMapCoordinate(100, 100, 7));
    const pb::GameserverMessageFullMap& message = pEnvelope->GetExtension(pb::GameserverMessageFullMap::extension);
    EXPECT_EQ(message.position().x(), 100u);
    EXPECT_EQ(message.position().z(), 7u);
    const pb::MapArea& area = message.map_area();
    ASSERT_EQ(area.field_data().fields().fields_size(), 2016);
    EXPECT_EQ(fieldCoordinate(area, 0), TWorldMapCoordinate(92, 94, 7));
    EXPECT_EQ(fieldCoordinate(area, 1), TWorldMapCoordinate(92, 95, 7)) << "rows vary fastest";
    EXPECT_EQ(fieldCoordinate(area, 14), TWorldMapCoordinate(93, 94, 7));
    EXPECT_EQ(fieldCoordinate(area, 251), TWorldMapCoordinate(109, 107, 7));
    EXPECT_EQ(fieldCoordinate(area, 252), TWorldMapCoordinate(93, 95, 6));
    EXPECT_EQ(fieldCoordinate(area, 2015), TWorldMapCoordinate(116, 114, 0));
}

TEST(MapReaders, fullMapUndergroundRisesFromTheFirstFloor)
{
    struct Case
    {
        int z;
        int floors;
        TWorldMapCoordinate first;
        TWorldMapCoordinate last;
    };
    const Case cases[] = {
        {8, 5, TWorldMapCoordinate(94, 96, 6), TWorldMapCoordinate(107, 105, 10)},
        {14, 4, TWorldMapCoordinate(94, 96, 12), TWorldMapCoordinate(108, 106, 15)},
        {15, 3, TWorldMapCoordinate(94, 96, 13), TWorldMapCoordinate(109, 107, 15)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.z);
        TServerReaderHarness harness(fullMap(100, 100, c.z, 252 * c.floors));
        const pb::MapArea area = harness.next()->GetExtension(pb::GameserverMessageFullMap::extension).map_area();
        EXPECT_TRUE(harness.atEnd());
        ASSERT_EQ(area.field_data().fields().fields_size(), 252 * c.floors);
        EXPECT_EQ(fieldCoordinate(area, 0), c.first);
        EXPECT_EQ(fieldCoordinate(area, 252 * c.floors - 1), c.last);
    }
}

TEST(MapReaders, runsOfEmptyFieldsAreLeftOut)
{
    // The first field holds an object and five empty fields follow; the next field is the
    // seventh of the column, then one run covers the rest of the block.
    QByteArray bytes = hexBytes("64") + coordinateBytes(100, 100, 7) + hexBytes("E803 05FF 00FF");
    int remaining = 2016 - 7;
    while (remaining > 0)
    {
        // One present field and up to 255 empty ones after it.
        const int run = std::min(remaining, 256);
        bytes += static_cast<char>(run - 1);
        bytes += static_cast<char>(0xFF);
        remaining -= run;
    }
    TServerReaderHarness harness(bytes);
    const pb::MapArea area = harness.next()->GetExtension(pb::GameserverMessageFullMap::extension).map_area();
    EXPECT_TRUE(harness.atEnd());
    ASSERT_GE(area.field_data().fields().fields_size(), 2);
    EXPECT_EQ(area.field_data().fields().fields(0).appearance_instances_size(), 1);
    EXPECT_EQ(area.field_data().fields().fields(0).skip_fields(), 5u);
    EXPECT_EQ(fieldCoordinate(area, 1), TWorldMapCoordinate(92, 100, 7));
    EXPECT_FALSE(area.field_data().fields().fields(1).has_skip_fields());
}

TEST(MapReaders, rowsAndColumnsMoveThePositionFirst)
{
    {
        TServerReaderHarness harness(fullMap(100, 100, 7, 2016) + hexBytes("65") + emptyFields(18 * 8));
        harness.next();
        const pb::MapArea area = harness.next()->GetExtension(pb::GameserverMessageTopRow::extension).map_area();
        EXPECT_TRUE(harness.atEnd());
        EXPECT_EQ(harness.translator().getCurrentPosition(), TWorldMapCoordinate(100, 99, 7));
        EXPECT_EQ(fieldCoordinate(area, 0), TWorldMapCoordinate(92, 93, 7));
        EXPECT_EQ(fieldCoordinate(area, 1), TWorldMapCoordinate(93, 93, 7)) << "a row runs along its columns";
    }
    {
        TServerReaderHarness harness(fullMap(100, 100, 8, 1260) + hexBytes("66") + emptyFields(14 * 5));
        harness.next();
        const pb::MapArea area = harness.next()->GetExtension(pb::GameserverMessageRightColumn::extension).map_area();
        EXPECT_TRUE(harness.atEnd());
        EXPECT_EQ(harness.translator().getCurrentPosition(), TWorldMapCoordinate(101, 100, 8));
        EXPECT_EQ(fieldCoordinate(area, 0), TWorldMapCoordinate(112, 96, 6));
        EXPECT_EQ(fieldCoordinate(area, 1), TWorldMapCoordinate(112, 97, 6));
    }
    {
        TServerReaderHarness harness(fullMap(100, 100, 7, 2016) + hexBytes("67") + emptyFields(18 * 8) +
                                     hexBytes("68") + emptyFields(14 * 8));
        harness.next();
        const pb::MapArea bottom = harness.next()->GetExtension(pb::GameserverMessageBottomRow::extension).map_area();
        EXPECT_EQ(fieldCoordinate(bottom, 0), TWorldMapCoordinate(92, 108, 7));
        const pb::MapArea left = harness.next()->GetExtension(pb::GameserverMessageLeftColumn::extension).map_area();
        EXPECT_TRUE(harness.atEnd());
        EXPECT_EQ(harness.translator().getCurrentPosition(), TWorldMapCoordinate(99, 101, 7));
        EXPECT_EQ(fieldCoordinate(left, 0), TWorldMapCoordinate(91, 95, 7));
    }
}

TEST(MapReaders, floorChanges)
{
    struct Case
    {
        const char* name;
        int z;
        int fullFields;
        const char* opcode;
        int fields;
        TWorldMapCoordinate position;
        TWorldMapCoordinate first;
    };
    const Case cases[] = {
        {"up to the surface", 8, 1260, "BE", 6 * 252, TWorldMapCoordinate(101, 101, 7), TWorldMapCoordinate(95, 97, 5)},
        {"up underground", 10, 1260, "BE", 252, TWorldMapCoordinate(101, 101, 9), TWorldMapCoordinate(95, 97, 7)},
        {"up above ground", 5, 2016, "BE", 0, TWorldMapCoordinate(101, 101, 4), TWorldMapCoordinate()},
        {"down below the surface", 7, 2016, "BF", 3 * 252, TWorldMapCoordinate(99, 99, 8),
         TWorldMapCoordinate(91, 93, 8)},
        {"down underground", 9, 1260, "BF", 252, TWorldMapCoordinate(99, 99, 10), TWorldMapCoordinate(89, 91, 12)},
        {"down to floor 14", 13, 1260, "BF", 0, TWorldMapCoordinate(99, 99, 14), TWorldMapCoordinate()},
        {"down above ground", 5, 2016, "BF", 0, TWorldMapCoordinate(99, 99, 6), TWorldMapCoordinate()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TServerReaderHarness harness(fullMap(100, 100, c.z, c.fullFields) + hexBytes(c.opcode) + emptyFields(c.fields));
        harness.next();
        const auto pEnvelope = harness.next();
        EXPECT_TRUE(harness.atEnd());
        EXPECT_EQ(harness.translator().getCurrentPosition(), c.position);
        const pb::MapArea& area = pEnvelope->message_type() == 190
                                      ? pEnvelope->GetExtension(pb::GameserverMessageTopFloor::extension).map_area()
                                      : pEnvelope->GetExtension(pb::GameserverMessageBottomFloor::extension).map_area();
        ASSERT_EQ(area.field_data().fields().fields_size(), c.fields);
        EXPECT_TRUE(area.field_data().has_fields()) << "an empty block still has its field list";
        if (c.fields > 0)
        {
            EXPECT_EQ(fieldCoordinate(area, 0), c.first);
        }
    }
    // Six floors back at the surface run from floor 5 to floor 0.
    TServerReaderHarness harness(fullMap(100, 100, 8, 1260) + hexBytes("BE") + emptyFields(6 * 252));
    harness.next();
    const pb::MapArea area = harness.next()->GetExtension(pb::GameserverMessageTopFloor::extension).map_area();
    EXPECT_EQ(fieldCoordinate(area, 6 * 252 - 1).getZ(), 0);
}

pb::MapArea singleFieldArea(int X, int Y, int Z)
{
    pb::MapArea area;
    pb::MapField* pField = area.mutable_field_data()->mutable_fields()->add_fields();
    pb::Coordinate* pCoordinate = pField->MutableExtension(pb::extra_data)->mutable_coordinate();
    pCoordinate->set_x(X);
    pCoordinate->set_y(Y);
    pCoordinate->set_z(Z);
    return area;
}

TEST(MapReaders, fieldDataReadsOneFieldWhereverThePositionIs)
{
    pb::GameserverMessageFieldData expected;
    expected.mutable_coordinate()->set_x(300);
    expected.mutable_coordinate()->set_y(400);
    expected.mutable_coordinate()->set_z(12);
    *expected.mutable_map_area() = singleFieldArea(300, 400, 12);
    pb::MapField* pField = expected.mutable_map_area()->mutable_field_data()->mutable_fields()->mutable_fields(0);
    // A single type id 0 is passed over.
    pField->add_appearance_instances()->set_appearance_type_id(1000);
    pField->add_appearance_instances()->set_appearance_type_id(CumulativeTypeId);
    pField->mutable_appearance_instances(1)->MutableExtension(pb::cumulative_object)->set_count(9);
    expectReads("69 2C01 9001 0C 0000 E803 D70B 09 00FF", 105, expected);

    // An empty-field count that ends exactly at the end of the block is accepted.
    pb::GameserverMessageFieldData endsExactly;
    endsExactly.mutable_coordinate()->set_x(1);
    endsExactly.mutable_coordinate()->set_y(2);
    endsExactly.mutable_coordinate()->set_z(3);
    *endsExactly.mutable_map_area() = singleFieldArea(1, 2, 3);
    endsExactly.mutable_map_area()->mutable_field_data()->mutable_fields()->mutable_fields(0)->set_skip_fields(1);
    expectReads("69 0100 0200 03 01FF", 105, endsExactly);
}

TEST(MapReaders, malformedAreasAreRefused)
{
    expectReadFails("69 0100 0200 03 02FF", "Skip fields exceeds the number of fields to read");
    expectReadFails("69 0100 0200 03 FFFF", "Skip fields exceeds the number of fields to read");
    expectReadFails("69 0100 0200 03 0000 E803 0000 00FF", "field has more than one zero id appearance");
    // A full map whose last field announces more empty fields than the block has left.
    TServerReaderHarness harness(fullMap(100, 100, 7, 2015) + hexBytes("02FF"));
    try
    {
        harness.next();
        FAIL() << "no error";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Skip fields exceeds the number of fields to read");
    }
    // A field cut off by the end of the data.
    expectReadFails("69 0100 0200 03 E803", "not enough bytes (2) available at position 8");
}

TEST(MapReaders, thingsNamedByPositionOrByCreatureId)
{
    pb::GameserverMessageChangeOnMap byId;
    byId.mutable_appearance_instance()->set_appearance_type_id(1000);
    byId.mutable_appearance_instance()->MutableExtension(pb::creature_data)->set_creature_id(16);
    expectReads("6B FFFF 10000000 E803", 107, byId);

    pb::GameserverMessageChangeOnMap byPosition;
    byPosition.mutable_coordinate()->set_x(100);
    byPosition.mutable_coordinate()->set_y(101);
    byPosition.mutable_coordinate()->set_z(7);
    byPosition.set_stack_position(2);
    byPosition.mutable_appearance_instance()->set_appearance_type_id(1000);
    expectReads("6B 6400 6500 07 02 E803", 107, byPosition);

    pb::GameserverMessageDeleteOnMap deleteById;
    deleteById.set_creature_id(16);
    expectReads("6C FFFF 10000000", 108, deleteById);

    pb::GameserverMessageDeleteOnMap deleteByPosition;
    deleteByPosition.mutable_position()->mutable_coordinate()->set_x(100);
    deleteByPosition.mutable_position()->mutable_coordinate()->set_y(101);
    deleteByPosition.mutable_position()->mutable_coordinate()->set_z(7);
    deleteByPosition.mutable_position()->set_stack_position(3);
    expectReads("6C 6400 6500 07 03", 108, deleteByPosition);

    pb::GameserverMessageMoveCreature moveById;
    moveById.set_creature_id(16);
    moveById.mutable_to_coordinate()->set_x(101);
    moveById.mutable_to_coordinate()->set_y(100);
    moveById.mutable_to_coordinate()->set_z(7);
    expectReads("6D FFFF 10000000 6500 6400 07", 109, moveById);

    pb::GameserverMessageMoveCreature moveByPosition = moveById;
    moveByPosition.clear_creature_id();
    moveByPosition.mutable_from_coordinate()->set_x(100);
    moveByPosition.mutable_from_coordinate()->set_y(100);
    moveByPosition.mutable_from_coordinate()->set_z(7);
    moveByPosition.set_from_stack_position(1);
    expectReads("6D 6400 6400 07 01 6500 6400 07", 109, moveByPosition);
}

} // namespace
