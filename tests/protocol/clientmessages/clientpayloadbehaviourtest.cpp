// How client payloads behave as objects: defaults other than zero, clearing, oneofs, merging and
// copying.
#include "protocol/wirebytes.h"

#include "protobuf/protocol/commonenums.pb.h"
#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_combat.pb.h"
#include "protobuf/protocol/gameclient_container.pb.h"
#include "protobuf/protocol/gameclient_improvement.pb.h"
#include "protobuf/protocol/gameclient_loot.pb.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_ranking.pb.h"
#include "protobuf/protocol/gameclient_report.pb.h"
#include "protobuf/protocol/gameclient_stashandteam.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"
#include "protobuf/protocol/gameclient_vip.pb.h"
#include "protobuf/protocol/storerecords.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pb = norva::protobuf::protocol;
using google::protobuf::MessageLite;
using norva::test::TWireBytes;

namespace
{

struct TDefaultCase
{
    const char* name;
    const MessageLite* prototype;
    std::uint32_t field;
    int defaultValue;
    int otherValue;
    std::function<int(const MessageLite&)> value;
    std::function<bool(const MessageLite&)> present;
    std::function<void(MessageLite&, int)> set;
};

template <typename TMessage, typename TEnum>
TDefaultCase defaultCase(const char* name, std::uint32_t field, TEnum defaultValue, TEnum otherValue,
                         TEnum (TMessage::*getter)() const, bool (TMessage::*has)() const,
                         void (TMessage::*setter)(TEnum))
{
    return TDefaultCase{
        name,
        &TMessage::default_instance(),
        field,
        static_cast<int>(defaultValue),
        static_cast<int>(otherValue),
        [getter](const MessageLite& message)
        { return static_cast<int>((static_cast<const TMessage&>(message).*getter)()); },
        [has](const MessageLite& message) { return (static_cast<const TMessage&>(message).*has)(); },
        [setter](MessageLite& message, int value)
        { (static_cast<TMessage&>(message).*setter)(static_cast<TEnum>(value)); },
    };
}

// The enumeration fields whose unset value is not 0.
std::vector<TDefaultCase> nonZeroDefaults()
{
    using namespace norva::protobuf::protocol;
    return {
        defaultCase<GameclientMessageDepotSearchRetrieve>("depot search source", 2, DEPOT_SEARCH_RETRIEVE_SOURCE_DEPOT,
                                                          DEPOT_SEARCH_RETRIEVE_SOURCE_INBOX,
                                                          &GameclientMessageDepotSearchRetrieve::retrieve_source,
                                                          &GameclientMessageDepotSearchRetrieve::has_retrieve_source,
                                                          &GameclientMessageDepotSearchRetrieve::set_retrieve_source),
        defaultCase<GameclientMessageLootContainer>(
            "loot category", 2, CATEGORY_ARMORS, CATEGORY_DEFAULT, &GameclientMessageLootContainer::object_category,
            &GameclientMessageLootContainer::has_object_category, &GameclientMessageLootContainer::set_object_category),
        defaultCase<GameclientMessageSetTactics>(
            "attack mode", 1, ATTACK_MODE_OFFENSIVE, ATTACK_MODE_BALANCED, &GameclientMessageSetTactics::attack_mode,
            &GameclientMessageSetTactics::has_attack_mode, &GameclientMessageSetTactics::set_attack_mode),
        defaultCase<GameclientMessageHighscores>("vocation filter", 3, VOCATION_FILTER_ANY, VOCATION_FILTER_NONE,
                                                 &GameclientMessageHighscores::vocation_filter,
                                                 &GameclientMessageHighscores::has_vocation_filter,
                                                 &GameclientMessageHighscores::set_vocation_filter),
        defaultCase<GameclientMessageHighscores>(
            "world group filter", 6, WORLD_GROUP_FILTER_ANY, WORLD_GROUP_FILTER_GROUP_0,
            &GameclientMessageHighscores::world_group_filter, &GameclientMessageHighscores::has_world_group_filter,
            &GameclientMessageHighscores::set_world_group_filter),
        // The only value: there is no other to set, so the default is set again.
        defaultCase<GameclientMessageTournamentInformation>(
            "tournament information", 1, TOURNAMENT_INFORMATION_DATA_EVERYTHING, TOURNAMENT_INFORMATION_DATA_EVERYTHING,
            &GameclientMessageTournamentInformation::requested_data,
            &GameclientMessageTournamentInformation::has_requested_data,
            &GameclientMessageTournamentInformation::set_requested_data),
        defaultCase<GameclientMessageInspectPlayer>(
            "inspection command", 2, INSPECT_PLAYER_COMMAND_INVITE_TO_INSPECT, INSPECT_PLAYER_COMMAND_INSPECT,
            &GameclientMessageInspectPlayer::command, &GameclientMessageInspectPlayer::has_command,
            &GameclientMessageInspectPlayer::set_command),
        defaultCase<GameclientMessageMarketBrowse>(
            "browse type", 1, EXPIRED_OFFER, SINGLE_OBJECT, &GameclientMessageMarketBrowse::browse_type,
            &GameclientMessageMarketBrowse::has_browse_type, &GameclientMessageMarketBrowse::set_browse_type),
        defaultCase<GameclientMessageBuyStoreOffer>(
            "hireling sex", 5, CREATURE_SEX_MALE, CREATURE_SEX_FEMALE, &GameclientMessageBuyStoreOffer::sex,
            &GameclientMessageBuyStoreOffer::has_sex, &GameclientMessageBuyStoreOffer::set_sex),
    };
}

TEST(ClientPayloadDefaults, unsetFieldsReadTheirDefaultAndClearingRestoresIt)
{
    const auto cases = nonZeroDefaults();
    ASSERT_EQ(cases.size(), 9u);
    for (const auto& sample : cases)
    {
        SCOPED_TRACE(sample.name);
        // The default instance, as every prototype and every absent sub-message reads it.
        EXPECT_EQ(sample.value(*sample.prototype), sample.defaultValue);
        EXPECT_FALSE(sample.present(*sample.prototype));

        std::unique_ptr<MessageLite> message(sample.prototype->New());
        EXPECT_EQ(sample.value(*message), sample.defaultValue);
        EXPECT_FALSE(sample.present(*message));
        EXPECT_EQ(message->SerializeAsString(), "");

        sample.set(*message, sample.otherValue);
        EXPECT_EQ(message->SerializeAsString(),
                  TWireBytes().varint(sample.field, static_cast<std::uint64_t>(sample.otherValue)).str());
        message->Clear();
        EXPECT_EQ(sample.value(*message), sample.defaultValue);
        EXPECT_FALSE(sample.present(*message));
        EXPECT_EQ(message->SerializeAsString(), "");

        // Set to its default, the field is present and written (a negative value in ten bytes).
        sample.set(*message, sample.defaultValue);
        EXPECT_TRUE(sample.present(*message));
        const std::string written = TWireBytes().varint(
            sample.field, static_cast<std::uint64_t>(static_cast<std::int64_t>(sample.defaultValue)));
        EXPECT_EQ(message->SerializeAsString(), written);
        if (sample.defaultValue < 0)
        {
            EXPECT_EQ(written.size(), 11u);
        }

        // A refused value read from outside leaves the field absent, reading its default.
        std::unique_ptr<MessageLite> parsed(sample.prototype->New());
        ASSERT_TRUE(parsed->ParseFromString(TWireBytes().varint(sample.field, 1000)));
        EXPECT_FALSE(sample.present(*parsed));
        EXPECT_EQ(sample.value(*parsed), sample.defaultValue);
    }

    // Enumerations with a value 0 read 0 when unset.
    EXPECT_EQ(pb::GameclientMessageTalk().mode(), pb::CHATMESSAGE_MODE_NONE);
    EXPECT_EQ(pb::GameclientMessageSetTactics().pvp_mode(), pb::TACTICS_PVP_MODE_DOVE);
    EXPECT_EQ(pb::GameclientMessageBuyStoreOffer().purchase_type(), pb::REGULAR_OFFER);
}

TEST(ClientPayloadOneofs, oneMemberAtATimeWhetherSetParsedOrMerged)
{
    // Store events: setting a member replaces the previous one; a parse keeps the last one read.
    pb::GameclientMessageStoreEvent event;
    event.set_offer_id(5);
    event.set_sort_order(pb::STORE_SORT_ORDER_NO_CHANGE);
    EXPECT_EQ(event.event_data_case(), pb::GameclientMessageStoreEvent::kSortOrder);
    EXPECT_FALSE(event.has_offer_id());
    EXPECT_EQ(event.SerializeAsString(), TWireBytes().varint(4, 0).str());
    ASSERT_TRUE(event.ParseFromString(TWireBytes().varint(2, 5).varint(6, 30)));
    EXPECT_EQ(event.event_data_case(), pb::GameclientMessageStoreEvent::kOpenDurationSeconds);
    EXPECT_EQ(event.open_duration_seconds(), 30u);

    // Outfits: the second target datum read replaces the first.
    pb::GameclientMessageSetOutfit outfit;
    ASSERT_TRUE(outfit.ParseFromString(
        TWireBytes().delimited(3, TWireBytes().varint(2, 368).varint(5, 1)).varint(4, 12).str()));
    EXPECT_FALSE(outfit.has_mount_and_summon());
    EXPECT_EQ(outfit.target_data_case(), pb::GameclientMessageSetOutfit::kHirelingId);
    EXPECT_EQ(outfit.hireling_id(), 12u);
    outfit.mutable_outfit()->set_outfit_type_id(128);
    outfit.Clear();
    EXPECT_EQ(outfit.target_data_case(), pb::GameclientMessageSetOutfit::TARGET_DATA_NOT_SET);
    EXPECT_FALSE(outfit.has_outfit());
    EXPECT_EQ(outfit.SerializeAsString(), "");

    // VIP groups: a parse of add then remove keeps the removal only.
    pb::GameclientMessageBuddyGroup group;
    ASSERT_TRUE(group.ParseFromString(
        TWireBytes().delimited(1, TWireBytes().delimited(1, "new")).delimited(3, TWireBytes().varint(1, 4)).str()));
    EXPECT_EQ(group.action_case(), pb::GameclientMessageBuddyGroup::kRemove);
    EXPECT_EQ(group.remove().group_id(), 4u);

    // Merging an edit into an add leaves the edit with both its fields.
    pb::GameclientMessageBuddyGroup add;
    add.mutable_add()->set_name("new");
    pb::GameclientMessageBuddyGroup edit;
    edit.mutable_edit()->set_group_id(2);
    edit.mutable_edit()->set_name("renamed");
    add.MergeFrom(edit);
    EXPECT_EQ(add.action_case(), pb::GameclientMessageBuddyGroup::kEdit);
    EXPECT_EQ(add.SerializeAsString(), edit.SerializeAsString());
    // A copy of a group change whose oneof holds nothing holds nothing either.
    const pb::GameclientMessageBuddyGroup emptyCopy{pb::GameclientMessageBuddyGroup()};
    EXPECT_EQ(emptyCopy.action_case(), pb::GameclientMessageBuddyGroup::ACTION_NOT_SET);

    // Bug reports: the typo replaces the map position.
    pb::GameclientMessageBugReport report;
    report.mutable_position()->set_x(1);
    report.mutable_typo()->set_text("teh");
    EXPECT_FALSE(report.has_position());
    EXPECT_EQ(report.SerializeAsString(), TWireBytes().delimited(4, TWireBytes().delimited(2, "teh")).str());
}

TEST(ClientPayloadMerges, repeatedFieldsAppendAndSingleFieldsTakeWhatIsSet)
{
    pb::GameclientMessageQuickLootBlackWhitelist list;
    list.set_loot_list_type(pb::LOOT_LIST_TYPE_WHITELIST);
    list.add_object_type_ids(1);
    pb::GameclientMessageQuickLootBlackWhitelist more;
    more.add_object_type_ids(2);
    more.add_object_type_ids(3);
    list.MergeFrom(more);
    EXPECT_EQ(list.SerializeAsString(), TWireBytes().varint(1, 1).varint(2, 1).varint(2, 2).varint(2, 3).str());

    // The flag of a collection is taken only when the other message has it.
    pb::GameclientMessageCollectDailyReward first;
    first.set_use_instant_reward_access(true);
    first.add_objects()->set_amount(1);
    pb::GameclientMessageCollectDailyReward second;
    second.add_objects()->set_amount(2);
    first.MergeFrom(second);
    EXPECT_TRUE(first.use_instant_reward_access());
    ASSERT_EQ(first.objects_size(), 2);
    EXPECT_EQ(first.objects(1).amount(), 2u);
    second.set_use_instant_reward_access(false);
    first.MergeFrom(second);
    EXPECT_FALSE(first.use_instant_reward_access());
    EXPECT_EQ(first.objects_size(), 3);
    // No record inside a collection has a required field, so every collection is complete.
    EXPECT_TRUE(first.IsInitialized());
}

TEST(ClientPayloadCopies, copiesOwnTheirSubMessagesAndKeepUnknownBytes)
{
    pb::GameclientMessageMoveObject source;
    ASSERT_TRUE(source.ParseFromString(TWireBytes()
                                           .delimited(2, TWireBytes().varint(1, 3031))
                                           .varint(4, 1)
                                           .varint(1000, 8)
                                           .delimited(1001, "kept")
                                           .str()));

    const pb::GameclientMessageMoveObject copy(source);
    EXPECT_EQ(copy.SerializeAsString(), source.SerializeAsString());
    EXPECT_EQ(copy.SerializeAsString(), TWireBytes()
                                            .delimited(2, TWireBytes().varint(1, 3031))
                                            .varint(4, 1)
                                            .varint(1000, 8)
                                            .delimited(1001, "kept")
                                            .str());
    // Absent sub-messages stay absent in the copy; present ones are the copy's own.
    EXPECT_FALSE(copy.has_source_position());
    EXPECT_FALSE(copy.has_destination_position());
    pb::GameclientMessageMoveObject changed(copy);
    changed.mutable_object_identifier()->set_type_id(1);
    EXPECT_EQ(copy.object_identifier().type_id(), 3031u);
    EXPECT_EQ(source.object_identifier().type_id(), 3031u);

    // A string never set reads empty in the copy and stays absent.
    pb::GameclientMessageTalk talk;
    talk.set_mode(pb::CHATMESSAGE_MODE_SAY);
    const pb::GameclientMessageTalk talkCopy(talk);
    EXPECT_FALSE(talkCopy.has_text());
    EXPECT_EQ(talkCopy.text(), "");

    // Swapping into a fresh message leaves the source with its defaults, as the send side does.
    pb::GameclientMessageSetTactics tactics;
    tactics.set_attack_mode(pb::ATTACK_MODE_DEFENSIVE);
    pb::GameclientMessageSetTactics target;
    target.Swap(&tactics);
    EXPECT_EQ(target.attack_mode(), pb::ATTACK_MODE_DEFENSIVE);
    EXPECT_FALSE(tactics.has_attack_mode());
    EXPECT_EQ(tactics.attack_mode(), pb::ATTACK_MODE_OFFENSIVE);
}

} // namespace
