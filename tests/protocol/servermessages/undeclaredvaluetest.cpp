// Enumeration values that a server payload's schema does not declare: the wire readers store them
// as they arrive (no build type may abort on that), serialising writes them, and a parse of
// serialised bytes moves them, with their tags, behind the known fields. This file is built with
// assertions enabled to prove that storing them never asserts.
#ifdef NDEBUG
#error "this test must be built with assertions enabled"
#endif

#include "protocol/wirebytes.h"

#include "protobuf/protocol/commonenums.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_combat.pb.h"
#include "protobuf/protocol/gameserver_container.pb.h"
#include "protobuf/protocol/gameserver_creature.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_dailyreward.pb.h"
#include "protobuf/protocol/gameserver_dialog.pb.h"
#include "protobuf/protocol/gameserver_forge.pb.h"
#include "protobuf/protocol/gameserver_highscores.pb.h"
#include "protobuf/protocol/gameserver_house.pb.h"
#include "protobuf/protocol/gameserver_information.pb.h"
#include "protobuf/protocol/gameserver_inspection.pb.h"
#include "protobuf/protocol/gameserver_market.pb.h"
#include "protobuf/protocol/gameserver_monstercyclopedia.pb.h"
#include "protobuf/protocol/gameserver_outfit.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_prey.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameserver_social.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protobuf/protocol/gameserver_text.pb.h"
#include "protobuf/protocol/gameserver_tournament.pb.h"
#include "protobuf/protocol/gameserver_tracking.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/storerecords.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pb = norva::protobuf::protocol;
using norva::test::TWireBytes;

namespace
{

constexpr std::uint64_t kMinusTwo = ~1ULL;

struct TParseCase
{
    std::string label;
    std::function<void()> check;
};

// Parses the input into the payload: the known fields come out first, then the unknown bytes in
// arrival order; isUnset says that the field read the undeclared value as absent and default.
template <typename TPayload>
TParseCase parseCase(std::string label, std::string input, std::string expectedKnown, std::string expectedUnknown,
                     std::function<bool(const TPayload&)> isUnset)
{
    return {std::move(label), [=]
            {
                TPayload message;
                ASSERT_TRUE(message.ParseFromString(input));
                EXPECT_TRUE(isUnset(message));
                EXPECT_EQ(message.unknown_fields(), expectedUnknown);
                EXPECT_EQ(message.SerializeAsString(), expectedKnown + expectedUnknown);

                // The same inside an envelope, which is how recorded sessions come back.
                pb::GameserverMessage envelope;
                envelope.set_message_type(static_cast<pb::EGameserverMessageType>(TPayload::extension.number()));
                *envelope.MutableExtension(TPayload::extension) = message;
                pb::GameserverMessage reparsed;
                ASSERT_TRUE(reparsed.ParseFromString(envelope.SerializeAsString()));
                EXPECT_TRUE(isUnset(reparsed.GetExtension(TPayload::extension)));
                EXPECT_EQ(reparsed.GetExtension(TPayload::extension).unknown_fields(), expectedUnknown);
            }};
}

std::vector<TParseCase> parseCases()
{
    const auto v = [](std::uint32_t field, std::uint64_t value) { return TWireBytes().varint(field, value).str(); };
    return {
        parseCase<pb::GameserverMessageDead>("death kind 3", v(1, 3) + v(2, 90), v(2, 90), v(1, 3),
                                             [](const auto& m)
                                             { return !m.has_death_kind() && m.death_kind() == pb::REGULAR; }),
        parseCase<pb::GameserverMessageLoginSuccess>(
            "world type 5 and tournament world type 3", v(12, 5) + v(1, 2) + v(13, 3), v(1, 2), v(12, 5) + v(13, 3),
            [](const auto& m) { return !m.has_world_type() && !m.has_tournament_world_type(); }),
        parseCase<pb::GameserverMessageCreatureType>(
            "creature type 4", v(1, 9) + v(2, 4), v(1, 9), v(2, 4),
            [](const auto& m) { return !m.has_creature_type() && m.creature_type() == pb::CREATURE_TYPE_PLAYER; }),
        parseCase<pb::GameserverMessageOutfit>("outfit dialog mode 6", v(7, 6), "", v(7, 6),
                                               [](const auto& m) { return !m.has_dialog_mode(); }),
        parseCase<pb::GameserverMessageSetInventory>("inventory position 14", v(1, 14), "", v(1, 14),
                                                     [](const auto& m) { return !m.has_position(); }),
        parseCase<pb::GameserverMessageCharacterTradeConfiguration>("character trade data type 7", v(1, 7), "", v(1, 7),
                                                                    [](const auto& m) { return !m.has_data_type(); }),
        parseCase<pb::GameserverMessageInspectionList>("inspection kind 2 and window 2", v(1, 2) + v(2, 2), "",
                                                       v(1, 2) + v(2, 2),
                                                       [](const auto& m) { return !m.has_kind() && !m.has_window(); }),
        parseCase<pb::GameserverMessageScreenshotEvent>(
            "screenshot event 0", v(1, 0), "", v(1, 0),
            [](const auto& m) { return !m.has_event() && m.event() == pb::SCREENSHOT_EVENT_ACHIEVEMENT; }),
        parseCase<pb::GameserverMessageHighscores>("highscores world type 9 in a list and vocation -2",
                                                   v(4, 0) + v(4, 9) + v(7, kMinusTwo) + v(4, 4), v(4, 0) + v(4, 4),
                                                   v(4, 9) + v(7, kMinusTwo),
                                                   [](const auto& m)
                                                   {
                                                       return m.selected_world_types_size() == 2 &&
                                                              !m.has_selected_vocation() &&
                                                              m.selected_vocation() == pb::VOCATION_FILTER_ANY;
                                                   }),
        parseCase<pb::GameserverMessagePlayerState>("player state 27 in a list", v(1, 3) + v(1, 27) + v(1, 5),
                                                    v(1, 3) + v(1, 5), v(1, 27),
                                                    [](const auto& m) { return m.states_size() == 2; }),
        parseCase<pb::GameserverMessagePremiumTrigger>(
            "premium feature 40 in a packed list",
            TWireBytes().delimited(1, TWireBytes().packedElement(40).packedElement(39)), v(1, 39), v(1, 40),
            [](const auto& m) { return m.features_size() == 1; }),
        parseCase<pb::GameserverMessageBlessings>("blessing 3 and completion 0", v(1, 3) + v(1, 256) + v(2, 0),
                                                  v(1, 256), v(1, 3) + v(2, 0),
                                                  [](const auto& m)
                                                  {
                                                      return m.active_blessings_size() == 1 && !m.has_completion() &&
                                                             m.completion() == pb::BLESSING_COMPLETION_NO_BLESSINGS;
                                                  }),
        parseCase<pb::GameserverMessageSwitchPreset>("vocation 5", v(1, 5), "", v(1, 5),
                                                     [](const auto& m) { return !m.has_vocation(); }),
        parseCase<pb::GameserverMessageSetTactics>(
            "attack mode 0 and PvP mode 4", v(1, 0) + v(2, 1) + v(4, 4), v(2, 1), v(1, 0) + v(4, 4),
            [](const auto& m) { return !m.has_attack_mode() && m.attack_mode() == pb::ATTACK_MODE_OFFENSIVE; }),
        parseCase<pb::GameserverMessageSnapBack>(
            "direction 4", v(1, 4), "", v(1, 4),
            [](const auto& m) { return !m.has_direction() && m.direction() == pb::CREATURE_DIRECTION_NORTH; }),
        parseCase<pb::GameserverMessageSpellGroupDelay>("spell group 9", v(1, 9) + v(2, 100), v(2, 100), v(1, 9),
                                                        [](const auto& m) { return !m.has_spell_group(); }),
        parseCase<pb::GameserverMessageExaltationResult>(
            "forge bonus 9 and action 5", v(5, 9) + v(1, 5), "", v(5, 9) + v(1, 5),
            [](const auto& m) { return !m.has_bonus() && m.bonus() == 0 && !m.has_action(); }),
        parseCase<pb::GameserverMessageTalk>("chat mode 54", v(4, 54) + TWireBytes().delimited(7, "hi").str(),
                                             TWireBytes().delimited(7, "hi"), v(4, 54),
                                             [](const auto& m) { return !m.has_mode(); }),
        parseCase<pb::GameserverMessageMessage>("chat mode 60 of a server message", v(1, 60), "", v(1, 60),
                                                [](const auto& m) { return !m.has_mode(); }),
        parseCase<pb::GameserverMessageEditList>("list type 4", v(1, 4), "", v(1, 4),
                                                 [](const auto& m) { return !m.has_list_type(); }),
        parseCase<pb::GameserverMessageFriendSystemData>("friend data type 9", v(1, 9), "", v(1, 9),
                                                         [](const auto& m) { return !m.has_data_type(); }),
        parseCase<pb::GameserverMessagePartyHuntAnalyser>("loot price type 2", v(3, 2), "", v(3, 2),
                                                          [](const auto& m) { return !m.has_loot_price_type(); }),
        parseCase<pb::GameserverMessageTeamFinderTeamMember>("team finder info type 2", v(1, 2), "", v(1, 2),
                                                             [](const auto& m) { return !m.has_info_type(); }),
        parseCase<pb::GameserverMessagePlayerDataTournament>("playtime type 3", v(1, 3), "", v(1, 3),
                                                             [](const auto& m) { return !m.has_playtime_type(); }),
        parseCase<pb::GameserverMessageTournamentLeaderboard>(
            "leaderboard type 2 and error 3", v(1, 2) + v(2, 3), "", v(1, 2) + v(2, 3),
            [](const auto& m) { return !m.has_leaderboard_type() && !m.has_error(); }),
        parseCase<pb::GameserverMessageCyclopediaHouseActionResult>("house action 9", v(1, 9), "", v(1, 9),
                                                                    [](const auto& m) { return !m.has_action(); }),
        parseCase<pb::GameserverMessageImpactTracking>("damage type 11", v(3, 11), "", v(3, 11),
                                                       [](const auto& m) { return !m.has_damage_type(); }),
        parseCase<pb::GameserverMessageMonsterCyclopediaRace>(
            "unlock state 5 and attack range 3", v(3, 5) + v(12, 3), "", v(3, 5) + v(12, 3),
            [](const auto& m) { return !m.has_unlock_state() && !m.has_attack_range(); }),
        parseCase<pb::GameserverMessageCyclopediaCharacterInfo>(
            "character info kind 12 and error 4", v(1, 12) + v(2, 4), "", v(1, 12) + v(2, 4),
            [](const auto& m)
            { return !m.has_data_type() && m.data_type() == pb::CHARACTERINFO_DATA_CHARACTER && !m.has_error(); }),
        parseCase<pb::GameserverMessageStoreError>(
            "store error 5", v(1, 5), "", v(1, 5),
            [](const auto& m) { return !m.has_error_type() && m.error_type() == pb::STORE_ERROR_PURCHASE_FAILED; }),
        parseCase<pb::GameserverMessageStoreSuccess>("store success 2", v(1, 2), "", v(1, 2),
                                                     [](const auto& m) { return !m.has_success_type(); }),
        parseCase<pb::GameserverMessageRequestPurchaseData>("purchase type 7 and the unused field 5", v(5, 1) + v(2, 7),
                                                            "", v(5, 1) + v(2, 7),
                                                            [](const auto& m) { return !m.has_purchase_data_type(); }),
        parseCase<pb::GameserverMessageTransactionDetails>("transaction type 2", v(2, 2), "", v(2, 2),
                                                           [](const auto& m) { return !m.has_transaction_type(); }),
        parseCase<pb::GameserverMessageMarketBrowse>(
            "market browse type 0", v(1, 0), "", v(1, 0),
            [](const auto& m) { return !m.has_browse_type() && m.browse_type() == pb::EXPIRED_OFFER; }),
        parseCase<pb::GameserverMessageMarketBrowse>("market browse type 4", v(1, 4), "", v(1, 4),
                                                     [](const auto& m) { return !m.has_browse_type(); }),
        parseCase<pb::GameserverMessageStoreOffers>(
            "sort order 4", v(3, 4), "", v(3, 4),
            [](const auto& m) { return !m.has_sort_order() && m.sort_order() == pb::STORE_SORT_ORDER_NO_CHANGE; }),
        parseCase<pb::GameserverMessageResourceBalance>("resource 3", v(1, 3) + v(2, 10), v(2, 10), v(1, 3),
                                                        [](const auto& m) {
                                                            return !m.has_resource_type() &&
                                                                   m.resource_type() == pb::RESOURCE_BANK_GOLD_BALANCE;
                                                        }),
        parseCase<pb::GameserverMessageOpenRewardWall>(
            "collectable state 3 and streak state 5", v(4, 3) + v(6, 5), "", v(4, 3) + v(6, 5),
            [](const auto& m)
            {
                return !m.has_collectable_state() && !m.has_streak_state() &&
                       m.streak_state() == pb::DAILY_REWARD_STREAK_ALREADY_COLLECTED;
            }),
        parseCase<pb::GameserverMessagePreyData>("prey state 7, bonus 4 and auto extension 3",
                                                 v(2, 7) + v(5, 4) + v(10, 3), "", v(2, 7) + v(5, 4) + v(10, 3),
                                                 [](const auto& m)
                                                 {
                                                     return !m.has_state() && m.state() == pb::PREY_STATE_LOCKED &&
                                                            !m.has_bonus_type() &&
                                                            m.auto_extend_type() == pb::PREY_NOT_EXTENDING;
                                                 }),
        parseCase<pb::GameserverMessagePreyHuntingTaskData>(
            "unlock option 2 and task state 6", v(3, 2) + v(2, 6), "", v(3, 2) + v(2, 6),
            [](const auto& m) { return !m.has_unlock_option() && !m.has_state(); }),
        parseCase<pb::GameserverMessageShowMessageDialog>(
            "message dialog types 4, 12 and 41", v(1, 4) + v(1, 12) + v(1, 41), "", v(1, 4) + v(1, 12) + v(1, 41),
            [](const auto& m) { return !m.has_dialog_type() && m.dialog_type() == pb::MESSAGE_IMBUMENT_SUCCESS; }),
        parseCase<pb::GameserverMessageChannelEvent>(
            "channel event 5", v(1, 8) + v(3, 5), v(1, 8), v(3, 5),
            [](const auto& m) { return !m.has_event_type() && m.event_type() == pb::CHANNEL_EVENT_JOIN; }),
    };
}

TEST(ServerPayloadUndeclaredValues, aParseMovesThemBehindTheKnownFieldsAndLeavesTheFieldUnset)
{
    for (const TParseCase& testCase : parseCases())
    {
        SCOPED_TRACE(testCase.label);
        testCase.check();
    }
}

TEST(ServerPayloadUndeclaredValues, theReadersStoreThemAsTheyArriveUntilAParse)
{
    // What a wire reader does with numbers the schema does not list: it stores them.
    pb::GameserverMessageSetInventory inventory;
    inventory.set_position(static_cast<pb::INVENTORY_POSITION>(14));
    pb::GameserverMessageCharacterTradeConfiguration trade;
    trade.set_data_type(static_cast<pb::CharacterTradeDataType>(7));
    pb::GameserverMessageInspectionList inspection;
    inspection.set_kind(static_cast<pb::InspectionKind>(2));
    pb::GameserverMessagePlayerState state;
    state.add_states(static_cast<pb::PLAYER_STATE>(27));
    pb::GameserverMessageTalk talk;
    talk.set_mode(static_cast<pb::CHATMESSAGE_MODE>(54));
    pb::GameserverMessageHighscores highscores;
    highscores.set_selected_vocation(static_cast<pb::VOCATION_FILTER>(-2));
    pb::GameserverMessageResourceBalance balance;
    balance.set_resource_type(static_cast<pb::RESOURCE>(3));

    EXPECT_EQ(static_cast<int>(inventory.position()), 14);
    EXPECT_EQ(static_cast<int>(trade.data_type()), 7);
    EXPECT_EQ(static_cast<int>(inspection.kind()), 2);
    EXPECT_EQ(static_cast<int>(state.states(0)), 27);
    EXPECT_EQ(static_cast<int>(talk.mode()), 54);
    EXPECT_EQ(static_cast<int>(highscores.selected_vocation()), -2);
    EXPECT_EQ(static_cast<int>(balance.resource_type()), 3);

    // Serialising writes them in place; a parse then keeps them among the unknown bytes.
    EXPECT_EQ(inventory.SerializeAsString(), TWireBytes().varint(1, 14).str());
    EXPECT_EQ(highscores.SerializeAsString(), TWireBytes().varint(7, kMinusTwo).str());

    pb::GameserverMessage envelope;
    envelope.set_message_type(pb::GAMESERVER_MESSAGE_TYPE_CHARACTER_TRADE_CONFIGURATION);
    *envelope.MutableExtension(pb::GameserverMessageCharacterTradeConfiguration::extension) = trade;
    const std::string bytes = envelope.SerializeAsString();
    EXPECT_EQ(bytes, TWireBytes().varint(1, 128).delimited(128, TWireBytes().varint(1, 7)).str());
    pb::GameserverMessage reparsed;
    ASSERT_TRUE(reparsed.ParseFromString(bytes));
    const auto& payload = reparsed.GetExtension(pb::GameserverMessageCharacterTradeConfiguration::extension);
    EXPECT_FALSE(payload.has_data_type());
    EXPECT_EQ(payload.unknown_fields(), TWireBytes().varint(1, 7).str());
    EXPECT_EQ(reparsed.SerializeAsString(), bytes);
}

} // namespace
