// The translator's dispatch and the processor's packet marking.
#include "clientwriterfixture.h"

#include "network/unencryptedrawmessagestream.h"
#include "protocol/opcodetable.h"

#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_combat.pb.h"
#include "protobuf/protocol/gameclient_container.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_friends.pb.h"
#include "protobuf/protocol/gameclient_improvement.pb.h"
#include "protobuf/protocol/gameclient_loot.pb.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_questanddialog.pb.h"
#include "protobuf/protocol/gameclient_ranking.pb.h"
#include "protobuf/protocol/gameclient_report.pb.h"
#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameclient_stashandteam.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"
#include "protobuf/protocol/gameclient_trade.pb.h"
#include "protobuf/protocol/gameclient_vip.pb.h"
#include "protobuf/protocol/gameclientmessage.pb.h"

#include <functional>

namespace norva::test
{
namespace
{

using namespace norva::protobuf::protocol;
using network::TGameserverNetworkPacket;

const char* const NoWriterWarning =
    "TProtobufClientMessageTranslator: received GameClientMessage with no or unexpected "
    "extension. Did you forget to implement a translator?";

// Writes an envelope with a default payload of one row through Write: the opcode comes first, and
// only the payloads the client never sends (disbanding a party, the unknown message) warn and stay
// the opcode alone. A function per row keeps the test a list of calls, which compiles far faster
// than the checks expanded inline.
void checkDispatchedEnvelope(const std::function<QByteArray(const GameclientMessage&)>& Write,
                             const GameclientMessage& envelope, int opcode, int messageType, const char* name)
{
    TLogCapture log;
    const QByteArray bytes = Write(envelope);
    ASSERT_FALSE(bytes.isEmpty()) << name;
    EXPECT_EQ(static_cast<quint8>(bytes.at(0)), messageType & 0xFF) << name;
    const bool unsent = opcode == 169 || opcode == 300;
    EXPECT_EQ(log.warnings(), unsent ? QStringList{NoWriterWarning} : QStringList()) << name;
    if (unsent)
    {
        EXPECT_EQ(bytes.size(), 1) << name;
    }
}

template <typename TPayload>
void checkDispatchedRow(const std::function<QByteArray(const GameclientMessage&)>& Write, int opcode,
                        int messageType, const char* name)
{
    GameclientMessage envelope;
    norva::protocol::setGameclientPayload(envelope, TPayload());
    checkDispatchedEnvelope(Write, envelope, opcode, messageType, name);
}

TEST_F(ClientWriterTest, EveryRegisteredPayloadStartsWithItsOpcodeAndOnlyUnsentOnesWarn)
{
    const auto write = [this](const GameclientMessage& Envelope) { return process(Envelope).payload; };
    int rows = 0;
#define NORVA_CHECK_ROW(opcode, messageType, Name, metaType)                                                           \
    ++rows;                                                                                                            \
    checkDispatchedRow<NORVA_GAMECLIENT_PAYLOAD(Name)>(write, opcode, static_cast<int>(messageType), #Name);           \
    if (HasFatalFailure())                                                                                             \
    {                                                                                                                  \
        return;                                                                                                        \
    }
    NORVA_GAMECLIENT_MESSAGES(NORVA_CHECK_ROW)
#undef NORVA_CHECK_ROW
    EXPECT_GT(rows, 140);
}

TEST_F(ClientWriterTest, FieldlessMessagesAreTheOpcodeAlone)
{
    EXPECT_EQ(hexOf(bytesOf(GameclientMessageQuitGame())), "14");
    EXPECT_EQ(hexOf(bytesOf(GameclientMessageRequestStoreCategories())), "fa");
    // The tournament information request has a field, but nothing of it goes on the wire.
    GameclientMessageTournamentInformation information;
    information.set_requested_data(TOURNAMENT_INFORMATION_DATA_EVERYTHING);
    EXPECT_EQ(hexOf(bytesOf(information)), "c4");
    GameclientMessageConnectionPingBack pingBack;
    pingBack.set_connection_type(static_cast<MessageConnectionType>(1));
    EXPECT_EQ(hexOf(bytesOf(pingBack)), "1c");
}

TEST_F(ClientWriterTest, EnvelopeWithoutPayloadSendsItsOpcodeAndWarns)
{
    TLogCapture log;
    GameclientMessage envelope;
    envelope.set_message_type(GAMECLIENT_MESSAGE_TYPE_LOOK);
    const TGameserverNetworkPacket packet = process(envelope);
    EXPECT_EQ(hexOf(packet.payload), "8c");
    EXPECT_EQ(log.warnings(), QStringList{NoWriterWarning});

    // A cleared extension counts as absent.
    GameclientMessage cleared;
    cleared.set_message_type(GAMECLIENT_MESSAGE_TYPE_LOOK);
    cleared.MutableExtension(GameclientMessageLook::extension);
    cleared.ClearExtension(GameclientMessageLook::extension);
    EXPECT_EQ(hexOf(process(cleared).payload), "8c");
    EXPECT_EQ(log.warnings().size(), 2);
}

TEST_F(ClientWriterTest, OpcodeComesFromTheMessageTypeAndLayoutFromThePayload)
{
    GameclientMessage envelope;
    envelope.set_message_type(GAMECLIENT_MESSAGE_TYPE_MOVEOBJECT);
    GameclientMessageLook* look = envelope.MutableExtension(GameclientMessageLook::extension);
    look->mutable_object_position()->mutable_worldmap_position()->mutable_coordinate()->set_x(1);
    look->mutable_object_identifier()->set_type_id(2);
    EXPECT_EQ(hexOf(process(envelope).payload), "78 01 00 00 00 00 02 00 00");
}

TEST_F(ClientWriterTest, PacketKindAndConnectionSelector)
{
    struct TCase
    {
        const char* name;
        GameclientMessage envelope;
        int32_t encryption;
        int32_t selector;
    };
    std::vector<TCase> cases;
    {
        GameclientMessage envelope;
        protocol::setGameclientPayload(envelope, GameclientMessageLogin());
        cases.push_back({"login", envelope, TGameserverNetworkPacket::EncryptionLogin, 0});
    }
    {
        GameclientMessage envelope;
        protocol::setGameclientPayload(envelope, GameclientMessageSecondaryLogin());
        cases.push_back({"secondary login", envelope, TGameserverNetworkPacket::EncryptionLogin, 0});
    }
    for (const auto& [connectionType, selector] : std::vector<std::pair<int, int32_t>>{{0, 2}, {1, 1}, {7, 0}})
    {
        GameclientMessage envelope;
        GameclientMessageConnectionPingBack pingBack;
        pingBack.set_connection_type(static_cast<MessageConnectionType>(connectionType));
        protocol::setGameclientPayload(envelope, pingBack);
        cases.push_back({"ping answer", envelope, TGameserverNetworkPacket::EncryptionEncrypted, selector});
    }
    {
        GameclientMessage envelope;
        protocol::setGameclientPayload(envelope, GameclientMessageQuitGame());
        cases.push_back({"quit", envelope, TGameserverNetworkPacket::EncryptionEncrypted, 3});
    }
    {
        GameclientMessage envelope;
        protocol::setGameclientPayload(envelope, GameclientMessageTalk());
        cases.push_back({"talk", envelope, TGameserverNetworkPacket::EncryptionEncrypted, 3});
    }
    for (const TCase& testCase : cases)
    {
        const TGameserverNetworkPacket packet = process(testCase.envelope);
        EXPECT_EQ(packet.direction, TGameserverNetworkPacket::DirectionSent) << testCase.name;
        EXPECT_EQ(packet.encryptionState, testCase.encryption) << testCase.name;
        EXPECT_EQ(packet.targetConnections, testCase.selector) << testCase.name;
        EXPECT_EQ(packet.sequenceNumber, 0u) << testCase.name;
        EXPECT_EQ(packet.compression, 0) << testCase.name;
    }
}

TEST_F(ClientWriterTest, ConsecutiveMessagesDoNotShareBytes)
{
    GameclientMessageAttack attack;
    attack.set_creature_id(1);
    EXPECT_EQ(hexOf(bytesOf(attack)), "a1 01 00 00 00 00 00 00 00");
    EXPECT_EQ(hexOf(bytesOf(GameclientMessageQuitGame())), "14");
    EXPECT_EQ(m_pStream->size(), 0);
}

TEST_F(ClientWriterTest, TextsAreLatin1BehindTheirUtf16Length)
{
    GameclientMessagePrivateChannel channel;
    channel.set_character_name("abc");
    EXPECT_EQ(hexOf(bytesOf(channel)), "9a 03 00 61 62 63");
    // One character outside Latin-1 is one question mark; a Latin-1 letter keeps its byte.
    channel.set_character_name("a\xE2\x82\xAC\xC3\xA9");
    EXPECT_EQ(hexOf(bytesOf(channel)), "9a 03 00 61 3f e9");
}

TEST_F(ClientWriterTest, RefusedMessageLeavesNothingForTheNext)
{
    TLogCapture log;
    GameclientMessageGoPath path;
    for (int step = 0; step < 256; ++step)
    {
        path.add_steps(STEP_DIRECTION_EAST);
    }
    EXPECT_THROW(bytesOf(path), std::length_error);
    EXPECT_EQ(m_pStream->size(), 0);
    ASSERT_FALSE(log.all().isEmpty());
    EXPECT_TRUE(log.all().last().contains("refused client message of type 100")) << log.all().last().toStdString();

    GameclientMessageEditText text;
    text.set_text(std::string(65536, 'x'));
    EXPECT_THROW(bytesOf(text), std::length_error);
    EXPECT_EQ(hexOf(bytesOf(GameclientMessageQuitGame())), "14");
}

} // namespace
} // namespace norva::test
