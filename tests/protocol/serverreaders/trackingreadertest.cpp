// Impacts, market statistics, used-up and looted objects, tracked quest flags and kills.
#include "serverreaderharness.h"

#include "protobuf/protocol/cyclopediarecords.pb.h"
#include "protobuf/protocol/gameserver_tracking.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

#include <gtest/gtest.h>

#include <string>

namespace pb = norva::protobuf::protocol;
using namespace norva::test;

namespace
{

constexpr int ImpactTrackingType = 204;
constexpr int MarketStatisticsType = 205;
constexpr int ItemWastedType = 206;
constexpr int ItemLootedType = 207;
constexpr int TrackQuestflagsType = 208;
constexpr int KillTrackingType = 209;

void fillQuestflag(pb::QuestflagInfo& Flag, int Id, const char* LineName, const char* Part, const char* Description)
{
    Flag.set_questflag_id(Id);
    if (LineName != nullptr)
    {
        Flag.set_quest_line_name(LineName);
    }
    Flag.set_quest_line_part(Part);
    Flag.set_description(Description);
}

} // namespace

TEST(TrackingReaders, impactKindDecidesDamageTypeAndSource)
{
    struct Case
    {
        const char* hex;
        int kind;
        int damageType; // -1: absent
        const char* source;
        int length; // bytes after the opcode
    };
    const Case cases[] = {
        {"CC 00 E8030000", 0, -1, nullptr, 5},
        {"CC 01 E8030000 04", 1, 4, nullptr, 6},
        {"CC 02 E8030000 0A 0000", 2, 10, "", 8},
        {"CC 02 E8030000 00 0300 526174", 2, 0, "Rat", 11},
        // An unknown kind reads the damage type but no name.
        {"CC 03 E8030000 0C", 3, 12, nullptr, 6},
    };
    for (const Case& c : cases)
    {
        pb::GameserverMessageImpactTracking expected;
        expected.set_impact_type(static_cast<pb::ImpactMessageType>(c.kind));
        expected.set_amount(1000);
        if (c.damageType >= 0)
        {
            expected.set_damage_type(static_cast<pb::DAMAGE_TYPE>(c.damageType));
        }
        if (c.source != nullptr)
        {
            expected.set_source_name(c.source);
        }
        EXPECT_EQ(hexBytes(c.hex).size() - 1, c.length) << c.hex;
        expectReads(c.hex, ImpactTrackingType, expected);
    }
}

TEST(TrackingReaders, marketStatisticsReadATierOnlyForUpgradeableTypes)
{
    pb::GameserverMessageMarketStatistics expected;
    pb::AverageMarketPrice* pPrice = expected.add_prices();
    pPrice->set_object_type_id(UpgradeableTypeId);
    pPrice->set_tier(2);
    pPrice->set_average_price(0x0102030405060708ull);
    pPrice = expected.add_prices();
    pPrice->set_object_type_id(100);
    pPrice->set_average_price(50);
    pPrice = expected.add_prices();
    pPrice->set_object_type_id(UpgradeableTypeId);
    pPrice->set_tier(0);
    pPrice->set_average_price(7);
    // Eleven bytes for the upgradeable entries, ten for the other.
    expectReads("CD 0300 070C 02 0807060504030201 6400 3200000000000000 070C 00 0700000000000000", MarketStatisticsType,
                expected);
    expectReads("CD 0000", MarketStatisticsType, pb::GameserverMessageMarketStatistics());
    // Read as a plain type, the tier byte would have been taken as the price's first byte.
    expectReadFails("CD 0100 070C 0807060504030201", "not enough bytes (8) available at position 6");
}

TEST(TrackingReaders, wastedAndLootedObjects)
{
    pb::GameserverMessageItemWasted wasted;
    wasted.set_object_type_id(0xC0B);
    expectReads("CE 0B0C", ItemWastedType, wasted);

    pb::GameserverMessageItemLooted looted;
    looted.mutable_object()->set_appearance_type_id(CumulativeTypeId);
    looted.mutable_object()->MutableExtension(pb::cumulative_object)->set_count(5);
    looted.set_text("x");
    expectReads("CF D70B 05 0100 78", ItemLootedType, looted);

    pb::GameserverMessageItemLooted plain;
    plain.mutable_object()->set_appearance_type_id(100);
    plain.set_text("");
    expectReads("CF 6400 0000", ItemLootedType, plain);
}

TEST(TrackingReaders, questflagsFullListAndSingleUpdate)
{
    pb::GameserverMessageTrackQuestflags full;
    full.set_full_list(true);
    full.set_list_value(9);
    fillQuestflag(*full.add_questflags(), 1, "L", "P", "D");
    fillQuestflag(*full.add_questflags(), 0xFFFF, "", "", "");
    expectReads("D0 01 09 02 0100 0100 4C 0100 50 0100 44 FFFF 0000 0000 0000", TrackQuestflagsType, full);

    pb::GameserverMessageTrackQuestflags emptyList;
    emptyList.set_full_list(true);
    emptyList.set_list_value(0);
    expectReads("D0 01 00 00", TrackQuestflagsType, emptyList);

    // A single update: no value, no count, one flag with two texts.
    pb::GameserverMessageTrackQuestflags update;
    fillQuestflag(*update.add_questflags(), 2, nullptr, "P", "D");
    expectReads("D0 00 0200 0100 50 0100 44", TrackQuestflagsType, update);
    // Any non-zero flag byte is a full list.
    pb::GameserverMessageTrackQuestflags fullByTwo = emptyList;
    fullByTwo.set_list_value(3);
    expectReads("D0 02 03 00", TrackQuestflagsType, fullByTwo);
}

TEST(TrackingReaders, killWithOutfitAndLoot)
{
    pb::GameserverMessageKillTracking kill;
    kill.mutable_killed_creature()->set_name("Rat");
    pb::Outfit* pOutfit = kill.mutable_killed_creature()->mutable_outfit();
    pOutfit->set_outfit_type_id(21);
    pOutfit->mutable_colors()->set_head(1);
    pOutfit->mutable_colors()->set_torso(0);
    pOutfit->mutable_colors()->set_legs(0);
    pOutfit->mutable_colors()->set_detail(0);
    pb::AppearanceInstance* pLoot = kill.add_loot();
    pLoot->set_appearance_type_id(CumulativeTypeId);
    pLoot->MutableExtension(pb::cumulative_object)->set_count(12);
    kill.add_loot()->set_appearance_type_id(100);
    expectReads("D1 0300 526174 1500 01000000 00 02 D70B 0C 6400", KillTrackingType, kill);

    // A creature that looks like an object and left nothing.
    pb::GameserverMessageKillTracking nothing;
    nothing.mutable_killed_creature()->set_name("");
    nothing.mutable_killed_creature()->mutable_outfit()->set_object_type_id(100);
    expectReads("D1 0000 0000 6400 00", KillTrackingType, nothing);

    expectReadFails("D1 0000 0000 6400 02 6400", "not enough bytes (2) available at position 10");
}
