// Map areas as the producer fills them and the readers walk them: entries in scan order (y
// fastest, then x, then the floor), each followed by its run of skipped fields.
#include "protocol/wirebytes.h"

#include "protobuf/protocol/maprecords.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace pb = norva::protobuf::protocol;
using norva::test::TWireBytes;

namespace
{

using TPosition = std::tuple<int, int, int>;

struct TBox
{
    TPosition corner; // the first corner, on the box's lowest floor number
    int width;
    int height;
    int depth;
};

// The walk of the readers, written out here to check that the records carry what it needs: the
// position of each entry, and whether entries and skips cover the box exactly.
struct TWalk
{
    std::vector<TPosition> positions;
    int scanned = 0;
};

TWalk walk(const pb::MapFields& fields, const TBox& box, bool worldMap, int playerFloor)
{
    TWalk result;
    for (const auto& field : fields.fields())
    {
        const int i = result.scanned;
        const int xOffset = (i / box.height) % box.width;
        const int yOffset = i % box.height;
        const int floorIndex = (i / (box.width * box.height)) % box.depth;
        auto [x, y, z] = box.corner;
        if (worldMap)
        {
            const int k = playerFloor <= 7 ? box.depth - 1 - floorIndex : floorIndex;
            result.positions.emplace_back(x + xOffset - k, y + yOffset - k, z + k);
        }
        else
        {
            result.positions.emplace_back(x + xOffset, y + yOffset, z + floorIndex);
        }
        result.scanned += static_cast<int>(field.skip_fields()) + 1;
    }
    return result;
}

TPosition positionOf(const pb::Coordinate& coordinate)
{
    return {static_cast<int>(coordinate.x()), static_cast<int>(coordinate.y()), static_cast<int>(coordinate.z())};
}

pb::MapField* addField(pb::MapFields& fields, std::vector<int> typeIds, unsigned skip, TPosition position)
{
    auto* field = fields.add_fields();
    for (int typeId : typeIds)
    {
        field->add_appearance_instances()->set_appearance_type_id(typeId);
    }
    if (skip != 0)
    {
        field->set_skip_fields(skip);
    }
    auto* coordinate = field->MutableExtension(pb::extra_data)->mutable_coordinate();
    coordinate->set_x(std::get<0>(position));
    coordinate->set_y(std::get<1>(position));
    coordinate->set_z(std::get<2>(position));
    return field;
}

TEST(MapArea, aFullMapAboveGroundScansTheBottomFloorFirst)
{
    // The player stands at (1000, 1000, 7): the box covers x 992..1009, y 994..1007 on floors 0
    // to 7, 18 x 14 x 8 fields, its first corner (999, 1001, 0) on floor 0.
    const TBox box{{999, 1001, 0}, 18, 14, 8};
    const std::vector<std::pair<int, TPosition>> entries = {
        {0, {992, 994, 7}},   // the first scanned field: the player's floor, north-west corner
        {13, {992, 1007, 7}}, // y runs fastest
        {14, {993, 994, 7}},  // then x
        {252, {993, 995, 6}}, // then the floor, upwards, shifted one field south-east per floor
        {2015, {1016, 1014, 0}}};

    pb::MapArea area;
    auto& fields = *area.mutable_field_data()->mutable_fields();
    for (std::size_t n = 0; n < entries.size(); ++n)
    {
        const int next = n + 1 < entries.size() ? entries[n + 1].first : 18 * 14 * 8;
        addField(fields, {4526, 2100}, next - entries[n].first - 1, entries[n].second);
    }

    pb::MapArea parsed;
    ASSERT_TRUE(parsed.ParseFromString(area.SerializeAsString()));
    EXPECT_FALSE(parsed.has_top_left_coordinate());
    EXPECT_FALSE(parsed.has_extent());
    ASSERT_EQ(parsed.field_data().content_case(), pb::MapFieldData::kFields);
    const auto& parsedFields = parsed.field_data().fields();
    ASSERT_EQ(parsedFields.fields_size(), 5);
    EXPECT_EQ(parsedFields.fields(0).skip_fields(), 12u);
    EXPECT_FALSE(parsedFields.fields(1).has_skip_fields());
    EXPECT_EQ(parsedFields.fields(3).skip_fields(), 1762u);
    ASSERT_EQ(parsedFields.fields(4).appearance_instances_size(), 2);
    EXPECT_EQ(parsedFields.fields(4).appearance_instances(1).appearance_type_id(), 2100u);

    const auto result = walk(parsedFields, box, true, 7);
    EXPECT_EQ(result.scanned, 18 * 14 * 8);
    for (std::size_t n = 0; n < entries.size(); ++n)
    {
        EXPECT_EQ(result.positions[n], entries[n].second) << "entry " << n;
        EXPECT_EQ(positionOf(parsedFields.fields(n).GetExtension(pb::extra_data).coordinate()), entries[n].second);
    }
}

TEST(MapArea, aFullMapBelowGroundScansTheTopFloorFirst)
{
    // On floor 8 the box holds floors 6 to 10; its first corner lies on floor 6.
    const TBox box{{994, 996, 6}, 18, 14, 5};
    pb::MapFields fields;
    addField(fields, {}, 2 * 18 * 14 - 1, {994, 996, 6});
    addField(fields, {}, 3 * 18 * 14 - 1, {992, 994, 8});
    const auto result = walk(fields, box, true, 8);
    EXPECT_EQ(result.positions[0], TPosition(994, 996, 6));
    EXPECT_EQ(result.positions[1], TPosition(992, 994, 8));
    EXPECT_EQ(result.scanned, 18 * 14 * 5);
}

TEST(MapArea, aHouseAreaTravelsAsSerializedFieldsWithItsBox)
{
    pb::MapFields fields;
    addField(fields, {1284}, 6, {100, 200, 7});
    auto* creature = addField(fields, {97}, 4, {100, 201, 8})->mutable_appearance_instances(0);
    creature->MutableExtension(pb::creature_data)->set_name("Shopkeeper");

    pb::MapArea area;
    area.mutable_top_left_coordinate()->set_x(100);
    area.mutable_top_left_coordinate()->set_y(200);
    area.mutable_top_left_coordinate()->set_z(7);
    area.mutable_extent()->set_width(2);
    area.mutable_extent()->set_height(3);
    area.mutable_extent()->set_depth(2);
    area.mutable_field_data()->set_serialized_fields(fields.SerializeAsString());

    pb::MapArea parsed;
    ASSERT_TRUE(parsed.ParseFromString(area.SerializeAsString()));
    ASSERT_EQ(parsed.field_data().content_case(), pb::MapFieldData::kSerializedFields);
    EXPECT_FALSE(parsed.field_data().has_fields());
    pb::MapFields parsedFields;
    ASSERT_TRUE(parsedFields.ParseFromString(parsed.field_data().serialized_fields()));
    ASSERT_EQ(parsedFields.fields_size(), 2);
    EXPECT_TRUE(parsedFields.fields(1).appearance_instances(0).HasExtension(pb::creature_data));

    const TBox box{positionOf(parsed.top_left_coordinate()), static_cast<int>(parsed.extent().width()),
                   static_cast<int>(parsed.extent().height()), static_cast<int>(parsed.extent().depth())};
    const auto result = walk(parsedFields, box, false, 7);
    EXPECT_EQ(result.scanned, 12);
    EXPECT_EQ(result.positions[1], TPosition(100, 201, 8)); // floors ascend, no shift
}

TEST(MapArea, edgeShapesOfTheFieldList)
{
    // A single field: one entry without skip count; without instances it empties the field.
    pb::MapArea single;
    single.mutable_field_data()->mutable_fields()->add_fields();
    EXPECT_EQ(single.SerializeAsString(),
              TWireBytes().delimited(3, TWireBytes().delimited(1, TWireBytes().delimited(3, ""))).str());
    pb::MapArea parsedSingle;
    ASSERT_TRUE(parsedSingle.ParseFromString(single.SerializeAsString()));
    ASSERT_EQ(parsedSingle.field_data().fields().fields_size(), 1);
    EXPECT_EQ(parsedSingle.field_data().fields().fields(0).appearance_instances_size(), 0);

    // A box of no fields (the floor change from 6 to 5): the list is there, and empty.
    pb::MapArea none;
    none.mutable_field_data()->mutable_fields();
    pb::MapArea parsedNone;
    ASSERT_TRUE(parsedNone.ParseFromString(none.SerializeAsString()));
    EXPECT_TRUE(parsedNone.field_data().has_fields());
    EXPECT_EQ(parsedNone.field_data().fields().fields_size(), 0);

    // Empty serialized bytes are a list without entries.
    pb::MapFields empty;
    ASSERT_TRUE(empty.ParseFromString(""));
    EXPECT_EQ(empty.fields_size(), 0);

    // Setting one form of the field data clears the other.
    pb::MapFieldData data;
    data.mutable_fields()->add_fields();
    data.set_serialized_fields("x");
    EXPECT_FALSE(data.has_fields());
    EXPECT_EQ(data.fields().fields_size(), 0);
}

} // namespace
