// The team parameters to and from the protocol's team settings: the bytes written, the vocation
// mask both ways, absent fields and activity types the schema does not know.
#include "teamfinder/teamsettingsconversion.h"
#include "protobuf/protocol/socialrecords.pb.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

namespace pb = norva::protobuf::protocol;
using namespace norva::teamfinder;

std::string hexOf(const std::string& Bytes)
{
    static const char Digits[] = "0123456789abcdef";
    std::string Hex;
    for (const unsigned char Byte : Bytes)
    {
        if (!Hex.empty())
        {
            Hex += ' ';
        }
        Hex += Digits[Byte >> 4];
        Hex += Digits[Byte & 15];
    }
    return Hex;
}

std::string bytesOf(std::initializer_list<unsigned> Values)
{
    std::string Bytes;
    for (const unsigned Value : Values)
    {
        Bytes += static_cast<char>(Value);
    }
    return Bytes;
}

TEST(TeamSettingsConversion, WritesEveryFieldInOrderWithTheActivityOfItsKindOnly)
{
    TTeamParameters Parameters;
    Parameters.minLevel = 100;
    Parameters.maxLevel = 200;
    Parameters.vocations = {1, 4};
    Parameters.startTime = TeamStartsImmediately;
    Parameters.activity = TTeamActivity::hunt(7, 0);
    Parameters.includeParty = true;

    pb::TeamFinderSettings Message;
    teamSettingsToProtobuf(Message, Parameters);

    // Vocations {1, 4} as mask 18; sizes not given as 65535; the hunt's sub-area 0 present.
    EXPECT_EQ(hexOf(Message.SerializeAsString()),
              "08 64 10 c8 01 18 12 20 ff ff 03 28 ff ff 03 30 01 3a 06 08 02 10 07 18 00 40 01");

    TTeamParameters ReadBack;
    teamSettingsFromProtobuf(ReadBack, Message);
    EXPECT_EQ(ReadBack, Parameters);
}

TEST(TeamSettingsConversion, VocationMaskBothWays)
{
    struct TCase
    {
        std::set<std::uint8_t> vocations;
        std::uint32_t mask;
    };
    for (const TCase& Case : {TCase{{}, 0}, TCase{{1, 4}, 18}, TCase{{1, 2, 3, 4}, 30}, TCase{{2}, 4}})
    {
        TTeamParameters Parameters;
        Parameters.vocations = Case.vocations;
        pb::TeamFinderSettings Message;
        teamSettingsToProtobuf(Message, Parameters);
        EXPECT_EQ(Message.vocations(), Case.mask);

        TTeamParameters ReadBack;
        ReadBack.vocations = {3};
        teamSettingsFromProtobuf(ReadBack, Message);
        EXPECT_EQ(ReadBack.vocations, Case.vocations) << "mask " << Case.mask;
    }

    // Bits outside the four vocations are ignored on reading; ids past 7 are cut from the mask.
    pb::TeamFinderSettings Received;
    Received.set_vocations(0xFFFFFF00u | 0x21u | 0x16u);
    TTeamParameters Parameters;
    teamSettingsFromProtobuf(Parameters, Received);
    EXPECT_EQ(Parameters.vocations, (std::set<std::uint8_t>{1, 2, 4}));

    Parameters.vocations = {1, 9};
    pb::TeamFinderSettings Written;
    teamSettingsToProtobuf(Written, Parameters);
    EXPECT_EQ(Written.vocations(), 2u);
}

TEST(TeamSettingsConversion, AbsentFieldsReadAsZero)
{
    TTeamParameters Parameters;
    Parameters.minLevel = 5;
    Parameters.vocations = {1};
    Parameters.activity = TTeamActivity::boss(3);
    Parameters.includeParty = true;
    teamSettingsFromProtobuf(Parameters, pb::TeamFinderSettings());

    EXPECT_EQ(Parameters.minLevel, 0);
    EXPECT_EQ(Parameters.maxLevel, 0);
    EXPECT_TRUE(Parameters.vocations.empty());
    EXPECT_EQ(Parameters.teamSize, 0);
    EXPECT_EQ(Parameters.freeSlots, 0);
    EXPECT_EQ(Parameters.startTime, 0u);
    EXPECT_FALSE(Parameters.includeParty);
    EXPECT_EQ(Parameters.activity.kind(), ETeamActivityKind::None);
}

TEST(TeamSettingsConversion, ActivitiesOfEveryKindAndUnknownTypes)
{
    for (const TTeamActivity& Activity : {TTeamActivity(), TTeamActivity::boss(0xFFFF), TTeamActivity::hunt(5, 9),
                                          TTeamActivity::quest(70000), TTeamActivity::other()})
    {
        TTeamParameters Parameters;
        Parameters.activity = Activity;
        pb::TeamFinderSettings Message;
        teamSettingsToProtobuf(Message, Parameters);
        ASSERT_TRUE(Message.has_activity());
        EXPECT_EQ(static_cast<int>(Message.activity().activity_type()), static_cast<int>(Activity.kind()));
        // Only the payload of the kind is present.
        EXPECT_EQ(Message.activity().has_boss_race_id(), Activity.kind() == ETeamActivityKind::Boss);
        EXPECT_EQ(Message.activity().has_quest_id(), Activity.kind() == ETeamActivityKind::Quest);
        EXPECT_EQ(Message.activity().has_hunting_subarea_id(), Activity.kind() == ETeamActivityKind::Hunt);

        TTeamParameters ReadBack;
        ReadBack.activity = TTeamActivity::hunt(1, 1);
        teamSettingsFromProtobuf(ReadBack, Message);
        EXPECT_EQ(ReadBack.activity, Activity);
    }

    // Activity of type 9 with a boss id: the type stays unknown, so the activity reads as none.
    pb::TeamFinderSettings Received;
    ASSERT_TRUE(Received.ParseFromString(bytesOf({0x3a, 0x04, 0x08, 0x09, 0x20, 0x05})));
    EXPECT_FALSE(Received.activity().has_activity_type());
    TTeamParameters Parameters;
    Parameters.activity = TTeamActivity::boss(5);
    teamSettingsFromProtobuf(Parameters, Received);
    EXPECT_EQ(Parameters.activity.kind(), ETeamActivityKind::None);
}

} // namespace
