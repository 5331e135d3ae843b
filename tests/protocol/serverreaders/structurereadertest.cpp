// Appearance instances as the create-on-map message carries them: object extra data per special
// set, the three creature markers and the outfit forms.
#include "serverreaderharness.h"

#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/maprecords.pb.h"

#include <gtest/gtest.h>

#include <functional>

namespace pb = norva::protobuf::protocol;
using namespace norva::test;

namespace
{

// Opcode 106 at (100, 100, 7), stack position 1; the instance follows.
const std::string CreateOnMapPrefix = "6A 6400 6400 07 01 ";

pb::GameserverMessageCreateOnMap createOnMap(const std::function<void(pb::AppearanceInstance&)>& Fill)
{
    pb::GameserverMessageCreateOnMap message;
    message.mutable_coordinate()->set_x(100);
    message.mutable_coordinate()->set_y(100);
    message.mutable_coordinate()->set_z(7);
    message.set_stack_position(1);
    Fill(*message.mutable_appearance_instance());
    return message;
}

void expectInstance(const std::string& InstanceHex, const std::function<void(pb::AppearanceInstance&)>& Fill)
{
    expectReads((CreateOnMapPrefix + InstanceHex).c_str(), 106, createOnMap(Fill));
}

TEST(ObjectExtraData, followsTheSpecialSetOfTheType)
{
    // In no set: the type id alone.
    expectInstance("E8 03", [](pb::AppearanceInstance& i) { i.set_appearance_type_id(1000); });
    expectInstance("D7 0B 05",
                   [](pb::AppearanceInstance& i)
                   {
                       i.set_appearance_type_id(CumulativeTypeId);
                       i.MutableExtension(pb::cumulative_object)->set_count(5);
                   });
    expectInstance("3A 0B 02",
                   [](pb::AppearanceInstance& i)
                   {
                       i.set_appearance_type_id(LiquidTypeId);
                       i.MutableExtension(pb::liquid_object)->set_liquid_type(2);
                   });
    expectInstance("07 0C 02",
                   [](pb::AppearanceInstance& i)
                   {
                       i.set_appearance_type_id(UpgradeableTypeId);
                       i.MutableExtension(pb::upgradeable_object)->set_tier(2);
                   });
}

TEST(ObjectExtraData, containersCarryTwoToTenBytes)
{
    // Both flags false: two bytes, no extension.
    expectInstance("26 0B 00 00", [](pb::AppearanceInstance& i) { i.set_appearance_type_id(ContainerTypeId); });
    expectInstance("26 0B 01 0A000000 00",
                   [](pb::AppearanceInstance& i)
                   {
                       i.set_appearance_type_id(ContainerTypeId);
                       i.MutableExtension(pb::container_object)->set_loot_categories_present(true);
                       i.MutableExtension(pb::container_object)->set_loot_categories(10);
                   });
    expectInstance("26 0B 00 01 07000000",
                   [](pb::AppearanceInstance& i)
                   {
                       i.set_appearance_type_id(ContainerTypeId);
                       i.MutableExtension(pb::container_object)->set_displayed_count_present(true);
                       i.MutableExtension(pb::container_object)->set_displayed_count(7);
                   });
    expectInstance("26 0B 01 FFFFFFFF 01 01000000",
                   [](pb::AppearanceInstance& i)
                   {
                       i.set_appearance_type_id(ContainerTypeId);
                       pb::ContainerObject* pContainer = i.MutableExtension(pb::container_object);
                       pContainer->set_loot_categories_present(true);
                       pContainer->set_loot_categories(0xFFFFFFFF);
                       pContainer->set_displayed_count_present(true);
                       pContainer->set_displayed_count(1);
                   });
}

TEST(ObjectExtraData, showOffPlatformsCarryAnOutfitAMountADirectionAndAFlag)
{
    // Outfit with add-ons (look 128, colours 1 2 3 4, add-ons 3); mount with colours only (look
    // 0: nothing more); direction 2; flag.
    expectInstance("87 8C 8000 01020304 03 0000 02 01",
                   [](pb::AppearanceInstance& i)
                   {
                       i.set_appearance_type_id(ShowOffTypeId);
                       pb::ShowOffSocketObject* pShowOff = i.MutableExtension(pb::show_off_socket_object);
                       pShowOff->mutable_outfit()->set_outfit_type_id(128);
                       pShowOff->mutable_outfit()->mutable_colors()->set_head(1);
                       pShowOff->mutable_outfit()->mutable_colors()->set_torso(2);
                       pShowOff->mutable_outfit()->mutable_colors()->set_legs(3);
                       pShowOff->mutable_outfit()->mutable_colors()->set_detail(4);
                       pShowOff->mutable_outfit()->set_addons(3);
                       pShowOff->mutable_mount();
                       pShowOff->set_direction(pb::CREATURE_DIRECTION_SOUTH);
                       pShowOff->set_show_socket_object(true);
                   });
    // Look type 0 with add-ons: only the uint16.
    expectInstance("87 8C 0000 0A00 00000000 09 00",
                   [](pb::AppearanceInstance& i)
                   {
                       i.set_appearance_type_id(ShowOffTypeId);
                       pb::ShowOffSocketObject* pShowOff = i.MutableExtension(pb::show_off_socket_object);
                       pShowOff->mutable_outfit();
                       pShowOff->mutable_mount()->set_outfit_type_id(10);
                       pShowOff->set_direction(static_cast<pb::CREATURE_DIRECTION>(9));
                       pShowOff->set_show_socket_object(false);
                   });
}

// An unknown summon named "ABC" with three icon entries, the third of an unknown kind.
const char* const UnknownSummonHex =
    "61 00 00000000 10000000 03 20000000 0300 414243 64 02 8000 00000000 00 0000 05 D7 "
    "DC00 03 01 00 0500 03 01 0600 07 02 0700 01 02 03 03 20000000 00 FF 00 01";

TEST(CreatureData, anUnknownCreatureCarriesItsTypeTwice)
{
    expectInstance(UnknownSummonHex,
                   [](pb::AppearanceInstance& i)
                   {
                       i.set_appearance_type_id(0x61);
                       pb::CreatureData* c = i.MutableExtension(pb::creature_data);
                       c->set_creature_id(16);
                       c->set_creature_type(pb::CREATURE_TYPE_PLAYERSUMMON);
                       c->set_summoner_id(32);
                       c->set_name("ABC");
                       c->set_health_percent(100);
                       c->set_direction(pb::CREATURE_DIRECTION_SOUTH);
                       // Look 128 with four zero colours and no add-ons keeps only the look type.
                       c->mutable_outfit()->set_outfit_type_id(128);
                       c->mutable_mount();
                       c->set_light_brightness(5);
                       c->set_light_color(215);
                       c->set_speed(220);
                       c->set_has_other_icons(true);
                       c->add_other_icons()->set_player_icon(pb::PLAYERICON_BONES_WHITE);
                       c->mutable_other_icons(0)->set_value(5);
                       c->add_other_icons()->set_creature_icon(pb::CREATUREICON_FORCE_CLOSE_COMBAT);
                       c->mutable_other_icons(1)->set_value(6);
                       c->add_other_icons()->set_value(7);
                       c->set_player_killer_flag(pb::PLAYER_KILLER_FLAG_ATTACKER);
                       c->set_party_flag(pb::PARTY_FLAG_MEMBER);
                       c->set_guild_flag(pb::GUILD_FLAG_WAR_NEUTRAL);
                       c->set_npc_speech_flag(pb::NPC_SPEECH_FLAG_NONE);
                       c->set_mark_color(255);
                       c->set_inspection_state(0);
                       c->set_is_unpassable(true);
                   });
}

TEST(CreatureData, aKnownCreatureNamesItselfInBothIdFields)
{
    // A player: the vocation byte 13 is stored modulo 10; the outfit looks like object 1000.
    expectInstance("62 00 10000000 32 01 0000 E803 0A00 01010101 00 00 6400 00 00 00 00 0D 00 05 01 00",
                   [](pb::AppearanceInstance& i)
                   {
                       i.set_appearance_type_id(0x62);
                       pb::CreatureData* c = i.MutableExtension(pb::creature_data);
                       c->set_replaced_creature_id(16);
                       c->set_creature_id(16);
                       c->set_health_percent(50);
                       c->set_direction(pb::CREATURE_DIRECTION_EAST);
                       c->mutable_outfit()->set_object_type_id(1000);
                       c->mutable_mount()->set_outfit_type_id(10);
                       c->mutable_mount()->mutable_colors()->set_head(1);
                       c->mutable_mount()->mutable_colors()->set_torso(1);
                       c->mutable_mount()->mutable_colors()->set_legs(1);
                       c->mutable_mount()->mutable_colors()->set_detail(1);
                       c->set_light_brightness(0);
                       c->set_light_color(0);
                       c->set_speed(100);
                       c->set_has_other_icons(true);
                       c->set_player_killer_flag(pb::PLAYER_KILLER_FLAG_NONE);
                       c->set_party_flag(pb::PARTY_FLAG_NONE);
                       c->set_creature_type(pb::CREATURE_TYPE_PLAYER);
                       c->set_vocation(static_cast<pb::VOCATION>(3));
                       c->set_npc_speech_flag(pb::NPC_SPEECH_FLAG_NONE);
                       c->set_mark_color(5);
                       c->set_inspection_state(1);
                       c->set_is_unpassable(false);
                   });
    // A known summon carries its master's id once.
    expectInstance("62 00 10000000 32 01 0000 0000 0000 00 00 6400 00 00 00 03 20000000 00 05 01 00",
                   [](pb::AppearanceInstance& i)
                   {
                       i.set_appearance_type_id(0x62);
                       pb::CreatureData* c = i.MutableExtension(pb::creature_data);
                       c->set_replaced_creature_id(16);
                       c->set_creature_id(16);
                       c->set_health_percent(50);
                       c->set_direction(pb::CREATURE_DIRECTION_EAST);
                       // Look 0 and object 0: the look type is present with 0.
                       c->mutable_outfit()->set_outfit_type_id(0);
                       c->mutable_mount();
                       c->set_light_brightness(0);
                       c->set_light_color(0);
                       c->set_speed(100);
                       c->set_has_other_icons(true);
                       c->set_player_killer_flag(pb::PLAYER_KILLER_FLAG_NONE);
                       c->set_party_flag(pb::PARTY_FLAG_NONE);
                       c->set_creature_type(pb::CREATURE_TYPE_PLAYERSUMMON);
                       c->set_summoner_id(32);
                       c->set_npc_speech_flag(pb::NPC_SPEECH_FLAG_NONE);
                       c->set_mark_color(5);
                       c->set_inspection_state(1);
                       c->set_is_unpassable(false);
                   });
}

TEST(CreatureData, aDirectionChangeCarriesIdDirectionAndPassability)
{
    expectInstance("63 00 10000000 03 01",
                   [](pb::AppearanceInstance& i)
                   {
                       i.set_appearance_type_id(0x63);
                       pb::CreatureData* c = i.MutableExtension(pb::creature_data);
                       c->set_replaced_creature_id(16);
                       c->set_creature_id(16);
                       c->set_direction(pb::CREATURE_DIRECTION_WEST);
                       c->set_is_unpassable(true);
                   });
}

TEST(CreatureData, markerByteCounts)
{
    // Bytes consumed after the marker: 6 for a direction change; 24 for a known monster without
    // icons; 58 for the unknown summon above.
    struct Case
    {
        std::string hex;
        qint64 bytesAfterMarker;
    };
    const Case cases[] = {
        {"63 00 10000000 03 01", 6},
        {"62 00 10000000 32 01 0000 0000 0000 00 00 6400 00 00 00 01 00 05 01 00", 24},
        {UnknownSummonHex, 58},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.hex);
        TServerReaderHarness harness(hexBytes((CreateOnMapPrefix + c.hex).c_str()));
        harness.next();
        EXPECT_TRUE(harness.atEnd());
        EXPECT_EQ(harness.position(), 7 + 2 + c.bytesAfterMarker);
    }
}

TEST(CreatureData, theStandAloneCreatureMessageHasNoMarker)
{
    pb::GameserverMessageCreatureData expected;
    pb::CreatureData* c = expected.mutable_creature();
    c->set_replaced_creature_id(5);
    c->set_creature_id(6);
    c->set_creature_type(pb::CREATURE_TYPE_NPC);
    c->set_name("");
    c->set_health_percent(100);
    c->set_direction(pb::CREATURE_DIRECTION_NORTH);
    c->mutable_outfit()->set_outfit_type_id(0);
    c->mutable_mount();
    c->set_light_brightness(0);
    c->set_light_color(0);
    c->set_speed(0);
    c->set_has_other_icons(true);
    c->set_player_killer_flag(pb::PLAYER_KILLER_FLAG_NONE);
    c->set_party_flag(pb::PARTY_FLAG_NONE);
    c->set_guild_flag(pb::GUILD_FLAG_NONE);
    c->set_creature_type(pb::CREATURE_TYPE_NPC);
    c->set_npc_speech_flag(pb::NPC_SPEECH_FLAG_TRADER);
    c->set_mark_color(255);
    c->set_inspection_state(0);
    c->set_is_unpassable(true);
    expectReads("03 05000000 06000000 02 0000 64 00 0000 0000 0000 00 00 0000 00 00 00 00 02 02 FF 00 01", 3, expected);
}

} // namespace
