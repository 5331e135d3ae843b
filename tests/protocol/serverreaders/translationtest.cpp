// Opcode classes, the processor's stamping, refusal and delivery, and reads cut off by the end of
// the data.
#include "protocol/gameserverpayloadtraits.h"
#include "protocol/gameserverreadertable.h"
#include "protocol/opcodetable.h"
#include "protocol/protocolmessagequeue.h"
#include "protocol/protocolservermessageprocessor.h"
#include "protocol/unknowngameserverexception.h"

#include "serverreaderharness.h"

#include "protobuf/protocol/gameserver_session.pb.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryFile>

#include <set>

namespace pb = norva::protobuf::protocol;
using namespace norva::test;

namespace
{

// Collects what a processor delivers instead of emitting it.
class TRecordingSink : public norva::protocol::TProtocolMessageQueue
{
public:
    TRecordingSink()
        : norva::protocol::TProtocolMessageQueue(nullptr)
    {
    }

    void enqueueGameserverMessage(std::shared_ptr<norva::protobuf::protocol::GameserverMessage> pMessage,
                                  int PayloadExtension) override
    {
        serverMessages.push_back(std::move(pMessage));
        payloadExtensions.push_back(PayloadExtension);
    }
    void enqueueGameclientMessage(std::shared_ptr<norva::protobuf::protocol::GameclientMessage> pMessage) override
    {
        clientMessages.push_back(std::move(pMessage));
    }

    std::vector<std::shared_ptr<norva::protobuf::protocol::GameserverMessage>> serverMessages;
    std::vector<int> payloadExtensions;
    std::vector<std::shared_ptr<norva::protobuf::protocol::GameclientMessage>> clientMessages;
};

std::set<int> registeredOpcodes()
{
    std::set<int> opcodes;
#define NORVA_TEST_COLLECT(opcode, type, Name, metaType)                                                               \
    if ((opcode) < 256)                                                                                                \
    {                                                                                                                  \
        opcodes.insert(opcode);                                                                                        \
    }
    NORVA_GAMESERVER_MESSAGES(NORVA_TEST_COLLECT)
#undef NORVA_TEST_COLLECT
    return opcodes;
}

std::string unknownEnvelope(int MessageType, int Opcode)
{
    pb::GameserverMessage envelope;
    envelope.set_message_type(static_cast<pb::EGameserverMessageType>(MessageType));
    envelope.MutableExtension(pb::GameserverMessageUnknown::extension)->set_opcode(Opcode);
    return envelope.SerializePartialAsString();
}

TEST(ServerMessageTranslation, everyOpcodeFallsIntoItsClass)
{
    // 99 has no payload type either, although it is the value of a creature marker.
    std::set<int> expectedUnknown = {0, 99, 115, 133, 189, 194, 230, 255};
    for (const auto& [first, last] :
         std::vector<std::pair<int, int>>{{5, 9}, {12, 14}, {16, 19}, {26, 28}, {32, 39}, {46, 98}})
    {
        for (int opcode = first; opcode <= last; ++opcode)
        {
            expectedUnknown.insert(opcode);
        }
    }
    const std::set<int> registered = registeredOpcodes();
    for (int opcode = 0; opcode < 256; ++opcode)
    {
        SCOPED_TRACE(opcode);
        const bool keyFrame = opcode == 1 || opcode == 2;
        const bool unknown = expectedUnknown.count(opcode) != 0;
        ASSERT_EQ(registered.count(opcode) != 0, !keyFrame && !unknown) << "opcode table and opcode classes disagree";
        if (registered.count(opcode) != 0)
        {
            continue;
        }
        // Unknown and key-frame opcodes read nothing after the opcode: the next byte stays.
        TServerReaderHarness harness(QByteArray(1, static_cast<char>(opcode)) + QByteArray(1, '\x1D'));
        EXPECT_EQ(harness.next()->SerializePartialAsString(), unknownEnvelope(keyFrame ? opcode : 0, opcode));
        EXPECT_EQ(harness.position(), 1);
    }
}

TEST(ServerMessageTranslation, emptyPayloadsAreTheOpcodeAlone)
{
    std::vector<int> emptyOpcodes;
#define NORVA_TEST_EMPTY(Name)                                                                                         \
    emptyOpcodes.push_back(norva::protocol::TGameserverPayloadTraits<NORVA_GAMESERVER_PAYLOAD(Name)>::opcode);
    NORVA_GAMESERVER_EMPTY_PAYLOADS(NORVA_TEST_EMPTY)
#undef NORVA_TEST_EMPTY
    EXPECT_EQ(emptyOpcodes, (std::vector<int>{10, 15, 29, 30, 124, 127, 137, 154, 188, 201, 227, 236, 247}));
    TServerReaderHarness harness(hexBytes("0A 1D"));
    pb::GameserverMessage expected;
    expected.set_message_type(pb::GAMESERVER_MESSAGE_TYPE_PENDINGSTATEENTERED);
    expected.MutableExtension(pb::GameserverMessagePendingStateEntered::extension);
    EXPECT_EQ(harness.next()->SerializePartialAsString(), expected.SerializePartialAsString());
    EXPECT_EQ(harness.position(), 1);
}

// The numbers of the top-level fields in an envelope's wire form.
std::set<int> envelopeFieldNumbers(const pb::GameserverMessage& Envelope)
{
    using google::protobuf::internal::WireFormatLite;
    const std::string bytes = Envelope.SerializePartialAsString();
    google::protobuf::io::CodedInputStream input(reinterpret_cast<const uint8_t*>(bytes.data()),
                                                 static_cast<int>(bytes.size()));
    std::set<int> numbers;
    while (const uint32_t tag = input.ReadTag())
    {
        numbers.insert(WireFormatLite::GetTagFieldNumber(tag));
        EXPECT_TRUE(WireFormatLite::SkipField(&input, tag));
    }
    return numbers;
}

TEST(ServerMessageTranslation, theReadPayloadExtensionIsTheEnvelopesOnlyPayload)
{
    // Every opcode over zero bytes: what reads gives the message type and the named payload alone.
    int readerPayloads = 0;
    for (int opcode = 0; opcode < 256; ++opcode)
    {
        SCOPED_TRACE(opcode);
        TServerReaderHarness harness(QByteArray(1, static_cast<char>(opcode)) + QByteArray(4096, '\0'));
        norva::protocol::TProtobufServerMessageTranslator::TReadServerMessage read;
        try
        {
            read = harness.translator().readServerMessageWithPayloadExtension();
        }
        catch (const std::exception&)
        {
            continue;
        }
        ASSERT_TRUE(read.pEnvelope);
        const std::set<int> expected = {pb::GameserverMessage::kMessageTypeFieldNumber, read.payloadExtension};
        EXPECT_EQ(envelopeFieldNumbers(*read.pEnvelope), expected);
        if (harness.position() > 1)
        {
            ++readerPayloads;
        }
    }
    // Zeros are a valid body for many payloads with fields, not only for the empty ones.
    EXPECT_GT(readerPayloads, 20);
}

TEST(ServerMessageTranslation, aFileReadsLikeABufferAndStopsWhereAReadFails)
{
    // A ping, a login error "M\xFC" in Latin-1, a ping back, and a login challenge cut short.
    const QByteArray bytes = hexBytes("1D 14 02 00 4D FC 1E 1F 01 02");
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    auto buffer = std::make_shared<QBuffer>();
    buffer->setData(bytes);
    auto onDisk = std::make_shared<QFile>(file.fileName());
    for (const std::shared_ptr<QIODevice>& device : std::vector<std::shared_ptr<QIODevice>>{buffer, onDisk})
    {
        SCOPED_TRACE(device->metaObject()->className());
        ASSERT_TRUE(device->open(QIODevice::ReadOnly));
        auto reader = std::make_shared<norva::shared::TIODeviceReader>(QDataStream::LittleEndian, device);
        norva::protocol::TProtobufServerMessageTranslator translator(
            fixtureSpecialAppearances(), std::make_shared<norva::protocol::TProtocolReader>(reader));
        EXPECT_EQ(translator.readServerMessage()->message_type(), pb::GAMESERVER_MESSAGE_TYPE_PING);
        EXPECT_EQ(reader->pos(), 1);
        EXPECT_EQ(translator.readServerMessage()->GetExtension(pb::GameserverMessageLoginError::extension).text(),
                  "M\xC3\xBC");
        EXPECT_EQ(translator.readServerMessage()->message_type(), pb::GAMESERVER_MESSAGE_TYPE_PINGBACK);
        EXPECT_EQ(reader->pos(), 7);
        try
        {
            translator.readServerMessage();
            ADD_FAILURE() << "no error";
        }
        catch (const std::runtime_error& Error)
        {
            EXPECT_STREQ(Error.what(), "not enough bytes (4) available at position 8");
        }
        // The opcode was taken; the cut field was not.
        EXPECT_EQ(reader->pos(), 8);
        EXPECT_EQ(reader->bytesAvailable(), 2);
    }
}

struct TProcessorFixture
{
    explicit TProcessorFixture(const char* Hex, bool Refuse)
        : harness(hexBytes(Hex))
        , pSink(std::make_shared<TRecordingSink>())
        , processor(harness.sharedTranslator(), pSink, Refuse)
    {
    }

    TServerReaderHarness harness;
    std::shared_ptr<TRecordingSink> pSink;
    norva::protocol::TProtocolServerMessageProcessor processor;
};

TEST(ServerMessageProcessor, stampsEveryMessageOfAPacket)
{
    TProcessorFixture fixture("1D 1D 1E", true);
    shared::TMilliseconds timestamp = 123456789012;
    while (!fixture.harness.atEnd())
    {
        fixture.processor.processServerMessage(timestamp, 77, norva::network::ConnectionTypeUnprotected);
    }
    ASSERT_EQ(fixture.pSink->serverMessages.size(), 3u);
    EXPECT_EQ(fixture.pSink->payloadExtensions, (std::vector<int>{29, 29, 30}));
    const int types[] = {29, 29, 30};
    for (size_t index = 0; index < 3; ++index)
    {
        const pb::GameserverMessage& envelope = *fixture.pSink->serverMessages[index];
        EXPECT_EQ(envelope.message_type(), types[index]);
        EXPECT_EQ(envelope.meta_data().timestamp(), 123456789012);
        EXPECT_EQ(envelope.meta_data().packet_sequence_number(), 77u);
        EXPECT_EQ(envelope.meta_data().connection_type(), pb::CONNECTION_TYPE_UNPROTECTED);
    }
}

TEST(ServerMessageProcessor, refusesUnknownAndKeyFrameOpcodesLive)
{
    for (int opcode : {0, 1, 99, 255})
    {
        SCOPED_TRACE(opcode);
        TProcessorFixture live(QByteArray(1, static_cast<char>(opcode)).toHex().constData(), true);
        shared::TMilliseconds timestamp = 1;
        try
        {
            live.processor.processServerMessage(timestamp, 1, norva::network::ConnectionTypeProtected);
            FAIL() << "not refused";
        }
        catch (const norva::protocol::TUnknownGameserverException& error)
        {
            EXPECT_EQ(std::string(error.what()), "Unknown Gameserver Message: " + std::to_string(opcode));
            EXPECT_EQ(error.getOpcode(), opcode);
            const norva::protocol::TUnknownGameserverException copy = error;
            EXPECT_STREQ(copy.what(), error.what());
        }
        EXPECT_TRUE(live.pSink->serverMessages.empty());
    }
}

TEST(ServerMessageProcessor, passesUnknownOpcodesInReplaysAndReadsOnAfterThem)
{
    TProcessorFixture replay("63 1D", false);
    shared::TMilliseconds timestamp = 5;
    replay.processor.processServerMessage(timestamp, 0, norva::network::ConnectionTypeUnprotected);
    replay.processor.processServerMessage(timestamp, 0, norva::network::ConnectionTypeUnprotected);
    ASSERT_EQ(replay.pSink->serverMessages.size(), 2u);
    EXPECT_EQ(replay.pSink->serverMessages[0]->message_type(), pb::GAMESERVER_MESSAGE_TYPE_UNKNOWN);
    EXPECT_EQ(replay.pSink->serverMessages[0]->GetExtension(pb::GameserverMessageUnknown::extension).opcode(), 99u);
    EXPECT_EQ(replay.pSink->serverMessages[1]->message_type(), pb::GAMESERVER_MESSAGE_TYPE_PING);
    EXPECT_EQ(replay.pSink->payloadExtensions, (std::vector<int>{pb::GameserverMessageUnknown::extension.number(),
                                                                 pb::GameserverMessagePing::extension.number()}));
}

TEST(ServerMessageProcessor, aCutMessageFailsAfterTheEarlierOnesWereDelivered)
{
    // A ping, then a login challenge whose uint32 has only two of its bytes.
    TProcessorFixture fixture("1D 1F 01 02", true);
    shared::TMilliseconds timestamp = 1;
    fixture.processor.processServerMessage(timestamp, 1, norva::network::ConnectionTypeProtected);
    try
    {
        fixture.processor.processServerMessage(timestamp, 1, norva::network::ConnectionTypeProtected);
        FAIL() << "no error";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "not enough bytes (4) available at position 2");
    }
    ASSERT_EQ(fixture.pSink->serverMessages.size(), 1u);
    EXPECT_EQ(fixture.pSink->serverMessages[0]->message_type(), pb::GAMESERVER_MESSAGE_TYPE_PING);
    expectReadFails("", "not enough bytes (1) available at position 0");
}

TEST(ServerMessageProcessor, anUnknownConnectionTypeDeliversNothing)
{
    TProcessorFixture fixture("1D", true);
    shared::TMilliseconds timestamp = 1;
    try
    {
        fixture.processor.processServerMessage(timestamp, 1, static_cast<norva::network::EConnectionType>(2));
        FAIL() << "no error";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "unhandled enum value");
    }
    EXPECT_TRUE(fixture.pSink->serverMessages.empty());
    EXPECT_TRUE(fixture.harness.atEnd()) << "the message is read before the connection type is converted";
}

TEST(ServerMessageProcessor, serializedEnvelopesAndClientOpcodes)
{
    pb::GameserverMessage recorded;
    recorded.set_message_type(pb::GAMESERVER_MESSAGE_TYPE_LOGINERROR);
    recorded.MutableExtension(pb::GameserverMessageLoginError::extension)->set_text("gone");
    recorded.mutable_meta_data()->set_timestamp(1);
    const std::string bytes = recorded.SerializePartialAsString();

    TProcessorFixture fixture(QByteArray::fromStdString(bytes + "\x64").toHex().constData(), false);
    fixture.processor.processSerializedServerMessage(static_cast<int>(bytes.size()), 999, 0,
                                                     norva::network::ConnectionTypeUnprotected);
    shared::TMilliseconds timestamp = 0;
    fixture.processor.processClientMessage(timestamp);
    ASSERT_EQ(fixture.pSink->serverMessages.size(), 1u);
    const pb::GameserverMessage& replayed = *fixture.pSink->serverMessages[0];
    EXPECT_EQ(replayed.GetExtension(pb::GameserverMessageLoginError::extension).text(), "gone");
    EXPECT_EQ(replayed.meta_data().timestamp(), 999);
    // A recorded envelope may hold anything: its payload is left to the dispatch order.
    EXPECT_EQ(fixture.pSink->payloadExtensions, std::vector<int>{0});
    ASSERT_EQ(fixture.pSink->clientMessages.size(), 1u);
    EXPECT_EQ(fixture.pSink->clientMessages[0]->message_type(), 100);
    EXPECT_EQ(fixture.pSink->clientMessages[0]->GetExtension(pb::GameclientMessageUnknown::extension).message_type(),
              100u);

    TServerReaderHarness empty(QByteArray{});
    EXPECT_FALSE(empty.translator().readSerializedServerMessage(0)->has_message_type());
}

} // namespace
