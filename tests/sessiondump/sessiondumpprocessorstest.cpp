#include "decodingpipeline.h"
#include "growingdump.h"
#include "sessiondump/lightweightsessiondumpmessageprocessor.h"
#include "sessiondump/sessiondumpfactory.h"
#include "sessiondump/sessiondumpmessageprocessor.h"
#include "sessiondump/sessiondumpmetadatareader.h"
#include "sessiondump/sessiondumppacketprocessor.h"
#include "sessiondump/sessiondumppacketreader.h"
#include "sessiondump/sessiondumpprocessor.h"
#include "sessiondump/sessiondumpreader.h"
#include "support/sessiondumpgen/sessiondumptestwriter.h"
#include "support/thrownmessage.h"

#include "protobuf/protocol/gameserver_container.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using namespace norva::sessiondump;
using norva::test::loginErrorText;
using norva::test::TDecodingHandler;
using norva::test::TGrowingDump;
using norva::test::thrownMessage;
using norva::test::TSessiondumpTestMessage;
using norva::test::TSessiondumpTestMetadata;
using norva::test::TSessiondumpTestWriter;
namespace pb = norva::protobuf::protocol;

namespace
{

TSessiondumpTestMetadata withEncoding(std::uint8_t Encoding)
{
    TSessiondumpTestMetadata metadata;
    metadata.messageEncoding = Encoding;
    return metadata;
}

TSessiondumpTestMessage server(const QByteArray& Body)
{
    return {'m', Body};
}

// A decoding pipeline as the factory builds it, on a dump that may still grow. With
// BodyBuffer the handler decodes from a buffer holding each body alone, as the loader's does.
struct TPipeline
{
    explicit TPipeline(const QByteArray& Bytes, bool BodyBuffer = false)
        : dump(Bytes)
        , bodyBuffer(std::make_shared<QBuffer>())
        , handler(BodyBuffer ? std::make_shared<norva::shared::TIODeviceReader>(QDataStream::LittleEndian, bodyBuffer)
                             : dump.pReader)
    {
        auto pFactory = std::make_shared<TSessiondumpFactory>();
        pReader = pFactory->createReader(dump.pReader);
        pMessageProcessor = pFactory->createMessageProcessor(pReader->messageReader(), handler.pHandler);
        if (BodyBuffer)
        {
            pMessageProcessor->setMessageBodyBuffer(bodyBuffer, dump.pReader);
        }
        pProcessor = std::make_shared<TSessiondumpProcessor>(
            pReader, pFactory->createPacketProcessor(pReader->packetReader(), pMessageProcessor));
    }

    TGrowingDump dump;
    std::shared_ptr<QBuffer> bodyBuffer;
    TDecodingHandler handler;
    std::shared_ptr<TSessiondumpReader> pReader;
    std::shared_ptr<TSessiondumpMessageProcessor> pMessageProcessor;
    std::shared_ptr<TSessiondumpProcessor> pProcessor;
};

} // namespace

// Binary messages are decoded into envelopes stamped with the packet's timestamp, packet number 0
// and connection value 1, in file order, whichever way the handler reads the body.
TEST(SessiondumpProcessor, DecodesBinaryMessagesStampedWithTheirPacket)
{
    TSessiondumpTestWriter writer(withEncoding(0));
    writer.addPacket(100, {server(TSessiondumpTestWriter::loginErrorMessage("first")),
                           server(TSessiondumpTestWriter::pingMessage())});
    writer.addPacket(250, {server(TSessiondumpTestWriter::loginErrorMessage("second"))});
    for (const bool bodyBuffer : {false, true})
    {
        SCOPED_TRACE(bodyBuffer);
        TPipeline pipeline(writer.bytes(), bodyBuffer);
        pipeline.pProcessor->open();
        pipeline.pProcessor->processUntil(1000);

        const auto& messages = pipeline.handler.serverMessages;
        ASSERT_EQ(messages.size(), 3u);
        EXPECT_EQ(loginErrorText(*messages[0]), "first");
        EXPECT_EQ(messages[1]->message_type(), pb::GAMESERVER_MESSAGE_TYPE_PING);
        EXPECT_EQ(loginErrorText(*messages[2]), "second");
        const std::vector<std::int64_t> timestamps = {100, 100, 250};
        for (size_t i = 0; i < messages.size(); ++i)
        {
            EXPECT_EQ(messages[i]->meta_data().timestamp(), timestamps[i]);
            EXPECT_EQ(messages[i]->meta_data().packet_sequence_number(), 0u);
            EXPECT_EQ(messages[i]->meta_data().connection_type(), pb::CONNECTION_TYPE_UNPROTECTED);
        }
        EXPECT_EQ(pipeline.pProcessor->currentPacketInfo().timestamp, 250);
        EXPECT_TRUE(pipeline.dump.pBuffer->atEnd());
    }
}

TEST(SessiondumpProcessor, ProcessesUntilTheTargetInclusive)
{
    TSessiondumpTestWriter writer;
    writer.addPacket(999, {server(TSessiondumpTestWriter::loginErrorMessage("a"))});
    writer.addPacket(1000, {server(TSessiondumpTestWriter::loginErrorMessage("b"))});
    const std::int64_t stoppedAt = writer.addPacket(1001, {server(TSessiondumpTestWriter::loginErrorMessage("c"))});
    TPipeline pipeline(writer.bytes());
    pipeline.pProcessor->open();

    pipeline.pProcessor->processUntil(1000);

    ASSERT_EQ(pipeline.handler.serverMessages.size(), 2u);
    EXPECT_EQ(loginErrorText(*pipeline.handler.serverMessages[1]), "b");
    EXPECT_EQ(pipeline.pProcessor->nextPacketInfo().timestamp, 1001);
    EXPECT_EQ(pipeline.pProcessor->nextPacketInfo().recordPosition, stoppedAt);
}

// No packet is complete before the metadata is read, nor one whose payload is partly there.
TEST(SessiondumpProcessor, ReportsCompletePacketsOnlyBehindReadMetadata)
{
    TSessiondumpTestWriter writer;
    writer.addPacket(5, {server(TSessiondumpTestWriter::pingMessage())});
    const QByteArray secondPacket =
        TSessiondumpTestWriter::packetRecord(6, TSessiondumpTestWriter::messageRecord('m', "\x1d"));
    TPipeline pipeline(writer.bytes() + secondPacket.left(secondPacket.size() - 1));

    EXPECT_FALSE(pipeline.pProcessor->hasCompletePacket());
    EXPECT_EQ(pipeline.dump.position(), 0);

    pipeline.pProcessor->open();
    ASSERT_TRUE(pipeline.pProcessor->hasCompletePacket());
    pipeline.pProcessor->processPacket();
    EXPECT_FALSE(pipeline.pProcessor->hasCompletePacket());
    pipeline.dump.append(secondPacket.right(1));
    EXPECT_TRUE(pipeline.pProcessor->hasCompletePacket());
    pipeline.pProcessor->processPacket();
    EXPECT_EQ(pipeline.handler.serverMessages.size(), 2u);
    EXPECT_FALSE(pipeline.pProcessor->hasCompletePacket());
}

// With serialized envelopes a client record is skipped unread and the next record is decoded;
// with binary messages a client record's opcode reaches the queue's client side.
TEST(SessiondumpProcessor, HandlesClientRecordsByEncoding)
{
    pb::GameserverMessage envelope;
    envelope.set_message_type(pb::GAMESERVER_MESSAGE_TYPE_LOGINERROR);
    envelope.MutableExtension(pb::GameserverMessageLoginError::extension)->set_text("serialized");
    const QByteArray serialized = QByteArray::fromStdString(envelope.SerializeAsString());

    TSessiondumpTestWriter protobufDump(withEncoding(1));
    protobufDump.addPacket(70, {{'c', "\x01\x02\x03"}, server(serialized)});
    TPipeline protobufPipeline(protobufDump.bytes());
    protobufPipeline.pProcessor->open();
    protobufPipeline.pProcessor->processUntil(70);
    ASSERT_EQ(protobufPipeline.handler.serverMessages.size(), 1u);
    EXPECT_EQ(loginErrorText(*protobufPipeline.handler.serverMessages[0]), "serialized");
    EXPECT_EQ(protobufPipeline.handler.serverMessages[0]->meta_data().timestamp(), 70);
    EXPECT_TRUE(protobufPipeline.handler.clientMessages.empty());

    TSessiondumpTestWriter binaryDump(withEncoding(0));
    binaryDump.addPacket(80, {{'c', "\x64\x09\x09"}, server(TSessiondumpTestWriter::pingMessage())});
    TPipeline binaryPipeline(binaryDump.bytes());
    binaryPipeline.pProcessor->open();
    binaryPipeline.pProcessor->processUntil(80);
    ASSERT_EQ(binaryPipeline.handler.clientMessages.size(), 1u);
    EXPECT_EQ(static_cast<int>(binaryPipeline.handler.clientMessages[0]->message_type()), 0x64);
    EXPECT_EQ(binaryPipeline.handler.serverMessages.size(), 1u);
}

// A server message must be read whole or up to its opcode only; anything between is an error,
// raised after the earlier messages of the packet were handed on.
TEST(SessiondumpProcessor, RequiresServerMessagesToBeConsumed)
{
    struct TCase
    {
        const char* name;
        std::uint8_t encoding;
        QByteArray body;
        std::string error;
    };
    const std::vector<TCase> cases = {
        {"opcode only", 0, TSessiondumpTestWriter::pingMessage() + QByteArray(4, '\0'), "no exception"},
        {"whole message", 0, TSessiondumpTestWriter::closeContainerMessage(7), "no exception"},
        {"two of five bytes", 0, TSessiondumpTestWriter::closeContainerMessage(7) + QByteArray(3, '\0'),
         "Sessiondump message was not consumed completely"},
        {"unknown encoding leaves the body", 2, QByteArray("\x1d\x00", 2),
         "Sessiondump message was not consumed completely"},
    };
    for (const TCase& testCase : cases)
    {
        for (const bool bodyBuffer : {false, true})
        {
            SCOPED_TRACE(testCase.name);
            SCOPED_TRACE(bodyBuffer);
            TSessiondumpTestWriter writer(withEncoding(testCase.encoding));
            writer.addPacket(1, {server(TSessiondumpTestWriter::pingMessage()),
                                 server(TSessiondumpTestWriter::pingMessage()), server(testCase.body)});
            TPipeline pipeline(writer.bytes(), bodyBuffer);
            pipeline.pProcessor->open();
            EXPECT_EQ(thrownMessage<std::runtime_error>([&] { pipeline.pProcessor->processUntil(1); }), testCase.error);
            // Ping records are left unread with an unknown encoding, and pass with encoding 0.
            if (testCase.encoding == 0)
            {
                EXPECT_GE(pipeline.handler.serverMessages.size(), 2u);
            }
        }
    }
}

// A message whose text claims more bytes than its body holds. Read from the shared stream, the
// text takes bytes of the next record, so a garbled message reaches the queue before the
// consumption test fails; read from its own body buffer the decoding fails and nothing is handed
// on.
TEST(SessiondumpProcessor, NeverDecodesPastAMessageBody)
{
    const QByteArray cut = TSessiondumpTestWriter::loginErrorMessage("long text").left(5);
    for (const bool bodyBuffer : {false, true})
    {
        SCOPED_TRACE(bodyBuffer);
        TSessiondumpTestWriter writer;
        writer.addPacket(1, {server(cut), server(TSessiondumpTestWriter::loginErrorMessage("after"))});
        TPipeline pipeline(writer.bytes(), bodyBuffer);
        pipeline.pProcessor->open();
        const std::string error = thrownMessage<std::runtime_error>([&] { pipeline.pProcessor->processUntil(1); });
        if (bodyBuffer)
        {
            // The position is the body's own: the text's length field is its second byte.
            EXPECT_EQ(error, "not enough bytes (11) available at position 1");
            EXPECT_TRUE(pipeline.handler.serverMessages.empty());
        }
        else
        {
            EXPECT_EQ(error, "Sessiondump message was not consumed completely");
            ASSERT_EQ(pipeline.handler.serverMessages.size(), 1u);
            EXPECT_NE(loginErrorText(*pipeline.handler.serverMessages[0]), "long text");
        }
    }
}

TEST(SessiondumpProcessor, RaisesTheProcessorErrors)
{
    TSessiondumpTestWriter writer;
    writer.addPacket(3, {server(TSessiondumpTestWriter::pingMessage())});
    TPipeline pipeline(writer.bytes());
    pipeline.pProcessor->open();
    EXPECT_EQ(thrownMessage<std::runtime_error>([&] { pipeline.pProcessor->nextPacketInfo(); }),
              "Next packet header has not been read");
    EXPECT_EQ(thrownMessage<std::runtime_error>([&] { pipeline.pProcessor->processPacket(); }),
              "Packet header has not been read yet");

    // The second record claims more bytes than its packet has left.
    const QByteArray payload = TSessiondumpTestWriter::messageRecord('m', TSessiondumpTestWriter::pingMessage()) + "m" +
                               TSessiondumpTestWriter::uint16(40) + "\x1d";
    TSessiondumpTestWriter overrun;
    overrun.addRaw(TSessiondumpTestWriter::packetRecord(4, payload));
    overrun.addPacket(5, {server(QByteArray(40, '\x1d'))});
    TPipeline overrunPipeline(overrun.bytes());
    overrunPipeline.pProcessor->open();
    EXPECT_EQ(thrownMessage<std::runtime_error>([&] { overrunPipeline.pProcessor->processUntil(10); }),
              "Sessiondump message exceeds its packet");
}

// The lightweight processor hands each record over undecoded with its raw bytes, which are there
// only during the call; without a callback it fails at the first message.
TEST(LightweightSessiondumpMessageProcessor, HandsRecordsOverUndecoded)
{
    TSessiondumpTestWriter writer;
    const QByteArray body = TSessiondumpTestWriter::loginErrorMessage("raw");
    writer.addPacket(77, {server(body), {'c', "\x05"}});

    struct TSeen
    {
        TSessiondumpPacketInfo packet;
        TSessiondumpMessageInfo message;
        QByteArray bytes;
    };
    std::vector<TSeen> seen;
    TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction kept;
    TGrowingDump dump(writer.bytes());
    auto pFactory = std::make_shared<TSessiondumpFactory>();
    auto pReader = pFactory->createReader(dump.pReader);
    auto pMessageProcessor = std::make_shared<TLightweightSessiondumpMessageProcessor>(
        pReader->messageReader(),
        [&](const TSessiondumpPacketInfo& Packet, const TSessiondumpMessageInfo& Message,
            const TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction& Raw)
        {
            seen.push_back({Packet, Message, Raw()});
            kept = Raw;
        });
    TSessiondumpProcessor processor(pReader,
                                    pFactory->createPacketProcessor(pReader->packetReader(), pMessageProcessor));
    processor.open();
    processor.processUntil(77);

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].bytes, body);
    EXPECT_EQ(seen[0].message.kind, static_cast<std::uint32_t>('m'));
    EXPECT_EQ(seen[0].message.timestamp, 0);
    EXPECT_EQ(seen[0].packet.timestamp, 77);
    EXPECT_EQ(seen[1].bytes, QByteArray("\x05"));
    EXPECT_EQ(seen[1].message.kind, static_cast<std::uint32_t>('c'));
    EXPECT_TRUE(kept().isEmpty());

    TGrowingDump again(writer.bytes());
    auto pAgainReader = pFactory->createReader(again.pReader);
    TSessiondumpProcessor withoutCallback(
        pAgainReader, pFactory->createPacketProcessor(pAgainReader->packetReader(),
                                                      std::make_shared<TLightweightSessiondumpMessageProcessor>(
                                                          pAgainReader->messageReader(), nullptr)));
    withoutCallback.open();
    EXPECT_THROW(withoutCallback.processUntil(77), std::bad_function_call);
}
