// Talk and printed messages over every mode byte, and the channel messages.
#include "serverreaderharness.h"

#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/maprecords.pb.h"

#include <gtest/gtest.h>

#include <set>

namespace pb = norva::protobuf::protocol;
using namespace norva::test;

namespace
{

const std::set<int> TalkPositionModes = {1, 2, 3, 9, 10, 36, 37, 52, 53};
const std::set<int> TalkChannelModes = {7, 8, 14};
const std::set<int> MessageTwoValueModes = {23, 24, 27};
const std::set<int> MessageOneValueModes = {25, 26, 28, 29, 43, 47};
const std::set<int> MessageChannelModes = {6, 33, 34, 35};

std::string modeHex(int Mode)
{
    return QByteArray(1, static_cast<char>(Mode)).toHex().toStdString();
}

TEST(ChatReaders, talkModeTable)
{
    for (int mode = 0; mode < 256; ++mode)
    {
        SCOPED_TRACE(mode);
        pb::GameserverMessageTalk expected;
        expected.set_statement_id(0);
        expected.set_speaker_name("Bo");
        expected.set_speaker_level(300);
        expected.set_mode(static_cast<pb::CHATMESSAGE_MODE>(mode));
        std::string hex = "AA 00000000 0200 426F 2C01 " + modeHex(mode);
        if (TalkPositionModes.count(mode) != 0)
        {
            setCoordinate(*expected.mutable_position(), 100, 200, 7);
            hex += " 6400 C800 07";
        }
        if (TalkChannelModes.count(mode) != 0)
        {
            expected.set_channel_id(9);
            hex += " 0900";
        }
        expected.set_text("hi");
        hex += " 0200 6869";
        expectReads(hex.c_str(), 170, expected);
    }
}

TEST(ChatReaders, talkWithAStatementIdCarriesTheTradedFlag)
{
    pb::GameserverMessageTalk expected;
    expected.set_statement_id(5);
    expected.set_speaker_name("");
    expected.set_speaker_recently_traded(true);
    expected.set_speaker_level(1);
    expected.set_mode(static_cast<pb::CHATMESSAGE_MODE>(11));
    expected.set_text("");
    expectReads("AA 05000000 0000 01 0100 0B 0000", 170, expected);
}

TEST(ChatReaders, messageModeTable)
{
    for (int mode = 0; mode < 256; ++mode)
    {
        SCOPED_TRACE(mode);
        pb::GameserverMessageMessage expected;
        expected.set_mode(static_cast<pb::CHATMESSAGE_MODE>(mode));
        std::string hex = "B4 " + modeHex(mode);
        const bool two = MessageTwoValueModes.count(mode) != 0;
        if (two || MessageOneValueModes.count(mode) != 0)
        {
            setCoordinate(*expected.mutable_position(), 1, 2, 3);
            expected.set_primary_value(-100);
            expected.set_primary_colour(180);
            hex += " 0100 0200 03 9CFFFFFF B4";
            if (two)
            {
                expected.set_secondary_value(70000);
                expected.set_secondary_colour(5);
                hex += " 70110100 05";
            }
        }
        if (MessageChannelModes.count(mode) != 0)
        {
            expected.set_channel_id(0x1234);
            hex += " 3412";
        }
        expected.set_text("x");
        hex += " 0100 78";
        expectReads(hex.c_str(), 180, expected);
    }
}

TEST(ChatReaders, channels)
{
    pb::GameserverMessageChannels list;
    list.add_channels()->set_channel_id(3);
    list.mutable_channels(0)->set_name("Trade");
    list.add_channels()->set_channel_id(65535);
    list.mutable_channels(1)->set_name("");
    expectReads("AB 02 0300 0500 5472616465 FFFF 0000", 171, list);
    expectReads("AB 00", 171, pb::GameserverMessageChannels());

    pb::GameserverMessageOpenChannel empty;
    empty.set_channel_id(7);
    empty.set_channel_name("A");
    empty.mutable_participants();
    expectReads("AC 0700 0100 41 0000 0000", 172, empty);

    pb::GameserverMessageOpenOwnChannel own;
    own.set_channel_id(8);
    own.set_channel_name("");
    own.mutable_participants()->add_participant_names("a");
    own.mutable_participants()->add_participant_names("b");
    own.mutable_participants()->add_other_names("c");
    expectReads("B2 0800 0000 0200 0100 61 0100 62 0100 0100 63", 178, own);

    pb::GameserverMessagePrivateChannel privateChannel;
    privateChannel.set_partner_name("Al");
    expectReads("AD 0200 416C", 173, privateChannel);
    pb::GameserverMessageEditGuildMessage guild;
    guild.set_text("");
    expectReads("AE 0000", 174, guild);
    pb::GameserverMessageCloseChannel close;
    close.set_channel_id(513);
    expectReads("B3 0102", 179, close);
}

} // namespace
