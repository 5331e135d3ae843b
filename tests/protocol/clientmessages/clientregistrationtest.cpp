// Which client payload each opcode carries, how envelopes are built for sending, and which payloads
// are Qt meta types.
#include "protocol/wirebytes.h"

#include "protocol/gameclientpayloadtraits.h"
#include "protocol/opcodetable.h"
#include "protocol/protocolmetatypes.h"

#include <gtest/gtest.h>

#include <QMetaType>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace pb = norva::protobuf::protocol;
using norva::test::TWireBytes;

namespace
{

// The opcodes that the client sends, as the protocol lists them; 0 is a message type without
// payload.
std::set<int> sentClientOpcodes()
{
    const std::vector<std::pair<int, int>> ranges = {
        {10, 11},   {15, 15},   {20, 20},   {28, 30},   {40, 45},   {100, 109}, {111, 115}, {118, 158},
        {160, 173}, {177, 177}, {186, 186}, {190, 192}, {195, 196}, {198, 233}, {235, 254},
    };
    std::set<int> opcodes;
    for (const auto& [first, last] : ranges)
    {
        for (int opcode = first; opcode <= last; ++opcode)
        {
            opcodes.insert(opcode);
        }
    }
    return opcodes;
}

// The client payloads that are not Qt meta types: they are handed over by direct calls only.
const std::set<int> kPayloadsWithoutMetaType = {28, 134, 139, 186, 191, 192, 196, 205, 206, 300};

// The declared payloads that the message queue leaves to the meta-object code of its send slots.
const std::set<std::string> kRegisteredBySendSlot = {
    "CharacterTradeConfigurationAction",
    "OpenDepotSearch",
    "CloseDepotSearch",
    "ClaimTournamentReward",
    "BuddyGroup",
    "MarkGameNewsAsRead",
    "StoreEvent",
    "PreyAction",
    "RequestResourceBalance",
};

struct TClientRow
{
    int opcode;
    int messageType;
    std::string name;
    bool declaredMetaType;
    // Parses the bytes into an envelope and tells whether this row's payload came out of it.
    bool (*parsesIntoPayload)(const std::string&);
    // Puts a default payload of this row into an envelope the way the send side does.
    pb::GameclientMessage (*envelopeForSending)();
    // The meta-type id, asked for (and so registered) now; null for undeclared payloads. Plain
    // functions, not std::function, keep each row's code small.
    int (*metaTypeId)();
};

template <typename TPayload>
auto metaTypeIdOf(std::true_type) -> int (*)()
{
    return [] { return qMetaTypeId<TPayload>(); };
}

template <typename TPayload>
auto metaTypeIdOf(std::false_type) -> int (*)()
{
    return nullptr;
}

#define NORVA_IS_META_TYPE_META_TYPE std::true_type
#define NORVA_IS_META_TYPE_NO_META_TYPE std::false_type

// The row of one payload class. A function per row keeps clientRows() a list of calls, which
// compiles far faster than the rows expanded inline.
template <typename TPayload, typename TIsMetaType>
TClientRow clientRow(int opcodeNumber, int messageType, const char* name)
{
    return TClientRow{opcodeNumber, messageType, name, TIsMetaType::value,
                      [](const std::string& bytes)
                      {
                          pb::GameclientMessage envelope;
                          return envelope.ParsePartialFromString(bytes) && envelope.HasExtension(TPayload::extension) &&
                                 envelope.unknown_fields().empty();
                      },
                      []
                      {
                          pb::GameclientMessage envelope;
                          norva::protocol::setGameclientPayload(envelope, TPayload());
                          return envelope;
                      },
                      metaTypeIdOf<TPayload>(TIsMetaType())};
}

std::vector<TClientRow> clientRows()
{
    std::vector<TClientRow> rows;
#define NORVA_CLIENT_ROW(opcodeNumber, type, Name, metaType)                                                           \
    rows.push_back(clientRow<NORVA_GAMECLIENT_PAYLOAD(Name), NORVA_IS_META_TYPE_##metaType>(opcodeNumber, pb::type, #Name));
    NORVA_GAMECLIENT_MESSAGES(NORVA_CLIENT_ROW)
#undef NORVA_CLIENT_ROW
    return rows;
}

TEST(ClientOpcodes, everySentOpcodeAndOnly300BesideThemHasARegisteredPayload)
{
    std::set<int> expected = sentClientOpcodes();
    ASSERT_EQ(expected.size(), 146u);
    expected.insert(300);

    const auto rows = clientRows();
    std::set<int> tableOpcodes;
    for (const auto& row : rows)
    {
        EXPECT_TRUE(tableOpcodes.insert(row.opcode).second) << "opcode listed twice: " << row.opcode;
    }
    EXPECT_EQ(tableOpcodes, expected);

    // Whatever the table says, the parser decides: a registered number becomes a payload, any other
    // number stays among the envelope's unknown bytes.
    std::vector<int> numbers;
    for (int opcode = 2; opcode <= 255; ++opcode)
    {
        numbers.push_back(opcode);
    }
    numbers.push_back(300);
    for (int opcode : numbers)
    {
        SCOPED_TRACE(opcode);
        const std::string bytes = TWireBytes().delimited(opcode, "");
        pb::GameclientMessage envelope;
        ASSERT_TRUE(envelope.ParsePartialFromString(bytes));
        const bool registered = envelope.unknown_fields().empty();
        EXPECT_EQ(registered, expected.count(opcode) == 1);
        EXPECT_EQ(envelope.SerializePartialAsString(), bytes);
    }

    // The message types are the sent opcodes and 0.
    for (int value = -1; value <= 1000; ++value)
    {
        const bool valid = value == 0 || (value != 300 && expected.count(value) == 1);
        EXPECT_EQ(pb::GAMECLIENT_MESSAGE_TYPE_IsValid(value), valid) << value;
    }
}

TEST(ClientOpcodes, eachOpcodeParsesIntoThePayloadOfItsRowAndTheSendSideMatchesTypeAndNumber)
{
    for (const auto& row : clientRows())
    {
        SCOPED_TRACE(row.name);
        const std::string payloadBytes = TWireBytes().varint(1000, 7); // unknown to every payload
        EXPECT_TRUE(row.parsesIntoPayload(TWireBytes().delimited(row.opcode, payloadBytes)));

        const pb::GameclientMessage envelope = row.envelopeForSending();
        EXPECT_EQ(static_cast<int>(envelope.message_type()), row.messageType);
        EXPECT_TRUE(envelope.IsInitialized());
        // An envelope built for sending holds exactly its message type and the payload under the
        // same number.
        const std::string expected =
            TWireBytes().varint(1, static_cast<std::uint64_t>(row.messageType)).delimited(row.opcode, "");
        EXPECT_EQ(envelope.SerializeAsString(), expected);
        if (row.opcode != 300)
        {
            EXPECT_EQ(row.messageType, row.opcode);
        }
    }
}

TEST(ClientOpcodes, aTalkEnvelopeIsWrittenAsTypeThenPayload)
{
    pb::GameclientMessageTalk talk;
    talk.set_mode(pb::CHATMESSAGE_MODE_SAY);
    talk.set_text("hi");
    pb::GameclientMessage envelope;
    norva::protocol::setGameclientPayload(envelope, talk);

    // Field 1 = 150, then extension 150 (tag 0xB2 0x09) holding mode 1 and text "hi".
    const std::string expected("\x08\x96\x01\xB2\x09\x06\x08\x01\x22\x02hi", 12);
    EXPECT_EQ(envelope.SerializeAsString(), expected);

    pb::GameclientMessage parsed;
    ASSERT_TRUE(parsed.ParseFromString(expected));
    EXPECT_EQ(parsed.message_type(), pb::GAMECLIENT_MESSAGE_TYPE_TALK);
    const auto& parsedTalk = parsed.GetExtension(pb::GameclientMessageTalk::extension);
    EXPECT_EQ(parsedTalk.mode(), pb::CHATMESSAGE_MODE_SAY);
    EXPECT_EQ(parsedTalk.text(), "hi");
    EXPECT_FALSE(parsedTalk.has_channel_id());
    EXPECT_FALSE(parsedTalk.has_recipient());

    // Clearing leaves neither payload nor message type.
    parsed.Clear();
    EXPECT_FALSE(parsed.HasExtension(pb::GameclientMessageTalk::extension));
    EXPECT_FALSE(parsed.has_message_type());
}

TEST(ClientOpcodes, aLoginEnvelopeCarriesItsEncryptedBlock)
{
    pb::GameclientMessageLogin login;
    login.set_client_type(pb::CLIENT_TYPE_QT_CLIENT_LINUX);
    login.set_protocol_version(1285);
    login.set_client_version(1285);
    login.set_client_version_text("12.85.11525");
    login.set_content_version(4321);
    login.set_connection_type(pb::CONNECTION_TYPE_UNPROTECTED);
    auto* block = login.mutable_encrypted_block();
    block->set_character_name("Tester");
    block->set_session_key("key");
    block->set_challenge_first_value(0xFFFFFFFFu);
    block->set_challenge_second_value(255);
    block->set_xtea_key(std::string("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F", 16));

    pb::GameclientMessage envelope;
    norva::protocol::setGameclientPayload(envelope, login);
    const std::string blockBytes = TWireBytes()
                                       .delimited(1, "Tester")
                                       .delimited(2, "key")
                                       .varint(3, 0xFFFFFFFFu)
                                       .varint(4, 255)
                                       .delimited(5, block->xtea_key());
    const std::string loginBytes = TWireBytes()
                                       .varint(1, 7)
                                       .varint(2, 1285)
                                       .varint(3, 1285)
                                       .delimited(4, "12.85.11525")
                                       .varint(5, 4321)
                                       .varint(6, 1)
                                       .delimited(7, blockBytes);
    EXPECT_EQ(envelope.SerializeAsString(), TWireBytes().varint(1, 10).delimited(10, loginBytes).str());

    // The secondary login carries its own block and nothing of the first.
    pb::GameclientMessageSecondaryLogin secondary;
    secondary.set_connection_type(pb::CONNECTION_TYPE_PROTECTED);
    secondary.mutable_encrypted_block()->set_session_key_hash(std::string(40, 'A'));
    secondary.mutable_encrypted_block()->set_ready_for_secondary_connection_text("ready");
    pb::GameclientMessage secondaryEnvelope;
    norva::protocol::setGameclientPayload(secondaryEnvelope, secondary);
    EXPECT_EQ(secondaryEnvelope.SerializeAsString(),
              TWireBytes()
                  .varint(1, 11)
                  .delimited(11, TWireBytes().varint(1, 0).delimited(
                                     2, TWireBytes().delimited(1, std::string(40, 'A')).delimited(2, "ready")))
                  .str());
    EXPECT_EQ(pb::LoginRSAEncryptedBlock().GetTypeName(), "norva.protobuf.protocol.LoginRSAEncryptedBlock");
    EXPECT_EQ(pb::SecondaryLoginRSAEncryptedBlock().GetTypeName(),
              "norva.protobuf.protocol.SecondaryLoginRSAEncryptedBlock");
}

QByteArray qualifiedName(const std::string& name)
{
    return QByteArray("norva::protobuf::protocol::GameclientMessage") + name.c_str();
}

TEST(ClientMetaTypes, theQueueRegistersAllDeclaredPayloadsButThoseOfItsSendSlots)
{
    norva::protocol::registerProtocolMetaTypes();

    int declared = 0;
    int registeredByQueue = 0;
    for (const auto& row : clientRows())
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.declaredMetaType, kPayloadsWithoutMetaType.count(row.opcode) == 0);
        EXPECT_EQ(static_cast<bool>(row.metaTypeId), row.declaredMetaType);
        const bool bySendSlot = kRegisteredBySendSlot.count(row.name) == 1;
        EXPECT_TRUE(!bySendSlot || row.declaredMetaType);
        const bool known = QMetaType::type(qualifiedName(row.name)) != QMetaType::UnknownType;
        EXPECT_EQ(known, row.declaredMetaType && !bySendSlot);
        declared += row.declaredMetaType ? 1 : 0;
        registeredByQueue += known ? 1 : 0;
    }
    EXPECT_EQ(declared, 137);
    EXPECT_EQ(registeredByQueue, 128);
    EXPECT_NE(QMetaType::type("norva::protobuf::protocol::GameclientMessage"), QMetaType::UnknownType);
    // The login blocks travel only inside their messages.
    EXPECT_EQ(QMetaType::type("norva::protobuf::protocol::LoginRSAEncryptedBlock"), QMetaType::UnknownType);
}

TEST(ClientMetaTypes, aPayloadOfASendSlotBecomesKnownWhenItsTypeIsFirstAskedFor)
{
    norva::protocol::registerProtocolMetaTypes();
    EXPECT_EQ(QMetaType::type("norva::protobuf::protocol::GameclientMessageStoreEvent"), QMetaType::UnknownType);
    const int id = qMetaTypeId<pb::GameclientMessageStoreEvent>();
    EXPECT_EQ(QMetaType::type("norva::protobuf::protocol::GameclientMessageStoreEvent"), id);
}

TEST(ClientMetaTypes, everyDeclaredPayloadIsCopiedByQtUnderItsQualifiedName)
{
    for (const auto& row : clientRows())
    {
        SCOPED_TRACE(row.name);
        if (!row.metaTypeId)
        {
            EXPECT_EQ(QMetaType::type(qualifiedName(row.name)), QMetaType::UnknownType);
            continue;
        }
        const int id = row.metaTypeId();
        EXPECT_EQ(row.metaTypeId(), id);
        EXPECT_EQ(QByteArray(QMetaType::typeName(id)), qualifiedName(row.name));
        // Needs construction and destruction, declared, and not movable: Qt copies these.
        EXPECT_EQ(static_cast<int>(QMetaType::typeFlags(id)), 259);
        EXPECT_EQ(QMetaType::metaObjectForType(id), nullptr);
    }
}

TEST(ClientMetaTypes, metaTypeConstructionMakesDeepCopiesWithUnknownBytes)
{
    pb::GameclientMessageMoveObject source;
    source.mutable_source_position()->mutable_container_position()->set_container_id(3);
    source.mutable_object_identifier()->set_type_id(3031);
    source.set_count(100);
    ASSERT_TRUE(source.MergeFromString(TWireBytes().varint(1000, 5)));

    const int id = qMetaTypeId<pb::GameclientMessageMoveObject>();
    EXPECT_EQ(QMetaType::sizeOf(id), static_cast<int>(sizeof(pb::GameclientMessageMoveObject)));
    void* copy = QMetaType::create(id, &source);
    auto* typedCopy = static_cast<pb::GameclientMessageMoveObject*>(copy);
    EXPECT_EQ(typedCopy->SerializeAsString(), source.SerializeAsString());
    typedCopy->mutable_source_position()->mutable_container_position()->set_container_id(4);
    EXPECT_EQ(source.source_position().container_position().container_id(), 3u);
    QMetaType::destroy(id, copy);

    void* fresh = QMetaType::create(id);
    EXPECT_EQ(static_cast<pb::GameclientMessageMoveObject*>(fresh)->SerializeAsString(), "");
    QMetaType::destroy(id, fresh);
}

} // namespace
