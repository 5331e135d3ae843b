// The outfit dialog's data as the server's outfit message makes them: which outfit, mount and
// familiar count as current, the gender pairs, the modes and the preset form of the colours.
#include "game/selectoutfitdialogdata.h"
#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/gameserver_outfit.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "support/thrownmessage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace norva::test
{
namespace
{

namespace pb = norva::protobuf::protocol;
using norva::game::TSelectOutfitDialogData;
using EOutfitDialogMode = TSelectOutfitDialogData::EDialogMode;

void addAvailable(google::protobuf::RepeatedPtrField<pb::AvailableOutfitData>* pList, uint32_t LookType,
                  const char* Name, uint32_t Availability = 0, uint32_t OfferId = 0, uint32_t Addons = 0)
{
    pb::AvailableOutfitData* pEntry = pList->Add();
    pEntry->set_outfit_id(LookType);
    pEntry->set_name(Name);
    pEntry->set_outfit_type(static_cast<pb::OUTFIT_TYPE>(Availability));
    pEntry->set_offer_id(OfferId);
    pEntry->set_addons(Addons);
}

// A current outfit 136 with colours 10/20/30/40 and both addons, wearing mount 370.
pb::GameserverMessageOutfit outfitMessage()
{
    pb::GameserverMessageOutfit Message;
    pb::Outfit* pOutfit = Message.mutable_current_outfit();
    pOutfit->set_outfit_type_id(136);
    pOutfit->mutable_colors()->set_head(10);
    pOutfit->mutable_colors()->set_torso(20);
    pOutfit->mutable_colors()->set_legs(30);
    pOutfit->mutable_colors()->set_detail(40);
    pOutfit->set_addons(3);
    Message.mutable_current_mount()->set_outfit_type_id(370);
    Message.mutable_current_mount()->mutable_colors()->set_torso(7);
    return Message;
}

TEST(SelectOutfitDialogData, ListsKeepTheMessagesOrderAndOnlyStoreOutfitsCarryTheirOffer)
{
    pb::GameserverMessageOutfit Message = outfitMessage();
    addAvailable(Message.mutable_available_outfits(), 136, "Citizen", 0, 99, 3);
    addAvailable(Message.mutable_available_outfits(), 140, "Noble", 1, 4711, 1);
    addAvailable(Message.mutable_available_mounts(), 368, "Horse", 1, 12);
    addAvailable(Message.mutable_available_mounts(), 369, "Bear", 3, 13);

    const TSelectOutfitDialogData Data(Message);
    ASSERT_EQ(Data.outfits.size(), 2u);
    EXPECT_EQ(Data.outfits[0].lookType, 136);
    EXPECT_EQ(Data.outfits[0].storeOfferId, 0u) << "an owned outfit has no offer";
    EXPECT_EQ(Data.outfits[0].addons, 3);
    EXPECT_EQ(Data.outfits[1].name, QStringLiteral("Noble"));
    EXPECT_EQ(Data.outfits[1].source, 1u);
    EXPECT_EQ(Data.outfits[1].storeOfferId, 4711u);
    ASSERT_EQ(Data.mounts.size(), 2u);
    EXPECT_EQ(Data.mounts[0].storeOfferId, 12u);
    EXPECT_EQ(Data.mounts[1].source, 3u);
    EXPECT_EQ(Data.mounts[1].storeOfferId, 0u);
    // The current outfit is listed: it stays with its colours and addons.
    EXPECT_EQ(Data.currentOutfit.lookType, 136);
    EXPECT_EQ(Data.currentOutfit.addons, 3);
    EXPECT_EQ(Data.currentOutfit.legs, 30);
    // The mount 370 is not listed and stays the current mount.
    EXPECT_EQ(Data.currentMount.lookType, 370);
    EXPECT_EQ(Data.currentMount.torso, 7);
}

TEST(SelectOutfitDialogData, TheCurrentOutfitFallsBackToTheFirstListedUnlessItOrItsGenderPartnerIsListed)
{
    struct TCase
    {
        const char* name;
        std::vector<std::pair<uint32_t, uint32_t>> pairs;
        std::vector<uint32_t> listed;
        uint16_t lookType;
        uint8_t addons;
    };
    const std::vector<TCase> Cases = {
        {"neither listed: the first listed outfit without addons", {{128, 136}}, {129, 130}, 129, 0},
        {"only its partner listed: kept", {{128, 136}}, {128, 130}, 136, 3},
        {"its partner through the pair's second place", {{136, 140}}, {140}, 136, 3},
        {"a pair without it does not help", {{128, 129}}, {128}, 128, 0},
        {"an empty list: no outfit", {}, {}, 0, 0},
    };
    for (const TCase& Case : Cases)
    {
        pb::GameserverMessageOutfit Message = outfitMessage();
        for (const auto& Pair : Case.pairs)
        {
            pb::OutfitForBothGenders* pPair = Message.add_both_gender_outfits();
            pPair->set_male_outfit_id(Pair.first);
            pPair->set_female_outfit_id(Pair.second);
        }
        for (const uint32_t LookType : Case.listed)
        {
            addAvailable(Message.mutable_available_outfits(), LookType, "Outfit");
        }
        const TSelectOutfitDialogData Data(Message);
        EXPECT_EQ(Data.currentOutfit.lookType, Case.lookType) << Case.name;
        EXPECT_EQ(Data.currentOutfit.addons, Case.addons) << Case.name;
        EXPECT_EQ(Data.currentOutfit.head, 10) << Case.name << ": the colours stay";
    }
}

TEST(SelectOutfitDialogData, DuplicateGenderPairsAreStoredOnce)
{
    pb::GameserverMessageOutfit Message = outfitMessage();
    for (const auto& Pair : std::vector<std::pair<uint32_t, uint32_t>>{{128, 136}, {129, 137}, {128, 136}, {136, 128}})
    {
        pb::OutfitForBothGenders* pPair = Message.add_both_gender_outfits();
        pPair->set_male_outfit_id(Pair.first);
        pPair->set_female_outfit_id(Pair.second);
    }
    const TSelectOutfitDialogData Data(Message);
    EXPECT_EQ(Data.outfitGenderPairs, (std::vector<std::pair<uint16_t, uint16_t>>{{128, 136}, {129, 137}, {136, 128}}));
}

TEST(SelectOutfitDialogData, TheCurrentFamiliarFallsBackToTheFirstListed)
{
    struct TCase
    {
        const char* name;
        uint32_t current;
        std::vector<uint32_t> listed;
        uint16_t expected;
    };
    const std::vector<TCase> Cases = {
        {"not listed", 7, {5, 9}, 5},
        {"listed second", 9, {5, 9}, 9},
        {"none listed", 7, {}, 0},
    };
    for (const TCase& Case : Cases)
    {
        pb::GameserverMessageOutfit Message = outfitMessage();
        Message.set_current_summon(Case.current);
        for (const uint32_t LookType : Case.listed)
        {
            addAvailable(Message.mutable_available_summons(), LookType, "Familiar");
        }
        EXPECT_EQ(TSelectOutfitDialogData(Message).currentFamiliarLookType, Case.expected) << Case.name;
    }
}

TEST(SelectOutfitDialogData, ModesFlagsAndTheShowOffSocket)
{
    pb::GameserverMessageOutfit Message = outfitMessage();
    Message.set_general_flag(false);
    Message.set_regular_selection_flag(true);
    Message.set_hireling_id(77);
    pb::ShowOffSocketConfiguration* pSocket = Message.mutable_show_off_socket();
    pSocket->mutable_target()->mutable_coordinate()->set_x(32000);
    pSocket->mutable_target()->mutable_coordinate()->set_y(31000);
    pSocket->mutable_target()->mutable_coordinate()->set_z(7);
    pSocket->mutable_target()->set_stack_position(2);
    pSocket->mutable_target()->set_type_id(5000);
    pSocket->set_show_socket(true);
    pSocket->set_direction(static_cast<pb::CREATURE_DIRECTION>(3));

    // Regular selection: the random mount flag is taken, the socket is not.
    const TSelectOutfitDialogData Regular(Message);
    EXPECT_EQ(Regular.dialogMode, EOutfitDialogMode::SelectOutfit);
    EXPECT_TRUE(Regular.randomMount);
    EXPECT_FALSE(Regular.isMounted);
    EXPECT_EQ(Regular.hirelingId, 77u);
    EXPECT_EQ(Regular.showOffSocket.typeId, 0);
    EXPECT_EQ(Regular.showOffSocket.direction, 2);

    Message.set_dialog_mode(pb::HIRELING_SELECT_OUTFIT);
    const TSelectOutfitDialogData Hireling(Message);
    EXPECT_EQ(Hireling.dialogMode, EOutfitDialogMode::HirelingSelectOutfit);
    EXPECT_FALSE(Hireling.randomMount) << "random mount belongs to the regular selection only";

    Message.set_dialog_mode(pb::CONFIGURE_SHOW_OFF_SOCKET);
    Message.set_general_flag(true);
    const TSelectOutfitDialogData Socket(Message);
    EXPECT_EQ(Socket.dialogMode, EOutfitDialogMode::ConfigureShowOffSocket);
    EXPECT_TRUE(Socket.isMounted);
    EXPECT_FALSE(Socket.randomMount);
    EXPECT_EQ(Socket.showOffSocket.coordinate, norva::worldmap::TWorldMapCoordinate(32000, 31000, 7));
    EXPECT_EQ(Socket.showOffSocket.stackPosition, 2);
    EXPECT_EQ(Socket.showOffSocket.typeId, 5000);
    EXPECT_EQ(Socket.showOffSocket.showSocket, 1);
    EXPECT_EQ(Socket.showOffSocket.showOutfit, 0);
    EXPECT_EQ(Socket.showOffSocket.direction, 3);
}

TEST(SelectOutfitDialogData, ValuesOutsideTheConvertersTablesThrow)
{
    pb::GameserverMessageOutfit Mode = outfitMessage();
    Mode.set_dialog_mode(static_cast<pb::OutfitDialogMode>(6));
    EXPECT_EQ(thrownMessage<std::runtime_error>([&] { TSelectOutfitDialogData Data(Mode); }), "unhandled enum value");

    pb::GameserverMessageOutfit Source = outfitMessage();
    addAvailable(Source.mutable_available_mounts(), 368, "Horse", 4);
    EXPECT_EQ(thrownMessage<std::runtime_error>([&] { TSelectOutfitDialogData Data(Source); }), "unhandled enum value");
}

TEST(SelectOutfitDialogData, PresetColoursStayInThePaletteAndAddonsSplitIntoFlags)
{
    struct TCase
    {
        uint32_t color;
        uint8_t expected;
        uint32_t addons;
        bool first;
        bool second;
    };
    const std::vector<TCase> Cases = {
        {0, 0, 0, false, false},
        {133, 133, 1, true, false},
        {134, 0, 2, false, true},
        {200, 0, 3, true, true},
    };
    for (const TCase& Case : Cases)
    {
        pb::GameserverMessageOutfit Message = outfitMessage();
        Message.mutable_current_outfit()->mutable_colors()->set_torso(Case.color);
        Message.mutable_current_outfit()->set_addons(Case.addons);
        addAvailable(Message.mutable_available_outfits(), 136, "Citizen");
        const TSelectOutfitDialogData::TPresetColorsAndAddons Preset =
            TSelectOutfitDialogData(Message).presetColorsAndAddons();
        EXPECT_EQ(Preset.torso, Case.expected) << Case.color;
        EXPECT_EQ(Preset.head, 10) << Case.color;
        EXPECT_EQ(Preset.detail, 40) << Case.color;
        EXPECT_EQ(Preset.firstAddon, Case.first) << Case.addons;
        EXPECT_EQ(Preset.secondAddon, Case.second) << Case.addons;
    }
}

} // namespace
} // namespace norva::test
