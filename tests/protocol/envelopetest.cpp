// The server and client envelopes: message types, metadata, payload extensions, unknown bytes,
// the opcode table and the partial forms of parsing and serialising.
#include "protocol/wirebytes.h"
#include "protocol/wireregistrations.h"

#include "protocol/gameclientpayloads.h"
#include "protocol/gameclientpayloadtraits.h"
#include "protocol/gameserverpayloads.h"
#include "protocol/gameserverpayloadtraits.h"
#include "protocol/messageserialization.h"
#include "protocol/opcodetable.h"

#include "protobuf/protocol/gameclientmessage.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace pb = norva::protobuf::protocol;
using norva::test::TWireBytes;

namespace
{

const std::string kMetaData = TWireBytes().varint(1, 1700000000123ULL).varint(2, 42).varint(3, 1);

TEST(GameserverEnvelope, aRoundTripWritesTypeExtensionsMetaDataThenUnknownBytes)
{
    // An unknown field number and an unregistered extension number, in this order.
    const std::string unknownBytes = TWireBytes().varint(5000, 9).delimited(500, "abc");
    const std::string input = TWireBytes().delimited(1000, kMetaData).delimited(300, TWireBytes().varint(1, 77)).str() +
                              unknownBytes + TWireBytes().varint(1, 0).str();

    pb::GameserverMessage envelope;
    ASSERT_TRUE(envelope.ParseFromString(input));
    EXPECT_EQ(envelope.message_type(), pb::GAMESERVER_MESSAGE_TYPE_UNKNOWN);
    ASSERT_TRUE(envelope.HasExtension(pb::GameserverMessageUnknown::extension));
    EXPECT_EQ(envelope.GetExtension(pb::GameserverMessageUnknown::extension).opcode(), 77u);
    EXPECT_EQ(envelope.meta_data().timestamp(), 1700000000123LL);
    EXPECT_EQ(envelope.meta_data().packet_sequence_number(), 42u);
    EXPECT_EQ(envelope.meta_data().connection_type(), pb::CONNECTION_TYPE_UNPROTECTED);

    const std::string expected =
        TWireBytes().varint(1, 0).delimited(300, TWireBytes().varint(1, 77)).delimited(1000, kMetaData).str() +
        unknownBytes;
    EXPECT_EQ(envelope.SerializeAsString(), expected);

    // A copy (as every hand-over through a signal makes) writes the same bytes.
    const pb::GameserverMessage copy(envelope);
    EXPECT_EQ(copy.SerializeAsString(), expected);
}

TEST(GameserverEnvelope, anUndeclaredMessageTypeStaysAmongTheUnknownBytes)
{
    for (int value : {50, 3000, 255})
    {
        SCOPED_TRACE(value);
        const std::string input = TWireBytes().delimited(1000, kMetaData).varint(1, value);
        pb::GameserverMessage envelope;
        EXPECT_FALSE(envelope.ParseFromString(input)); // incomplete: no message type
        ASSERT_TRUE(envelope.ParsePartialFromString(input));
        EXPECT_FALSE(envelope.has_message_type());
        EXPECT_FALSE(envelope.IsInitialized());
        EXPECT_EQ(envelope.SerializePartialAsString(), input);
    }

    // A key-frame marker is a message type without payload.
    pb::GameserverMessage keyFrame;
    ASSERT_TRUE(keyFrame.ParseFromString(TWireBytes().varint(1, 1)));
    EXPECT_EQ(keyFrame.message_type(), pb::GAMESERVER_MESSAGE_TYPE_KEYFRAMEBEGIN);
}

TEST(GameserverEnvelope, anEnvelopeWithoutMessageTypeParsesAndSerialisesPartially)
{
    const std::string input = TWireBytes().delimited(300, TWireBytes().varint(1, 12)).delimited(1000, kMetaData);
    pb::GameserverMessage envelope;
    ASSERT_TRUE(envelope.ParsePartialFromString(input));
    EXPECT_FALSE(envelope.IsInitialized());
    EXPECT_EQ(envelope.GetExtension(pb::GameserverMessageUnknown::extension).opcode(), 12u);
    EXPECT_EQ(envelope.SerializePartialAsString(), input);
    EXPECT_EQ(envelope.ByteSizeLong(), input.size());

    // The whole-message forms refuse it without any debug check, and keep what was read.
    EXPECT_EQ(norva::protocol::serializeWholeMessage(envelope), "");
    pb::GameserverMessage whole;
    EXPECT_FALSE(norva::protocol::parseWholeMessage(whole, input));
    EXPECT_EQ(whole.meta_data().packet_sequence_number(), 42u);

    envelope.set_message_type(pb::GAMESERVER_MESSAGE_TYPE_UNKNOWN);
    EXPECT_EQ(norva::protocol::serializeWholeMessage(envelope), TWireBytes().varint(1, 0).str() + input);
    EXPECT_TRUE(norva::protocol::parseWholeMessage(whole, norva::protocol::serializeWholeMessage(envelope)));

    // A malformed input fails, keeping the fields read before the damage.
    pb::GameserverMessage damaged;
    EXPECT_FALSE(norva::protocol::parseWholeMessage(damaged, TWireBytes().varint(1, 0).str() + "\x0A\x05\x01"));
    EXPECT_TRUE(damaged.has_message_type());
}

TEST(GameserverEnvelope, producersSetTheTypeAndSwapThePayloadIn)
{
    pb::GameserverMessageUnknown payload;
    payload.set_opcode(0xEE);
    pb::GameserverMessage envelope;
    norva::protocol::setGameserverPayload(envelope, payload);
    EXPECT_TRUE(envelope.IsInitialized());
    EXPECT_EQ(envelope.message_type(), pb::GAMESERVER_MESSAGE_TYPE_UNKNOWN);
    EXPECT_EQ(envelope.GetExtension(pb::GameserverMessageUnknown::extension).opcode(), 0xEEu);

    // Merging envelopes merges the payloads field by field and appends unknown bytes.
    pb::GameserverMessage other;
    ASSERT_TRUE(other.ParsePartialFromString(
        TWireBytes().delimited(300, TWireBytes().varint(2, 5)).delimited(1000, TWireBytes().varint(2, 7))));
    envelope.MergeFrom(other);
    EXPECT_EQ(envelope.GetExtension(pb::GameserverMessageUnknown::extension).opcode(), 0xEEu);
    EXPECT_EQ(envelope.meta_data().packet_sequence_number(), 7u);
    EXPECT_EQ(envelope.GetExtension(pb::GameserverMessageUnknown::extension).SerializeAsString(),
              TWireBytes().varint(1, 0xEE).varint(2, 5).str());
}

TEST(GameserverEnvelope, streamsHoldEnvelopesInOrder)
{
    EXPECT_EQ(pb::GameserverStream().SerializeAsString(), "");

    pb::GameserverStream stream;
    stream.add_messages()->set_message_type(pb::GAMESERVER_MESSAGE_TYPE_KEYFRAMEBEGIN);
    stream.add_messages()->set_message_type(pb::GAMESERVER_MESSAGE_TYPE_KEYFRAMEEND);
    pb::GameserverStream parsed;
    ASSERT_TRUE(parsed.ParseFromString(stream.SerializeAsString()));
    ASSERT_EQ(parsed.messages_size(), 2);
    EXPECT_EQ(parsed.messages(1).message_type(), pb::GAMESERVER_MESSAGE_TYPE_KEYFRAMEEND);

    stream.add_messages(); // an element without message type makes the stream incomplete
    EXPECT_FALSE(stream.IsInitialized());
}

TEST(GameclientEnvelope, unknownNumbersAndUnregisteredExtensionsSurviveARoundTrip)
{
    // Field 1 = 300 is not a message type: the envelope is incomplete but parses.
    const std::string only300 = TWireBytes().varint(1, 300);
    pb::GameclientMessage envelope;
    ASSERT_TRUE(envelope.ParsePartialFromString(only300));
    EXPECT_FALSE(envelope.has_message_type());
    EXPECT_FALSE(envelope.IsInitialized());
    EXPECT_EQ(envelope.SerializePartialAsString(), only300);

    // Message type 0 without payload is complete.
    pb::GameclientMessage unknown;
    unknown.set_message_type(pb::GAMECLIENT_MESSAGE_TYPE_UNKNOWN);
    EXPECT_TRUE(unknown.IsInitialized());

    // An unregistered extension number keeps its bytes, written after field 1 and the known extensions.
    const std::string input =
        TWireBytes().delimited(500, "zz").delimited(300, TWireBytes().varint(1, 7)).varint(1, 0).delimited(1000, "m");
    ASSERT_TRUE(envelope.ParseFromString(input));
    EXPECT_EQ(envelope.GetExtension(pb::GameclientMessageUnknown::extension).message_type(), 7u);
    EXPECT_EQ(envelope.SerializeAsString(), TWireBytes()
                                                .varint(1, 0)
                                                .delimited(300, TWireBytes().varint(1, 7))
                                                .delimited(500, "zz")
                                                .delimited(1000, "m")
                                                .str());

    // Clear leaves no payload and the message type absent with the value 0.
    envelope.Clear();
    EXPECT_FALSE(envelope.HasExtension(pb::GameclientMessageUnknown::extension));
    EXPECT_FALSE(envelope.has_message_type());
    EXPECT_EQ(envelope.message_type(), pb::GAMECLIENT_MESSAGE_TYPE_UNKNOWN);
    EXPECT_EQ(envelope.SerializePartialAsString(), "");
}

TEST(GameclientEnvelope, theSendSideSetsTheOpcodeOfThePayload)
{
    pb::GameclientMessageUnknown payload;
    payload.set_message_type(0xC8);
    pb::GameclientMessage envelope;
    norva::protocol::setGameclientPayload(envelope, payload);
    EXPECT_EQ(envelope.message_type(), pb::GAMECLIENT_MESSAGE_TYPE_UNKNOWN);
    EXPECT_EQ(envelope.GetExtension(pb::GameclientMessageUnknown::extension).message_type(), 0xC8u);
    EXPECT_EQ(envelope.SerializeAsString(),
              TWireBytes().varint(1, 0).delimited(300, TWireBytes().varint(1, 0xC8)).str());
}

// What one row's payload class and traits declare, read by the row's template and checked by one
// function: the checks compile once, each row only reads its constants.
struct TRowDeclarations
{
    std::string payloadTypeName;
    int extensionNumber;
    int traitsOpcode;
    int traitsMessageType;
};

// One row of the opcode table against the payload class that it names and against the protocol's
// registration of that class (Registrations, by name without the envelope's prefix), which the
// program's table must follow.
void checkRowDeclarations(int opcodeNumber, int type, const std::string& typeName, const std::string& name,
                          const TRowDeclarations& declared, const std::map<std::string, int>& registrations,
                          std::set<std::string>& seen)
{
    SCOPED_TRACE(typeName);
    EXPECT_EQ(declared.payloadTypeName, typeName);
    EXPECT_TRUE(seen.insert(name).second) << "listed twice";
    const auto registration = registrations.find(name);
    ASSERT_NE(registration, registrations.end()) << "the protocol registers no such payload";
    const int registered = registration->second;
    EXPECT_EQ(opcodeNumber, registered);
    EXPECT_EQ(declared.extensionNumber, registered);
    EXPECT_EQ(declared.traitsOpcode, registered);
    EXPECT_EQ(declared.traitsMessageType, type);
    EXPECT_TRUE(registered == 300 || type == registered) << type;
}

template <typename TPayload, typename TTraits, typename TMessageType>
void checkRow(int opcodeNumber, TMessageType type, const std::string& typeName, const std::string& name,
              const std::map<std::string, int>& registrations, std::set<std::string>& seen)
{
    checkRowDeclarations(opcodeNumber, static_cast<int>(type), typeName, name,
                         {TPayload::default_instance().GetTypeName(), TPayload::extension.number(), TTraits::opcode,
                          static_cast<int>(TTraits::messageType)},
                         registrations, seen);
}

// The names of a registration table.
std::set<std::string> registeredNames(const std::map<std::string, int>& registrations)
{
    std::set<std::string> names;
    for (const auto& entry : registrations)
    {
        names.insert(entry.first);
    }
    return names;
}

TEST(OpcodeTable, everyRowMatchesTheRegisteredExtension)
{
    std::set<std::string> server;
    std::set<std::string> client;
#define NORVA_CHECK_ROW(side, Side, opcodeNumber, type, Name, registrations, seen)                                     \
    checkRow<NORVA_##side##_PAYLOAD(Name), norva::protocol::T##Side##PayloadTraits<NORVA_##side##_PAYLOAD(Name)>>(     \
        opcodeNumber, pb::type, "norva.protobuf.protocol." #Side "Message" #Name, #Name, registrations, seen);
#define NORVA_CHECK_SERVER_ROW(opcodeNumber, type, Name, metaType)                                                     \
    NORVA_CHECK_ROW(GAMESERVER, Gameserver, opcodeNumber, type, Name, norva::test::gameserverRegistrations(), server)
#define NORVA_CHECK_CLIENT_ROW(opcodeNumber, type, Name, metaType)                                                     \
    NORVA_CHECK_ROW(GAMECLIENT, Gameclient, opcodeNumber, type, Name, norva::test::gameclientRegistrations(), client)
    NORVA_GAMESERVER_MESSAGES(NORVA_CHECK_SERVER_ROW)
    NORVA_GAMECLIENT_MESSAGES(NORVA_CHECK_CLIENT_ROW)
#undef NORVA_CHECK_SERVER_ROW
#undef NORVA_CHECK_ROW
#undef NORVA_CHECK_CLIENT_ROW
    // Every registration of the protocol has its row.
    EXPECT_EQ(server, registeredNames(norva::test::gameserverRegistrations()));
    EXPECT_EQ(client, registeredNames(norva::test::gameclientRegistrations()));
}

TEST(OpcodeTable, theMessageTypeEnumerationsHoldExactlyTheListedValues)
{
    std::set<int> server;
    std::set<int> client;
    for (int value = -10; value < 1100; ++value)
    {
        if (pb::EGameserverMessageType_IsValid(value))
        {
            server.insert(value);
        }
        if (pb::GAMECLIENT_MESSAGE_TYPE_IsValid(value))
        {
            client.insert(value);
        }
    }
    // The protocol's own values: the opcode table's, unknown and the key frames. A value that a
    // feature's message adds is checked against the features' messages with the session they
    // join.
    std::set<int> own;
#define NORVA_OWN_SERVER_VALUE(opcodeNumber, type, Name, metaType)                                                     \
    if (server.count(opcodeNumber) != 0)                                                                               \
    {                                                                                                                  \
        own.insert(opcodeNumber);                                                                                      \
    }
    NORVA_GAMESERVER_MESSAGES(NORVA_OWN_SERVER_VALUE)
#undef NORVA_OWN_SERVER_VALUE
    for (int value : {0, 1, 2})
    {
        if (server.count(value) != 0)
        {
            own.insert(value);
        }
    }
    EXPECT_EQ(own.size(), 173u);
    EXPECT_EQ(server.count(300), 0u);
    EXPECT_EQ(*server.rbegin(), 254);
    for (int value : {0, 1, 2, 3, 4, 10, 45, 100, 116, 128, 193, 195, 229, 231, 254})
    {
        EXPECT_EQ(server.count(value), 1u) << value;
    }
    for (int value : {5, 46, 99, 115, 133, 189, 194, 230})
    {
        EXPECT_EQ(server.count(value), 0u) << value;
    }

    std::set<int> expectedClient = {0, 10, 11, 15, 20, 177, 186, 195, 196};
    const std::vector<std::pair<int, int>> ranges = {{28, 30},   {40, 45},   {100, 109}, {111, 115}, {118, 158},
                                                     {160, 173}, {190, 192}, {198, 233}, {235, 254}};
    for (const auto& [first, last] : ranges)
    {
        for (int value = first; value <= last; ++value)
        {
            expectedClient.insert(value);
        }
    }
    EXPECT_EQ(client, expectedClient);
    EXPECT_EQ(client.size(), 147u);

    const std::vector<std::pair<int, std::string>> serverNames = {{102, "RIGHTROW"},
                                                                  {130, "AMBIENTE"},
                                                                  {184, "PvpSITUATIONS"},
                                                                  {192, "UPDATELOOTBAGS"},
                                                                  {222, "AUTOMAPFLAG_DAILYREWARDCOLLECTIONSTATE"},
                                                                  {237, "SHOWRESULTDIALOG"}};
    for (const auto& [value, name] : serverNames)
    {
        EXPECT_EQ(pb::EGameserverMessageType_Name(static_cast<pb::EGameserverMessageType>(value)),
                  "GAMESERVER_MESSAGE_TYPE_" + name);
    }
    const std::vector<std::pair<int, std::string>> clientNames = {{10, "LOGIN"},
                                                                  {28, "CONNECTION_PINGBACK"},
                                                                  {120, "MOVEOBJECT"},
                                                                  {134, "CONFIGURE_SHOW_OFF_SOCKET"},
                                                                  {148, "DEPOTSEARCHTYPET"},
                                                                  {202, "SETTRACEROPTIONS"},
                                                                  {219, "CYLOPEDIAMAPACTION"},
                                                                  {254, "GETTRANSACTIONHISTORY"}};
    for (const auto& [value, name] : clientNames)
    {
        EXPECT_EQ(pb::GAMECLIENT_MESSAGE_TYPE_Name(static_cast<pb::GAMECLIENT_MESSAGE_TYPE>(value)),
                  "GAMECLIENT_MESSAGE_TYPE_" + name);
    }
}

} // namespace
