// The shared records: type names, closed enumerations, wire forms, defaults, oneofs, extensions.
#include "protocol/wirebytes.h"

#include "protobuf/protocol/characterinforecords.pb.h"
#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/charactertraderecords.pb.h"
#include "protobuf/protocol/commonenums.pb.h"
#include "protobuf/protocol/cyclopediarecords.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"
#include "protobuf/protocol/rankingrecords.pb.h"
#include "protobuf/protocol/socialrecords.pb.h"
#include "protobuf/protocol/storerecords.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pb = norva::protobuf::protocol;
using norva::test::TWireBytes;

namespace
{

// Names that look misspelled are part of the interface and must stay as they are.
static_assert(pb::MONSTER_UNLOCK_UNKOWN == 0);
static_assert(pb::TEAM_FINDER_ACTIVTY_BOSS == 1);
static_assert(pb::PREMIUM_USE_TEAM_FINDER == 39);
static_assert(pb::PLAYER_STATE_HRSPAWNOFFURTHERTMONSTERS == 22);
static_assert(pb::BLESSING_VEIN_OF_THE_PEAK == 256);
static_assert(pb::STORE_OFFER_DEEPLINK_RESTRICTED_TOURNAMENT_TICKET_LATE_REGISTRATION == 15);
static_assert(pb::StoreOpenParameters::STORE_OFFER_NAME_SEARCH_DEEPLINK == 5);
static_assert(pb::CATEGORY_RETRIEVE == 27 && pb::CATEGORY_DEFAULT == 31);

TEST(RecordSchema, typeNamesAreThePackageFollowedByTheMessageName)
{
    const std::vector<std::pair<const google::protobuf::MessageLite*, std::string>> cases = {
        {&pb::MapArea::default_instance(), "MapArea"},
        {&pb::CreatureData::default_instance(), "CreatureData"},
        {&pb::AppearanceInstance::default_instance(), "AppearanceInstance"},
        {&pb::Effect::default_instance(), "Effect"},
        {&pb::NameAndOutfit::default_instance(), "NameAndOutfit"},
        {&pb::NPCOffer::default_instance(), "NPCOffer"},
        {&pb::MarketAssetInfo::default_instance(), "MarketAssetInfo"},
        {&pb::DepotSearchInboxObjectPosition::default_instance(), "DepotSearchInboxObjectPosition"},
        {&pb::PreyHuntingTaskAmountReward::default_instance(), "PreyHuntingTaskAmountReward"},
        {&pb::ShowOffSocketConfiguration::default_instance(), "ShowOffSocketConfiguration"},
        {&pb::StoreOpenParameters::default_instance(), "StoreOpenParameters"},
        {&pb::HighLightsData::default_instance(), "HighLightsData"},
        {&pb::BuddyGroupInfo::default_instance(), "BuddyGroupInfo"},
        {&pb::QuestflagInfo::default_instance(), "QuestflagInfo"},
        {&pb::CyclopediaMapDataRaid::default_instance(), "CyclopediaMapDataRaid"},
        {&pb::HouseData::default_instance(), "HouseData"},
        {&pb::CharacterInfoGeneralStatistics::default_instance(), "CharacterInfoGeneralStatistics"},
        {&pb::TournamentLeaderBoardEntry::default_instance(), "TournamentLeaderBoardEntry"},
        {&pb::TournamentLeaderboardWorldInfo::default_instance(), "TournamentLeaderboardWorldInfo"},
        {&pb::MultiTransactionDetails::default_instance(), "MultiTransactionDetails"},
    };
    for (const auto& [message, name] : cases)
    {
        EXPECT_EQ(message->GetTypeName(), "norva.protobuf.protocol." + name);
        std::unique_ptr<google::protobuf::MessageLite> fresh(message->New());
        EXPECT_EQ(fresh->GetTypeName(), "norva.protobuf.protocol." + name);
    }
}

struct TEnumCase
{
    const char* name;
    std::function<std::unique_ptr<google::protobuf::MessageLite>()> create;
    std::string bytes; // a known field first, the undeclared enumeration value last
    std::function<void(const google::protobuf::MessageLite&)> check;
};

template <typename T>
const T& as(const google::protobuf::MessageLite& message)
{
    return static_cast<const T&>(message);
}

TEST(RecordSchema, closedEnumerationsKeepUndeclaredNumbersAmongTheUnknownFields)
{
    const std::vector<TEnumCase> cases = {
        {"creature vocation", [] { return std::make_unique<pb::CreatureData>(); },
         TWireBytes().varint(2, 5).varint(5, 7),
         [](const auto& m)
         {
             EXPECT_EQ(as<pb::CreatureData>(m).creature_id(), 5u);
             EXPECT_FALSE(as<pb::CreatureData>(m).has_vocation());
             EXPECT_EQ(as<pb::CreatureData>(m).vocation(), pb::VOCATION_NONE);
         }},
        {"market offer state 0", [] { return std::make_unique<pb::MarketOffer>(); },
         TWireBytes().varint(3, 9).varint(5, 0),
         [](const auto& m)
         {
             EXPECT_FALSE(as<pb::MarketOffer>(m).has_state());
             EXPECT_EQ(as<pb::MarketOffer>(m).state(), pb::MARKET_OFFER_CANCELLED);
         }},
        {"character skill type 12", [] { return std::make_unique<pb::CharacterInfoSkill>(); },
         TWireBytes().delimited(2, TWireBytes().varint(1, 3)).varint(1, 12),
         [](const auto& m)
         {
             EXPECT_FALSE(as<pb::CharacterInfoSkill>(m).has_skill_type());
             EXPECT_EQ(as<pb::CharacterInfoSkill>(m).skill_type(), pb::CHARACTERINFO_SKILLTYPE_NONE);
         }},
        {"inventory slot 14", [] { return std::make_unique<pb::InventoryObjectPosition>(); },
         TWireBytes().varint(1, 14),
         [](const auto& m)
         {
             EXPECT_FALSE(as<pb::InventoryObjectPosition>(m).has_slot());
             EXPECT_EQ(as<pb::InventoryObjectPosition>(m).slot(), pb::INVENTORY_POSITION_ANY);
         }},
        {"loot category 26", [] { return std::make_unique<pb::LootContainerInfo>(); },
         TWireBytes().varint(1, 2853).varint(2, 26),
         [](const auto& m)
         {
             EXPECT_FALSE(as<pb::LootContainerInfo>(m).has_category());
             EXPECT_EQ(as<pb::LootContainerInfo>(m).category(), pb::CATEGORY_ARMORS);
         }},
        {"vocation filter 5", [] { return std::make_unique<pb::HighscoreVocationFilterInfo>(); },
         TWireBytes().delimited(2, "Knights").varint(1, 5),
         [](const auto& m)
         {
             EXPECT_FALSE(as<pb::HighscoreVocationFilterInfo>(m).has_vocation_filter());
             EXPECT_EQ(as<pb::HighscoreVocationFilterInfo>(m).vocation_filter(), pb::VOCATION_FILTER_ANY);
         }},
        {"blessing 3", [] { return std::make_unique<pb::BlessingCount>(); }, TWireBytes().varint(2, 1).varint(1, 3),
         [](const auto& m) { EXPECT_FALSE(as<pb::BlessingCount>(m).has_blessing()); }},
        {"store deep link in a oneof", [] { return std::make_unique<pb::StoreOpenParameters>(); },
         TWireBytes().varint(1, 1).varint(2, 8),
         [](const auto& m)
         {
             EXPECT_EQ(as<pb::StoreOpenParameters>(m).open_type(), pb::StoreOpenParameters::STORE_CATEGORY_DEEPLINK);
             EXPECT_EQ(as<pb::StoreOpenParameters>(m).parameter_case(), pb::StoreOpenParameters::PARAMETER_NOT_SET);
         }},
        {"friend group 4", [] { return std::make_unique<pb::FriendSettingsEntry>(); },
         TWireBytes().varint(2, 1).varint(1, 4),
         [](const auto& m)
         { EXPECT_EQ(as<pb::FriendSettingsEntry>(m).friend_group(), pb::FRIENDSYSTEM_GROUP_NOFRIEND); }},
        {"transaction currency 2", [] { return std::make_unique<pb::ChildTransactionDetails>(); },
         TWireBytes().varint(1, 1700000000).varint(3, 2),
         [](const auto& m) { EXPECT_FALSE(as<pb::ChildTransactionDetails>(m).has_currency()); }},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        auto message = testCase.create();
        ASSERT_TRUE(message->ParseFromString(testCase.bytes));
        testCase.check(*message);
        // The number comes back from the unknown fields, after the known ones: the input exactly.
        EXPECT_EQ(message->SerializeAsString(), testCase.bytes);
        // Copies carry the unknown fields too.
        std::unique_ptr<google::protobuf::MessageLite> copy(message->New());
        copy->CheckTypeAndMergeFrom(*message);
        EXPECT_EQ(copy->SerializeAsString(), testCase.bytes);
    }
}

TEST(RecordSchema, undeclaredElementsOfRepeatedEnumerationsLeaveTheList)
{
    pb::StoreServiceTypeRestrictedTournamentTicket ticket;
    ASSERT_TRUE(ticket.ParseFromString(TWireBytes().varint(3, 1).varint(3, 9).varint(3, 2)));
    ASSERT_EQ(ticket.vocations_size(), 2);
    EXPECT_EQ(ticket.vocations(0), pb::VOCATION_KNIGHT);
    EXPECT_EQ(ticket.vocations(1), pb::VOCATION_PALADIN);
    EXPECT_EQ(ticket.SerializeAsString(), TWireBytes().varint(3, 1).varint(3, 2).varint(3, 9).str());

    // The same from a packed block: the undeclared element goes to the unknown fields as a varint.
    pb::CharacterInfoStorePurchases purchases;
    ASSERT_TRUE(purchases.ParseFromString(
        TWireBytes().delimited(9, TWireBytes().packedElement(0).packedElement(7).packedElement(3))));
    ASSERT_EQ(purchases.hireling_jobs_size(), 2);
    EXPECT_EQ(purchases.hireling_jobs(0), pb::BANKER);
    EXPECT_EQ(purchases.hireling_jobs(1), pb::STEWARD);
    EXPECT_EQ(purchases.SerializeAsString(), TWireBytes().varint(9, 0).varint(9, 3).varint(9, 7).str());
}

TEST(RecordSchema, negativeNumbersTakeTenByteVarints)
{
    const std::string minusOne = "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01";

    pb::HighscoreVocationFilterInfo filter;
    filter.set_vocation_filter(pb::VOCATION_FILTER_ANY);
    EXPECT_EQ(filter.SerializeAsString(), "\x08" + minusOne);
    EXPECT_EQ(filter.ByteSizeLong(), 11u);

    pb::CharacterInfoSkill skill;
    skill.set_skill_type(pb::CHARACTERINFO_SKILLTYPE_NONE);
    EXPECT_EQ(skill.SerializeAsString(), "\x08" + minusOne);

    pb::CreatureResistance resistance;
    resistance.set_sensitivity_percent(-1);
    EXPECT_EQ(resistance.SerializeAsString(), "\x10" + minusOne);

    pb::ChildTransactionDetails child;
    child.set_balance_change(-5);
    EXPECT_EQ(child.SerializeAsString(), TWireBytes().varint(4, static_cast<std::uint64_t>(-5)).str());
    EXPECT_EQ(child.ByteSizeLong(), 11u);

    pb::ChildTransactionDetails parsed;
    ASSERT_TRUE(parsed.ParseFromString(child.SerializeAsString()));
    EXPECT_EQ(parsed.balance_change(), -5);
    pb::HighscoreVocationFilterInfo parsedFilter;
    ASSERT_TRUE(parsedFilter.ParseFromString(filter.SerializeAsString()));
    EXPECT_TRUE(parsedFilter.has_vocation_filter());
    EXPECT_EQ(parsedFilter.vocation_filter(), pb::VOCATION_FILTER_ANY);
}

TEST(RecordSchema, repeatedScalarsAreWrittenUnpackedAndReadInBothForms)
{
    pb::BuddyInfo buddy;
    buddy.add_group_ids(1);
    buddy.add_group_ids(2);
    buddy.add_group_ids(300);
    const std::string unpacked = TWireBytes().varint(7, 1).varint(7, 2).varint(7, 300);
    EXPECT_EQ(buddy.SerializeAsString(), unpacked);

    pb::BuddyInfo fromPacked;
    ASSERT_TRUE(fromPacked.ParseFromString(
        TWireBytes().delimited(7, TWireBytes().packedElement(1).packedElement(2).packedElement(300))));
    ASSERT_EQ(fromPacked.group_ids_size(), 3);
    EXPECT_EQ(fromPacked.group_ids(2), 300u);
    EXPECT_EQ(fromPacked.SerializeAsString(), unpacked);

    // Both forms may even be mixed within one message; the elements keep their order.
    pb::CharacterTradeConfigurationRequest request;
    ASSERT_TRUE(request.ParseFromString(
        TWireBytes().varint(5, 10).delimited(5, TWireBytes().packedElement(11).packedElement(12)).varint(5, 13)));
    ASSERT_EQ(request.highlight_ids_size(), 4);
    EXPECT_EQ(request.highlight_ids(3), 13u);
    EXPECT_EQ(request.SerializeAsString(), TWireBytes().varint(5, 10).varint(5, 11).varint(5, 12).varint(5, 13).str());

    pb::TournamentInfoTicketConfigurationData ticketData;
    ASSERT_TRUE(ticketData.ParseFromString(TWireBytes().delimited(3, TWireBytes().packedElement(4).packedElement(1))));
    ASSERT_EQ(ticketData.vocations_size(), 2);
    EXPECT_EQ(ticketData.vocations(0), pb::VOCATION_DRUID);
}

TEST(RecordSchema, fieldsWithANonZeroDefaultReadItWhileAbsentAndAfterClear)
{
    struct TDefaultCase
    {
        const char* name;
        std::function<int(const google::protobuf::MessageLite&)> read;
        std::function<std::unique_ptr<google::protobuf::MessageLite>()> createSet; // the field set to 0
        int expected;
    };
    const std::vector<TDefaultCase> cases = {
        {"vocation filter", [](const auto& m) { return as<pb::HighscoreVocationFilterInfo>(m).vocation_filter(); },
         []
         {
             auto m = std::make_unique<pb::HighscoreVocationFilterInfo>();
             m->set_vocation_filter(pb::VOCATION_FILTER_NONE);
             return m;
         },
         -1},
        {"character skill type", [](const auto& m) { return as<pb::CharacterInfoSkill>(m).skill_type(); },
         []
         {
             auto m = std::make_unique<pb::CharacterInfoSkill>();
             m->set_skill_type(pb::CHARACTERINFO_SKILLTYPE_FISHING);
             return m;
         },
         -1},
        {"daily reward type", [](const auto& m) { return as<pb::DailyReward>(m).type(); },
         []
         {
             auto m = std::make_unique<pb::DailyReward>();
             m->set_type(pb::DAILY_REWARD_FIXED_ITEMS);
             return m;
         },
         1},
        {"loot container category", [](const auto& m) { return as<pb::LootContainerInfo>(m).category(); },
         []
         {
             auto m = std::make_unique<pb::LootContainerInfo>();
             m->set_category(pb::CATEGORY_GOLD);
             return m;
         },
         1},
        {"market offer state", [](const auto& m) { return as<pb::MarketOffer>(m).state(); },
         []
         {
             auto m = std::make_unique<pb::MarketOffer>();
             m->set_state(pb::MARKET_OFFER_EXECUTED);
             return m;
         },
         1},
        {"sex to show", [](const auto& m) { return as<pb::BothGenderOutfits>(m).sex_to_show(); },
         []
         {
             auto m = std::make_unique<pb::BothGenderOutfits>();
             m->set_sex_to_show(pb::CREATURE_SEX_FEMALE);
             return m;
         },
         1},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        auto message = testCase.createSet();
        std::unique_ptr<google::protobuf::MessageLite> fresh(message->New());
        EXPECT_EQ(testCase.read(*fresh), testCase.expected);
        EXPECT_EQ(fresh->ByteSizeLong(), 0u);
        EXPECT_NE(testCase.read(*message), testCase.expected);
        message->Clear();
        EXPECT_EQ(testCase.read(*message), testCase.expected);
        EXPECT_EQ(message->SerializeAsString(), "");
    }
}

TEST(RecordSchema, aFieldSetToItsDefaultIsPresentAndWritten)
{
    pb::Coordinate coordinate;
    coordinate.set_x(0);
    EXPECT_TRUE(coordinate.has_x());
    EXPECT_EQ(coordinate.SerializeAsString(), std::string("\x08\x00", 2));

    pb::Coordinate parsed;
    ASSERT_TRUE(parsed.ParseFromString(coordinate.SerializeAsString()));
    EXPECT_TRUE(parsed.has_x());
    EXPECT_FALSE(parsed.has_y());

    pb::DailyReward reward; // a fixed-items reward carries its zero counts as present fields
    reward.set_type(pb::DAILY_REWARD_FIXED_ITEMS);
    reward.set_prey_wildcards(0);
    reward.set_xp_boost(0);
    EXPECT_EQ(reward.SerializeAsString(), TWireBytes().varint(1, 2).varint(4, 0).varint(5, 0).str());
}

TEST(RecordSchema, aOneofHoldsTheCaseSetOrReadLast)
{
    pb::ObjectPosition position;
    position.mutable_worldmap_position()->mutable_coordinate()->set_x(100);
    position.mutable_container_position()->set_container_id(3);
    EXPECT_EQ(position.position_case(), pb::ObjectPosition::kContainerPosition);
    EXPECT_FALSE(position.has_worldmap_position());

    // Two cases on the wire: the later one wins.
    pb::ObjectPosition parsed;
    ASSERT_TRUE(parsed.ParseFromString(TWireBytes()
                                           .delimited(1, TWireBytes().delimited(1, TWireBytes().varint(1, 5)))
                                           .delimited(3, TWireBytes().varint(1, 3).varint(3, 1))));
    ASSERT_EQ(parsed.position_case(), pb::ObjectPosition::kContainerPosition);
    EXPECT_EQ(parsed.container_position().container_id(), 3u);
    EXPECT_TRUE(parsed.container_position().move_up());

    // unknown_position false is a set case all the same.
    pb::ObjectPosition unknown;
    unknown.set_unknown_position(false);
    EXPECT_EQ(unknown.position_case(), pb::ObjectPosition::kUnknownPosition);
    EXPECT_EQ(unknown.SerializeAsString(), std::string("\x30\x00", 2));
    EXPECT_EQ(pb::ObjectPosition().SerializeAsString(), "");

    // A visualisation whose type names another case than the one set reads that case's default.
    pb::StoreVisualisation visualisation;
    visualisation.set_type(pb::STORE_VISUALISATION_MOUNT_APPEARANCE);
    visualisation.set_object_type(2650);
    EXPECT_EQ(visualisation.mount_type(), 0u);
    EXPECT_EQ(visualisation.visualisation_case(), pb::StoreVisualisation::kObjectType);
}

TEST(RecordSchema, appearanceInstanceAndMapFieldExtensionsAreRegistered)
{
    pb::AppearanceInstance instance;
    instance.set_appearance_type_id(97);
    auto* creature = instance.MutableExtension(pb::creature_data);
    creature->set_creature_id(0x10000001);
    creature->set_name("Rat");
    creature->mutable_outfit()->set_outfit_type_id(21);

    // Parsed from bytes, every registered number comes back as its extension.
    pb::AppearanceInstance parsed;
    ASSERT_TRUE(parsed.ParseFromString(instance.SerializeAsString()));
    ASSERT_TRUE(parsed.HasExtension(pb::creature_data));
    EXPECT_EQ(parsed.GetExtension(pb::creature_data).name(), "Rat");
    EXPECT_EQ(parsed.GetExtension(pb::creature_data).outfit().outfit_type_id(), 21u);

    const std::string others = TWireBytes()
                                   .varint(1, 3031)
                                   .delimited(101, TWireBytes().varint(2, 100))
                                   .delimited(102, TWireBytes().varint(2, 5))
                                   .delimited(104, TWireBytes().varint(2, 500))
                                   .delimited(105, TWireBytes().delimited(2, TWireBytes().varint(3, 7)))
                                   .delimited(106, TWireBytes().varint(2, 1).varint(3, 6))
                                   .delimited(107, TWireBytes().varint(3, 2).varint(4, 1))
                                   .delimited(108, TWireBytes().varint(1, 2));
    ASSERT_TRUE(parsed.ParseFromString(others));
    EXPECT_EQ(parsed.GetExtension(pb::cumulative_object).count(), 100u);
    EXPECT_EQ(parsed.GetExtension(pb::liquid_object).liquid_type(), 5u);
    EXPECT_EQ(parsed.GetExtension(pb::graphical_effect).delay(), 500u);
    EXPECT_EQ(parsed.GetExtension(pb::missile_effect).target_coordinate().z(), 7u);
    EXPECT_TRUE(parsed.GetExtension(pb::container_object).loot_categories_present());
    EXPECT_EQ(parsed.GetExtension(pb::container_object).loot_categories(), 6u);
    EXPECT_FALSE(parsed.GetExtension(pb::container_object).has_displayed_count());
    EXPECT_EQ(parsed.GetExtension(pb::show_off_socket_object).direction(), pb::CREATURE_DIRECTION_SOUTH);
    EXPECT_EQ(parsed.GetExtension(pb::upgradeable_object).tier(), 2u);
    EXPECT_FALSE(parsed.HasExtension(pb::creature_data));
    EXPECT_EQ(parsed.SerializeAsString(), others);

    // Extensions given in any order are written back by ascending number, after field 1.
    pb::AppearanceInstance reordered;
    ASSERT_TRUE(reordered.ParseFromString(TWireBytes()
                                              .delimited(108, TWireBytes().varint(1, 2))
                                              .delimited(101, TWireBytes().varint(2, 100))
                                              .varint(1, 3031)));
    EXPECT_EQ(reordered.SerializeAsString(), TWireBytes()
                                                 .varint(1, 3031)
                                                 .delimited(101, TWireBytes().varint(2, 100))
                                                 .delimited(108, TWireBytes().varint(1, 2))
                                                 .str());

    // Number 103 is not registered: its bytes stay unknown and are written back after the rest.
    const std::string unregistered = TWireBytes().delimited(103, TWireBytes().varint(1, 1));
    ASSERT_TRUE(parsed.ParseFromString(unregistered + TWireBytes().varint(1, 3031).str()));
    EXPECT_EQ(parsed.SerializeAsString(), TWireBytes().varint(1, 3031).str() + unregistered);

    pb::MapField field;
    ASSERT_TRUE(field.ParseFromString(
        TWireBytes().delimited(100, TWireBytes().delimited(1, TWireBytes().varint(1, 32000).varint(3, 7)))));
    ASSERT_TRUE(field.HasExtension(pb::extra_data));
    EXPECT_EQ(field.GetExtension(pb::extra_data).coordinate().x(), 32000u);
}

TEST(RecordSchema, copiesAreDeepAndMergesAppendRecordsInOrder)
{
    pb::StoreOffer offer;
    offer.set_name("Rabbit");
    offer.add_quantity_configurations()->set_offer_id(1);
    offer.mutable_visualisation()->mutable_outfit()->set_outfit_type_id(5);

    pb::StoreOffer copy(offer);
    copy.mutable_quantity_configurations(0)->set_offer_id(2);
    copy.mutable_visualisation()->mutable_outfit()->set_outfit_type_id(6);
    EXPECT_EQ(offer.quantity_configurations(0).offer_id(), 1u);
    EXPECT_EQ(offer.visualisation().outfit().outfit_type_id(), 5u);

    // Parsing one serialized offer after another into the same object appends the records.
    pb::StoreOffer merged;
    ASSERT_TRUE(merged.MergeFromString(offer.SerializeAsString()));
    ASSERT_TRUE(merged.MergeFromString(copy.SerializeAsString()));
    ASSERT_EQ(merged.quantity_configurations_size(), 2);
    EXPECT_EQ(merged.quantity_configurations(0).offer_id(), 1u);
    EXPECT_EQ(merged.quantity_configurations(1).offer_id(), 2u);

    // After Clear a shorter list parses to exactly its own records.
    merged.Clear();
    ASSERT_TRUE(merged.MergeFromString(TWireBytes().delimited(2, TWireBytes().varint(1, 9))));
    ASSERT_EQ(merged.quantity_configurations_size(), 1);
    EXPECT_EQ(merged.quantity_configurations(0).offer_id(), 9u);

    // A present but empty sub-message makes the target's present too.
    pb::StoreOffer withEmpty;
    withEmpty.mutable_visualisation();
    pb::StoreOffer target;
    target.MergeFrom(withEmpty);
    EXPECT_TRUE(target.has_visualisation());
}

} // namespace
