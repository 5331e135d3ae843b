// The outfit dialog by mode, and the tracer options.
#include "serverreaderharness.h"

#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/gameserver_outfit.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/storerecords.pb.h"

#include <gtest/gtest.h>

namespace pb = norva::protobuf::protocol;
using namespace norva::test;

namespace
{

// Current outfit 128 with colours 1 2 3 4 and add-ons 3; mount 0 with zero colours, kept; summon
// 5; one outfit with add-ons (store-sold, offer 9), one mount, no summons.
const char* const DialogHead = "C8 8000 01020304 03 0000 00000000 0500 "
                               "0100 8000 0100 41 03 01 09000000 "
                               "0100 0A00 0100 42 00 "
                               "0000 ";

pb::GameserverMessageOutfit dialogHead(int Mode)
{
    pb::GameserverMessageOutfit message;
    pb::Outfit* pOutfit = message.mutable_current_outfit();
    pOutfit->set_outfit_type_id(128);
    pOutfit->mutable_colors()->set_head(1);
    pOutfit->mutable_colors()->set_torso(2);
    pOutfit->mutable_colors()->set_legs(3);
    pOutfit->mutable_colors()->set_detail(4);
    pOutfit->set_addons(3);
    pb::Outfit* pMount = message.mutable_current_mount();
    pMount->set_outfit_type_id(0);
    pMount->mutable_colors()->set_head(0);
    pMount->mutable_colors()->set_torso(0);
    pMount->mutable_colors()->set_legs(0);
    pMount->mutable_colors()->set_detail(0);
    message.set_current_summon(5);
    pb::AvailableOutfitData* pAvailable = message.add_available_outfits();
    pAvailable->set_outfit_id(128);
    pAvailable->set_name("A");
    pAvailable->set_addons(3);
    pAvailable->set_outfit_type(static_cast<pb::OUTFIT_TYPE>(1));
    pAvailable->set_offer_id(9);
    pb::AvailableOutfitData* pMountData = message.add_available_mounts();
    pMountData->set_outfit_id(10);
    pMountData->set_name("B");
    pMountData->set_outfit_type(static_cast<pb::OUTFIT_TYPE>(0));
    message.set_dialog_mode(static_cast<pb::OutfitDialogMode>(Mode));
    message.set_general_flag(true);
    return message;
}

TEST(OutfitReaders, dialogModes)
{
    pb::GameserverMessageOutfit regular = dialogHead(0);
    regular.set_regular_selection_flag(false);
    expectReads((std::string(DialogHead) + "00 01 00").c_str(), 200, regular);

    for (int mode : {1, 2, 6})
    {
        expectReads((std::string(DialogHead) + "0" + std::to_string(mode) + " 01").c_str(), 200, dialogHead(mode));
    }

    pb::GameserverMessageOutfit hireling = dialogHead(3);
    hireling.set_hireling_id(77);
    expectReads((std::string(DialogHead) + "03 01 4D000000").c_str(), 200, hireling);

    pb::GameserverMessageOutfit tryOn = dialogHead(4);
    tryOn.add_both_gender_outfits()->set_male_outfit_id(128);
    tryOn.mutable_both_gender_outfits(0)->set_female_outfit_id(136);
    expectReads((std::string(DialogHead) + "04 01 0100 8000 8800").c_str(), 200, tryOn);

    // A platform without both-gender outfits still carries the platform data.
    pb::GameserverMessageOutfit socket = dialogHead(5);
    pb::ShowOffSocketConfiguration* pSocket = socket.mutable_show_off_socket();
    pSocket->mutable_target()->mutable_coordinate()->set_x(100);
    pSocket->mutable_target()->mutable_coordinate()->set_y(200);
    pSocket->mutable_target()->mutable_coordinate()->set_z(7);
    pSocket->mutable_target()->set_type_id(ShowOffTypeId);
    pSocket->mutable_target()->set_stack_position(2);
    pSocket->set_show_socket(true);
    pSocket->set_show_outfit(false);
    pSocket->set_direction(pb::CREATURE_DIRECTION_SOUTH);
    expectReads((std::string(DialogHead) + "05 01 0000 6400 C800 07 878C 02 01 00 02").c_str(), 200, socket);
}

TEST(OutfitReaders, tracerOptions)
{
    pb::GameserverMessageUpdateTracerOptions empty;
    pb::TracerOptionsUpdate* pEmpty = empty.mutable_options();
    pEmpty->set_allow_everyone(false);
    pEmpty->set_allow_guild(true);
    pEmpty->set_allow_party(false);
    pEmpty->set_allow_vips(true);
    pEmpty->set_allow_character_whitelist(false);
    pEmpty->set_allow_guild_whitelist(true);
    expectReads("CA 00 01 00 01 00 01 0000 0000 0000 0000", 202, empty);

    pb::GameserverMessageUpdateTracerOptions lists = empty;
    lists.mutable_options()->add_added_whitelist_characters("a");
    lists.mutable_options()->add_removed_whitelist_guilds("g");
    lists.mutable_options()->add_removed_whitelist_guilds("h");
    expectReads("CA 00 01 00 01 00 01 0100 0100 61 0000 0000 0200 0100 67 0100 68", 202, lists);
}

} // namespace
