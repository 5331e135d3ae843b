// The map-data and shared asset schemas (full runtime, with descriptors).
#include "protocol/wirebytes.h"

#include "protobuf/assets/map.pb.h"
#include "protobuf/assets/shared.pb.h"

#include <gtest/gtest.h>

namespace mp = norva::protobuf::map;
namespace sh = norva::protobuf::shared;
using norva::test::TWireBytes;

namespace
{

TEST(MapDataSchema, typeNamesComeFromTheDescriptors)
{
    EXPECT_EQ(mp::Map::default_instance().GetTypeName(), "norva.protobuf.map.Map");
    EXPECT_EQ(mp::Area::descriptor()->full_name(), "norva.protobuf.map.Area");
    EXPECT_EQ(mp::Npc::default_instance().GetTypeName(), "norva.protobuf.map.Npc");
    EXPECT_EQ(mp::MapFile::default_instance().GetTypeName(), "norva.protobuf.map.MapFile");
    EXPECT_EQ(sh::Coordinate::default_instance().GetTypeName(), "norva.protobuf.shared.Coordinate");
    EXPECT_EQ(mp::Map::descriptor()->FindFieldByName("top_left_tile_coordinate")->message_type(),
              sh::Coordinate::descriptor());
}

TEST(MapDataSchema, enumerationsWithoutValueZeroDefaultToTheirFirstValue)
{
    EXPECT_EQ(sh::VOCATION_descriptor()->value(0)->number(), -1);
    EXPECT_EQ(sh::ANIMATION_LOOP_TYPE_descriptor()->value(0)->number(), -1);
    EXPECT_EQ(sh::ITEM_CATEGORY_descriptor()->value(0)->number(), 1);
    EXPECT_EQ(sh::HOOK_TYPE_descriptor()->value(0)->number(), 1);
    EXPECT_FALSE(sh::VOCATION_IsValid(5));
    EXPECT_TRUE(sh::VOCATION_IsValid(10));
    EXPECT_FALSE(sh::ITEM_CATEGORY_IsValid(0));
}

TEST(MapDataSchema, undeclaredEnumerationValuesStayUnknownAndAreWrittenBack)
{
    const std::string area = TWireBytes().varint(1, 5).delimited(2, "Northport").varint(3, 7);
    mp::Area parsed;
    ASSERT_TRUE(parsed.ParseFromString(area));
    EXPECT_FALSE(parsed.has_area_type());
    EXPECT_EQ(parsed.area_type(), mp::AREA_TYPE_NONE);
    EXPECT_EQ(parsed.GetReflection()->GetUnknownFields(parsed).field_count(), 1);
    EXPECT_EQ(parsed.SerializeAsString(), area);

    mp::MapFile file;
    ASSERT_TRUE(file.ParseFromString(TWireBytes().varint(1, 5)));
    EXPECT_EQ(file.file_type(), mp::MAP_FILE_TYPE_SUBAREA);
}

TEST(MapDataSchema, subareaIdsAreWrittenUnpackedAndReadInBothForms)
{
    mp::Area area;
    ASSERT_TRUE(area.ParseFromString(
        TWireBytes().delimited(4, TWireBytes().packedElement(70000).packedElement(4464)).varint(4, 12)));
    ASSERT_EQ(area.subarea_ids_size(), 3);
    EXPECT_EQ(area.subarea_ids(0), 70000u);
    EXPECT_EQ(area.SerializeAsString(), TWireBytes().varint(4, 70000).varint(4, 4464).varint(4, 12).str());
}

TEST(MapDataSchema, aMapIsWrittenInFieldNumberOrder)
{
    mp::Map map;
    map.mutable_bottom_right_tile_coordinate()->set_x(2048);
    map.add_resource_files()->set_file_name("minimap-0.png");
    map.add_npcs()->set_name("Sam");
    map.add_areas()->set_area_type(mp::AREA_TYPE_SUBAREA);
    map.mutable_top_left_tile_coordinate()->set_z(7);
    mp::MapFile* file = map.mutable_resource_files(0);
    file->set_scale_factor(0.5);

    const std::string expected = TWireBytes()
                                     .delimited(1, TWireBytes().varint(3, 2))
                                     .delimited(2, TWireBytes().delimited(1, "Sam"))
                                     .delimited(3, TWireBytes().delimited(3, "minimap-0.png").str() +
                                                       std::string("\x39\x00\x00\x00\x00\x00\x00\xE0\x3F", 9))
                                     .delimited(4, TWireBytes().varint(3, 7))
                                     .delimited(5, TWireBytes().varint(1, 2048));
    EXPECT_EQ(map.SerializeAsString(), expected);

    mp::Map parsed;
    ASSERT_TRUE(parsed.ParseFromString(expected));
    EXPECT_EQ(parsed.resource_files(0).scale_factor(), 0.5);
    EXPECT_FALSE(mp::Map().has_top_left_tile_coordinate());
    EXPECT_EQ(mp::Map().top_left_tile_coordinate().x(), 0u);
}

} // namespace
