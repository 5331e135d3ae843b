// The enumeration fields of the server payloads whose default is not 0: an absent field reads the
// default, clearing restores it, and an explicitly set default is still written.
#include "protocol/wirebytes.h"

#include "protobuf/protocol/commonenums.pb.h"
#include "protobuf/protocol/gameserver_combat.pb.h"
#include "protobuf/protocol/gameserver_highscores.pb.h"
#include "protobuf/protocol/gameserver_inspection.pb.h"
#include "protobuf/protocol/gameserver_market.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pb = norva::protobuf::protocol;
using norva::test::TWireBytes;

namespace
{

struct TServerDefaultCase
{
    std::string label;
    std::function<void()> check;
};

// Runs the checks on one field of a payload: its number, the value it reads while absent and another
// declared value.
template <typename TPayload, typename TValue>
TServerDefaultCase defaultCase(std::string label, TValue (TPayload::*get)() const, bool (TPayload::*has)() const,
                               void (TPayload::*set)(TValue), int field, TValue defaultValue, TValue otherValue)
{
    return {
        std::move(label), [=]
        {
            const auto bytesOf = [field](TValue value)
            {
                // Enumerations are written sign-extended to 64 bits.
                return TWireBytes().varint(field, static_cast<std::uint64_t>(static_cast<std::int64_t>(value))).str();
            };

            EXPECT_EQ((TPayload::default_instance().*get)(), defaultValue);
            TPayload message;
            EXPECT_FALSE((message.*has)());
            EXPECT_EQ((message.*get)(), defaultValue);
            EXPECT_EQ(message.SerializeAsString(), "");

            (message.*set)(otherValue);
            EXPECT_EQ((message.*get)(), otherValue);
            EXPECT_EQ(message.SerializeAsString(), bytesOf(otherValue));

            message.Clear();
            EXPECT_FALSE((message.*has)());
            EXPECT_EQ((message.*get)(), defaultValue);
            EXPECT_EQ(message.SerializeAsString(), "");

            // Set to its default, the field is present and written, and a parse keeps it so.
            (message.*set)(defaultValue);
            EXPECT_TRUE((message.*has)());
            EXPECT_EQ(message.SerializeAsString(), bytesOf(defaultValue));
            TPayload parsed;
            ASSERT_TRUE(parsed.ParseFromString(bytesOf(defaultValue)));
            EXPECT_TRUE((parsed.*has)());

            // A parse of another value followed by a clear reads the default again.
            ASSERT_TRUE(parsed.ParseFromString(bytesOf(otherValue)));
            EXPECT_EQ((parsed.*get)(), otherValue);
            parsed.Clear();
            EXPECT_EQ((parsed.*get)(), defaultValue);
        }};
}

TEST(ServerPayloadDefaults, fieldsWithADefaultOtherThanZeroReadItWhileAbsentAndAfterClear)
{
    using Screenshot = pb::GameserverMessageScreenshotEvent;
    using Highscores = pb::GameserverMessageHighscores;
    using Blessings = pb::GameserverMessageBlessings;
    using Tactics = pb::GameserverMessageSetTactics;
    using Browse = pb::GameserverMessageMarketBrowse;
    const std::vector<TServerDefaultCase> cases = {
        defaultCase("screenshot event", &Screenshot::event, &Screenshot::has_event, &Screenshot::set_event, 1,
                    pb::SCREENSHOT_EVENT_ACHIEVEMENT, pb::SCREENSHOT_EVENT_SKILL_UP),
        defaultCase("highscores protection type", &Highscores::selected_protection_type,
                    &Highscores::has_selected_protection_type, &Highscores::set_selected_protection_type, 5,
                    pb::PROTECTION_TYPE_UNSPECIFIED, pb::PROTECTION_TYPE_UNPROTECTED),
        defaultCase("highscores vocation", &Highscores::selected_vocation, &Highscores::has_selected_vocation,
                    &Highscores::set_selected_vocation, 7, pb::VOCATION_FILTER_ANY, pb::VOCATION_FILTER_NONE),
        defaultCase("blessing completion", &Blessings::completion, &Blessings::has_completion,
                    &Blessings::set_completion, 2, pb::BLESSING_COMPLETION_NO_BLESSINGS,
                    pb::BLESSING_COMPLETION_FULL_BLESSINGS),
        defaultCase("attack mode", &Tactics::attack_mode, &Tactics::has_attack_mode, &Tactics::set_attack_mode, 1,
                    pb::ATTACK_MODE_OFFENSIVE, pb::ATTACK_MODE_BALANCED),
        defaultCase("market browse type", &Browse::browse_type, &Browse::has_browse_type, &Browse::set_browse_type, 1,
                    pb::EXPIRED_OFFER, pb::ACTIVE_OFFER),
    };
    for (const TServerDefaultCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.label);
        testCase.check();
    }
}

TEST(ServerPayloadDefaults, theHighscoresPairIsRestoredTogetherByOneClear)
{
    pb::GameserverMessageHighscores message;
    message.set_selected_protection_type(pb::PROTECTION_TYPE_PROTECTED);
    message.set_selected_vocation(pb::VOCATION_FILTER_DRUID);
    message.set_error(pb::HIGHSCORES_NO_ERROR);
    message.add_worlds("Norva");
    message.Clear();
    EXPECT_EQ(message.selected_protection_type(), pb::PROTECTION_TYPE_UNSPECIFIED);
    EXPECT_EQ(message.selected_vocation(), pb::VOCATION_FILTER_ANY);
    EXPECT_FALSE(message.has_error());
    EXPECT_EQ(message.worlds_size(), 0);

    // Set to -1, both are written as ten-byte varints.
    message.set_selected_protection_type(pb::PROTECTION_TYPE_UNSPECIFIED);
    message.set_selected_vocation(pb::VOCATION_FILTER_ANY);
    const std::string expected = TWireBytes().varint(5, ~0ULL).varint(7, ~0ULL);
    EXPECT_EQ(expected.size(), 22u);
    EXPECT_EQ(message.SerializeAsString(), expected);
}

TEST(ServerPayloadDefaults, aNewBlessingsMessageWritesNothingYetReadsNoBlessings)
{
    const pb::GameserverMessageBlessings message;
    EXPECT_EQ(message.SerializeAsString(), "");
    EXPECT_EQ(message.completion(), pb::BLESSING_COMPLETION_NO_BLESSINGS);
    EXPECT_EQ(message.active_blessings_size(), 0);
}

} // namespace
