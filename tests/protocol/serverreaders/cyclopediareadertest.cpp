// The cyclopedia map's data kinds, the quest log and lines, object names, the inventory summary
// and the small cyclopedia notices.
#include "serverreaderharness.h"
#include "wirehex.h"

#include "protobuf/protocol/cyclopediarecords.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_information.pb.h"
#include "protobuf/protocol/gameserver_monstercyclopedia.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"
#include "protobuf/protocol/socialrecords.pb.h"

#include <gtest/gtest.h>

#include <functional>

namespace pb = norva::protobuf::protocol;
using namespace norva::test;
using namespace norva::test::wire;

namespace
{

constexpr int CyclopediaMapData = 221;

} // namespace

TEST(CyclopediaReaders, mapDataKinds)
{
    struct Case
    {
        const char* name;
        std::string hex;
        std::function<void(pb::GameserverMessageCyclopediaMapData&)> fill;
    };
    const Case cases[] = {
        {"0 static marker", "00 " + u16(32000) + u16(31000) + "07 05 " + str16("Temple"),
         [](pb::GameserverMessageCyclopediaMapData& data)
         {
             pb::CyclopediaMapDataStaticMarker* pMarker = data.mutable_static_marker();
             setCoordinate(*pMarker->mutable_position(), 32000, 31000, 7);
             pMarker->set_marker_icon(5);
             pMarker->set_description("Temple");
         }},
        {"1 area unlock: explored share in hundredths, 0 present",
         "01 " + u16(3) + u16(10) + "01 4B " + u16(11) + "03 64 " + u16(12) + "00 00 " + u16(1) + u16(40) + u16(2) +
             u16(41) + u16(42),
         [](pb::GameserverMessageCyclopediaMapData& data)
         {
             pb::CyclopediaMapDataAreaUnlock* pUnlock = data.mutable_area_unlock();
             const struct
             {
                 uint32_t area;
                 uint32_t grade;
                 float share;
             } areas[] = {{10, 1, 0.75f}, {11, 3, 1.0f}, {12, 0, 0.0f}};
             for (const auto& area : areas)
             {
                 pb::CyclopediaMapUnlockedArea* pArea = pUnlock->add_unlocked_areas();
                 pArea->set_area_id(area.area);
                 pArea->set_explore_grade(static_cast<pb::EXPLORE_GRADE>(area.grade));
                 pArea->set_explored_fraction(area.share);
             }
             pUnlock->add_explored_subarea_ids(40);
             pUnlock->add_unlockable_subarea_ids(41);
             pUnlock->add_unlockable_subarea_ids(42);
         }},
        {"2 raid", "02 " + u16(100) + u16(200) + "08 01",
         [](pb::GameserverMessageCyclopediaMapData& data)
         {
             setCoordinate(*data.mutable_raid()->mutable_position(), 100, 200, 8);
             data.mutable_raid()->set_raid_change(pb::RAID_CHANGE_REMOVE);
         }},
        {"3 imminent raids of an area: no subarea", "03 " + u16(9) + "02",
         [](pb::GameserverMessageCyclopediaMapData& data)
         {
             data.mutable_imminent_raid()->set_area_id(9);
             data.mutable_imminent_raid()->set_imminent_raid_count(2);
         }},
        {"4 imminent raids of a subarea: no area", "04 " + u16(90) + "03",
         [](pb::GameserverMessageCyclopediaMapData& data)
         {
             data.mutable_imminent_raid()->set_subarea_id(90);
             data.mutable_imminent_raid()->set_imminent_raid_count(3);
         }},
        {"5 viewpoints", "05 " + u16(77) + "07 02 " + u16(1) + u16(2) + "03 00 " + u16(4) + u16(5) + "06 01",
         [](pb::GameserverMessageCyclopediaMapData& data)
         {
             pb::CyclopediaMapDataViewpoints* pViewpoints = data.mutable_viewpoints();
             pViewpoints->set_subarea_id(77);
             pViewpoints->set_viewpoint_count(7);
             pb::CyclopediaMapDataViewpointFound* pClose = pViewpoints->add_viewpoints();
             setCoordinate(*pClose->mutable_position(), 1, 2, 3);
             pClose->set_viewpoint_type(pb::VIEWPOINT_TYPE_CLOSE);
             pb::CyclopediaMapDataViewpointFound* pReached = pViewpoints->add_viewpoints();
             setCoordinate(*pReached->mutable_position(), 4, 5, 6);
             pReached->set_viewpoint_type(pb::VIEWPOINT_TYPE_REACHED);
         }},
        {"6 one passage", "06 " + u16(7) + u16(8) + "09 02 " + u16(300) + u16(301),
         [](pb::GameserverMessageCyclopediaMapData& data)
         {
             pb::CyclopediaMapDataPassage* pPassage = data.add_passages();
             setCoordinate(*pPassage->mutable_position(), 7, 8, 9);
             pPassage->add_reachable_subarea_ids(300);
             pPassage->add_reachable_subarea_ids(301);
         }},
        {"7 monsters of subareas", "07 02 " + u16(50) + "02 " + u16(1) + "01 00 " + u16(2) + "00 02 " + u16(51) + "00",
         [](pb::GameserverMessageCyclopediaMapData& data)
         {
             pb::CyclopediaMapDataSubAreaMonsters* pFirst = data.add_subarea_monsters();
             pFirst->set_subarea_id(50);
             pb::CyclopediaMapMonsterRace* pKnown = pFirst->add_monster_races();
             pKnown->set_race_id(1);
             pKnown->set_is_known(true);
             pKnown->set_occurrence(pb::MONSTER_OCCURRENCES_IN_VICINITY_COMMON);
             pb::CyclopediaMapMonsterRace* pUnknown = pFirst->add_monster_races();
             pUnknown->set_race_id(2);
             pUnknown->set_is_known(false);
             pUnknown->set_occurrence(pb::MONSTER_OCCURRENCES_IN_VICINITY_DYNAMIC);
             data.add_subarea_monsters()->set_subarea_id(51);
         }},
        {"8 monster knowledge", "08 " + u16(33) + "01",
         [](pb::GameserverMessageCyclopediaMapData& data)
         {
             data.mutable_monster_knowledge()->set_race_id(33);
             data.mutable_monster_knowledge()->set_is_known(true);
         }},
        {"9 donations", "09 " + u64(50000000000ULL) + "01 " + u16(4) + "01 " + u64(123456789ULL),
         [](pb::GameserverMessageCyclopediaMapData& data)
         {
             pb::CyclopediaMapDataAreaDonations* pDonations = data.mutable_area_donations();
             pDonations->set_donation_threshold(50000000000ULL);
             pb::CyclopediaMapAreaDonation* pArea = pDonations->add_area_donations();
             pArea->set_area_id(4);
             pArea->set_is_improved_respawn_active(true);
             pArea->set_donated_amount(123456789ULL);
         }},
        {"10 player area", "0A " + u16(12),
         [](pb::GameserverMessageCyclopediaMapData& data) { data.mutable_player_area()->set_area_id(12); }},
        {"11 unknown: the kind byte alone", "0B", [](pb::GameserverMessageCyclopediaMapData&) {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        pb::GameserverMessageCyclopediaMapData data;
        c.fill(data);
        expectReads(("DD " + c.hex).c_str(), CyclopediaMapData, data);
    }

    // An unknown kind leaves the payload without any field, and the next message follows.
    TServerReaderHarness harness(hexBytes("DD FF DC 02"));
    const auto pUnknown = harness.next();
    EXPECT_TRUE(pUnknown->GetExtension(pb::GameserverMessageCyclopediaMapData::extension).SerializeAsString().empty());
    EXPECT_EQ(harness.next()->GetExtension(pb::GameserverMessageTutorialHint::extension).hint_id(), 2u);
}

TEST(CyclopediaReaders, questLogAndQuestLine)
{
    pb::GameserverMessageQuestLog log;
    pb::QuestLine* pOpen = log.add_quest_lines();
    pOpen->set_quest_line_id(1);
    pOpen->set_name("First");
    pOpen->set_is_completed(false);
    pb::QuestLine* pDone = log.add_quest_lines();
    pDone->set_quest_line_id(65535);
    pDone->set_name("Last");
    pDone->set_is_completed(true);
    expectReads(("F0 " + u16(2) + u16(1) + str16("First") + "00 " + u16(65535) + str16("Last") + "01").c_str(), 240,
                log);
    expectReads("F0 0000", 240, pb::GameserverMessageQuestLog());

    pb::GameserverMessageQuestLine line;
    line.set_quest_line_id(5);
    pb::QuestFlag* pFlag = line.add_quest_flags();
    pFlag->set_quest_flag_id(6);
    pFlag->set_name("Mission");
    pFlag->set_description("Go there.");
    expectReads(("F1 " + u16(5) + "01 " + u16(6) + str16("Mission") + str16("Go there.")).c_str(), 241, line);
    // Without flags the line id is still there.
    pb::GameserverMessageQuestLine bare;
    bare.set_quest_line_id(5);
    expectReads(("F1 " + u16(5) + "00").c_str(), 241, bare);
}

TEST(CyclopediaReaders, objectNamesInventoryAndNotices)
{
    pb::GameserverMessageObjectInfo names;
    pb::ObjectInfo* pName = names.add_objects();
    pName->mutable_object()->set_type_id(LiquidTypeId);
    pName->mutable_object()->set_data(7);
    pName->set_name("Vial");
    expectReads(("F4 01 " + u16(LiquidTypeId) + "07 " + str16("Vial")).c_str(), 244, names);
    expectReads("F4 00", 244, pb::GameserverMessageObjectInfo());

    pb::GameserverMessagePlayerInventory inventory;
    for (const uint32_t typeId : {3031u, 3079u})
    {
        pb::InventoryItemInfo* pItem = inventory.add_items();
        pItem->mutable_object()->set_type_id(typeId);
        pItem->mutable_object()->set_data(typeId == 3079u ? 2 : 0);
        pItem->set_amount(typeId == 3079u ? 1 : 250);
    }
    // The identifier's byte is always there, whatever the type.
    expectReads(("F5 " + u16(2) + u16(3031) + "00 " + u16(250) + u16(3079) + "02 " + u16(1)).c_str(), 245, inventory);

    pb::GameserverMessageMonsterCyclopediaNewDetails details;
    details.set_race_id(1234);
    expectReads(("D9 " + u16(1234)).c_str(), 217, details);
    pb::GameserverMessageHirelingNameChange hireling;
    hireling.set_creature_id(0x10000001);
    hireling.set_object_id(42);
    expectReads(("DB " + u32(0x10000001) + u32(42)).c_str(), 219, hireling);
    pb::GameserverMessageTutorialHint hint;
    hint.set_hint_id(200);
    expectReads("DC C8", 220, hint);
}
