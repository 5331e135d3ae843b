// Inspections, report texts, screenshot events and the depot search.
#include "serverreaderharness.h"

#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/gameserver_inspection.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"
#include "protobuf/protocol/socialrecords.pb.h"

#include <gtest/gtest.h>

namespace pb = norva::protobuf::protocol;
using namespace norva::test;

namespace
{

TEST(InspectionReaders, inspectionListsByKind)
{
    // Objects (kind 0, also kind 2): no position bytes and no player entry.
    for (int kind : {0, 2})
    {
        pb::GameserverMessageInspectionList objects;
        objects.set_kind(static_cast<pb::InspectionKind>(kind));
        objects.set_window(static_cast<pb::InspectionWindow>(1));
        pb::InspectObjectInformation* pEntry = objects.add_entries();
        pEntry->set_name("S");
        pEntry->mutable_appearance()->set_appearance_type_id(CumulativeTypeId);
        pEntry->mutable_appearance()->MutableExtension(pb::cumulative_object)->set_count(2);
        pEntry->add_imbuement_icon_ids(300);
        pb::KeyValuePair* pDetail = pEntry->add_details();
        pDetail->set_key("k");
        pDetail->set_value("v");
        expectReads(("76 0" + std::to_string(kind) + " 01 01 0100 53 D70B 02 01 2C01 01 0100 6B 0100 76").c_str(), 118,
                    objects);
    }
    pb::GameserverMessageInspectionList none;
    none.set_kind(static_cast<pb::InspectionKind>(0));
    none.set_window(static_cast<pb::InspectionWindow>(0));
    expectReads("76 00 00 00", 118, none);

    // A player: each object has its inventory position, and the player closes the list.
    pb::GameserverMessageInspectionList player;
    player.set_kind(static_cast<pb::InspectionKind>(1));
    player.set_window(static_cast<pb::InspectionWindow>(0));
    pb::InspectObjectInformation* pObject = player.add_entries();
    pObject->set_inventory_position(static_cast<pb::INVENTORY_POSITION>(6));
    pObject->set_name("");
    pObject->mutable_appearance()->set_appearance_type_id(1000);
    pb::InspectObjectInformation* pPlayer = player.add_entries();
    pPlayer->set_name("P");
    pPlayer->mutable_outfit()->set_outfit_type_id(128);
    pPlayer->mutable_outfit()->mutable_colors()->set_head(1);
    pPlayer->mutable_outfit()->mutable_colors()->set_torso(0);
    pPlayer->mutable_outfit()->mutable_colors()->set_legs(0);
    pPlayer->mutable_outfit()->mutable_colors()->set_detail(0);
    pPlayer->add_details()->set_key("Level");
    pPlayer->mutable_details(0)->set_value("8");
    expectReads("76 01 00 01 06 0000 E803 00 00 0100 50 8000 01000000 00 01 0500 4C6576656C 0100 38", 118, player);

    pb::GameserverMessageInspectionList onlyPlayer;
    onlyPlayer.set_kind(static_cast<pb::InspectionKind>(1));
    onlyPlayer.set_window(static_cast<pb::InspectionWindow>(0));
    onlyPlayer.add_entries()->set_name("");
    onlyPlayer.mutable_entries(0)->mutable_outfit()->set_outfit_type_id(0);
    expectReads("76 01 00 00 0000 0000 0000 00", 118, onlyPlayer);
}

TEST(InspectionReaders, stateReportAndScreenshot)
{
    pb::GameserverMessageInspectionState state;
    state.mutable_creature()->set_replaced_creature_id(16);
    state.mutable_creature()->set_creature_id(16);
    state.mutable_creature()->set_inspection_state(2);
    expectReads("77 10000000 02", 119, state);

    pb::GameserverMessageTextForReport report;
    report.set_text_id(7);
    report.set_text("t");
    report.set_character_name("c");
    expectReads("81 07000000 0100 74 0100 63", 129, report);

    for (int event : {0, 13})
    {
        pb::GameserverMessageScreenshotEvent screenshot;
        screenshot.set_event(static_cast<pb::ScreenshotEventType>(event));
        expectReads(event == 0 ? "75 00" : "75 0D", 117, screenshot);
    }
}

TEST(InspectionReaders, depotSearch)
{
    pb::GameserverMessageDepotSearchResult result;
    pb::UpgradeableAppearanceTypeAndCount* pPlain = result.add_found_objects();
    pPlain->mutable_object()->set_type_id(1000);
    pPlain->set_count(3);
    pb::UpgradeableAppearanceTypeAndCount* pUpgradeable = result.add_found_objects();
    pUpgradeable->mutable_object()->set_type_id(UpgradeableTypeId);
    pUpgradeable->mutable_object()->set_tier(0);
    pUpgradeable->set_count(1);
    expectReads("94 0200 E803 0300 070C 00 0100", 148, result);

    pb::GameserverMessageDepotSearchDetailList empty;
    empty.mutable_object_type()->set_type_id(1000);
    empty.set_depot_total_count(0);
    empty.set_inbox_total_count(5);
    expectReads("99 E803 00000000 00 05000000 00 00", 153, empty);

    pb::GameserverMessageDepotSearchDetailList full;
    full.mutable_object_type()->set_type_id(CumulativeTypeId);
    full.set_depot_total_count(100);
    full.add_depot_objects()->set_appearance_type_id(CumulativeTypeId);
    full.mutable_depot_objects(0)->MutableExtension(pb::cumulative_object)->set_count(100);
    full.set_inbox_total_count(0);
    full.add_stash_counts()->set_type_id(CumulativeTypeId);
    full.mutable_stash_counts(0)->set_count(7);
    expectReads("99 D70B 64000000 01 D70B 64 00000000 00 01 D70B 07000000", 153, full);
}

} // namespace
