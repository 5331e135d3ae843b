// Splitting received payloads into messages, and what is logged when a message does not read.
#include "appearances/specialappearancesforprotocolparsing.h"
#include "network/unencryptedrawmessagestream.h"
#include "protocol/protobufservermessagetranslator.h"
#include "protocol/protocolmessagequeue.h"
#include "protocol/protocolreader.h"
#include "protocol/protocolservermessageprocessor.h"
#include "protocol/protocolserverpacketprocessor.h"
#include "protocol/unknowngameserverexception.h"
#include "shared/iodevicereader.h"

#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"

#include <gtest/gtest.h>

#include <QtGlobal>

using norva::network::EConnectionType;
using norva::network::TGameserverNetworkPacket;
using norva::network::TPacketSequenceNumber;
using norva::network::TUnencryptedRawMessageStream;
using norva::protocol::TProtocolServerMessageProcessor;
using norva::protocol::TProtocolServerPacketProcessor;

namespace
{

struct TReadMessage
{
    QByteArray data;
    int64_t timestamp;
    TPacketSequenceNumber sequenceNumber;
    EConnectionType connectionType;
};

// Messages of a length byte and that many bytes; a length byte 0xFF does not read.
class TLengthPrefixedMessageProcessor : public TProtocolServerMessageProcessor
{
public:
    explicit TLengthPrefixedMessageProcessor(std::shared_ptr<TUnencryptedRawMessageStream> Stream)
        : TProtocolServerMessageProcessor(nullptr, nullptr, true)
        , m_pStream(std::move(Stream))
    {
    }

    void processServerMessage(::shared::TMilliseconds& Timestamp, TPacketSequenceNumber SequenceNumber,
                              EConnectionType ConnectionType) override
    {
        const QByteArray length = m_pStream->read(1);
        if (length.isEmpty() || static_cast<quint8>(length[0]) == 0xFF)
        {
            throw std::runtime_error("Unknown Gameserver Message: 255");
        }
        messages.push_back(
            {m_pStream->read(static_cast<quint8>(length[0])), Timestamp, SequenceNumber, ConnectionType});
        if (onMessage)
        {
            onMessage();
        }
    }

    std::vector<TReadMessage> messages;
    std::function<void()> onMessage;

private:
    std::shared_ptr<TUnencryptedRawMessageStream> m_pStream;
};

struct TServerSide
{
    TServerSide()
        : stream(std::make_shared<TUnencryptedRawMessageStream>())
        , reader(std::make_shared<TLengthPrefixedMessageProcessor>(stream))
        , processor(stream, reader)
    {
    }

    std::shared_ptr<TUnencryptedRawMessageStream> stream;
    std::shared_ptr<TLengthPrefixedMessageProcessor> reader;
    TProtocolServerPacketProcessor processor;
};

TGameserverNetworkPacket packet(const QByteArray& Payload, int EncryptionState = 2)
{
    TGameserverNetworkPacket result(TGameserverNetworkPacket::DirectionReceived, Payload);
    result.sequenceNumber = 41;
    result.timestamp = 123456;
    result.connectionType = norva::network::ConnectionTypeUnprotected;
    result.encryptionState = EncryptionState;
    return result;
}

// Collects what the program logs while it lives.
struct TLogCapture
{
    TLogCapture()
    {
        capture = this;
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& Text)
                                          { capture->lines.append(Text); });
    }
    ~TLogCapture() { qInstallMessageHandler(previous); }

    static inline TLogCapture* capture = nullptr;
    QtMessageHandler previous;
    QStringList lines;
};

} // namespace

TEST(ProtocolServerPacketProcessor, ReadsEveryMessageOfAPacketWithItsMetadata)
{
    TServerSide side;
    side.processor.processPacket(packet(QByteArray::fromHex("01aa"
                                                            "02bbcc"
                                                            "00")));
    ASSERT_EQ(side.reader->messages.size(), 3u);
    EXPECT_EQ(side.reader->messages[0].data, QByteArray::fromHex("aa"));
    EXPECT_EQ(side.reader->messages[1].data, QByteArray::fromHex("bbcc"));
    EXPECT_TRUE(side.reader->messages[2].data.isEmpty());
    for (const TReadMessage& message : side.reader->messages)
    {
        EXPECT_EQ(message.timestamp, 123456);
        EXPECT_EQ(message.sequenceNumber, 41u);
        EXPECT_EQ(message.connectionType, norva::network::ConnectionTypeUnprotected);
    }
    // The stream is emptied after each packet.
    EXPECT_TRUE(side.stream->buffer().isEmpty());
    side.processor.processPacket(packet(QByteArray::fromHex("01dd")));
    EXPECT_EQ(side.reader->messages.back().data, QByteArray::fromHex("dd"));
}

TEST(ProtocolServerPacketProcessor, IgnoresPacketsOnceStopped)
{
    TServerSide side;
    // Stopping while a packet is read ends it after the current message.
    side.reader->onMessage = [&] { side.processor.stop(); };
    side.processor.processPacket(packet(QByteArray::fromHex("01aa"
                                                            "01bb")));
    EXPECT_EQ(side.reader->messages.size(), 1u);
    side.reader->onMessage = nullptr;
    side.processor.processPacket(packet(QByteArray::fromHex("01cc")));
    EXPECT_EQ(side.reader->messages.size(), 1u);
}

TEST(ProtocolServerPacketProcessor, LogsAndRethrowsAMessageThatDoesNotRead)
{
    TServerSide side;
    TLogCapture log;
    const QByteArray payload = QByteArray::fromHex("01aa"
                                                   "ff"
                                                   "01bb");
    EXPECT_THROW(side.processor.processPacket(packet(payload)), std::runtime_error);
    ASSERT_EQ(log.lines.size(), 2);
    EXPECT_EQ(log.lines[0], "Error while processing network packet Unknown Gameserver Message: 255");
    EXPECT_EQ(log.lines[1], QString::fromLatin1(payload.toBase64()));
    // The message before the failure was read; the rest of the packet is gone, and the next
    // packet reads from its own start.
    EXPECT_EQ(side.reader->messages.size(), 1u);
    side.processor.processPacket(packet(QByteArray::fromHex("01ee")));
    ASSERT_EQ(side.reader->messages.size(), 2u);
    EXPECT_EQ(side.reader->messages[1].data, QByteArray::fromHex("ee"));

    // A packet of the login phase (not encrypted yet) is logged the same way: it is the server's.
    log.lines.clear();
    const QByteArray loginPhase = QByteArray::fromHex("ff"
                                                      "6c6f67696e");
    EXPECT_THROW(side.processor.processPacket(packet(loginPhase, 0)), std::runtime_error);
    ASSERT_EQ(log.lines.size(), 2);
    EXPECT_EQ(log.lines[0], "Error while processing network packet Unknown Gameserver Message: 255");
    EXPECT_EQ(log.lines[1], QString::fromLatin1(loginPhase.toBase64()));
}

namespace
{

// Keeps every envelope it is given instead of emitting it.
class TKeepingQueue : public norva::protocol::TProtocolMessageQueue
{
public:
    TKeepingQueue()
        : norva::protocol::TProtocolMessageQueue(nullptr)
    {
    }

    void enqueueGameserverMessage(std::shared_ptr<norva::protobuf::protocol::GameserverMessage> pMessage, int) override
    {
        kept.push_back(std::move(pMessage));
    }

    std::vector<std::shared_ptr<norva::protobuf::protocol::GameserverMessage>> kept;
};

} // namespace

// The messages of a packet are built together; each one the session keeps stays whole after its
// packet, the packets after it (also on memory that released packets leave behind) and the whole
// reading chain are gone, also when the packet ended with a message that did not read.
TEST(ProtocolServerPacketProcessor, KeptMessagesOutliveTheirPacketAndTheReadingChain)
{
    namespace pb = norva::protobuf::protocol;
    auto queue = std::make_shared<TKeepingQueue>();
    std::vector<std::shared_ptr<pb::GameserverMessage>> held;
    const auto keepFirstAndReleaseTheRest = [&]
    {
        held.push_back(queue->kept.front());
        queue->kept.clear();
    };
    const auto loginErrorText = [](const pb::GameserverMessage& Envelope)
    { return Envelope.GetExtension(pb::GameserverMessageLoginError::extension).text(); };
    {
        auto stream = std::make_shared<TUnencryptedRawMessageStream>();
        auto translator = std::make_shared<norva::protocol::TProtobufServerMessageTranslator>(
            norva::appearances::TSpecialAppearancesForProtocolParsing(),
            std::make_shared<norva::protocol::TProtocolReader>(
                std::make_shared<norva::shared::TIODeviceReader>(QDataStream::LittleEndian, stream)));
        auto messages = std::make_shared<TProtocolServerMessageProcessor>(translator, queue, true);
        TProtocolServerPacketProcessor processor(stream, messages);
        // Login error "Mü", ping, login advice "".
        processor.processPacket(packet(QByteArray::fromHex("1402004dfc"
                                                           "1d"
                                                           "150000")));
        ASSERT_EQ(queue->kept.size(), 3u);
        keepFirstAndReleaseTheRest();
        // Login error "A", then an unknown opcode.
        EXPECT_THROW(processor.processPacket(packet(QByteArray::fromHex("14010041"
                                                                        "ff"))),
                     norva::protocol::TUnknownGameserverException);
        ASSERT_EQ(queue->kept.size(), 1u);
        keepFirstAndReleaseTheRest();
        // Packets whose messages are all released in between: a long login error, then a ping.
        processor.processPacket(packet(QByteArray::fromHex("14c800") + QByteArray(200, 'y')));
        ASSERT_EQ(queue->kept.size(), 1u);
        EXPECT_EQ(loginErrorText(*queue->kept[0]), std::string(200, 'y'));
        queue->kept.clear();
        for (int round = 0; round < 3; ++round)
        {
            processor.processPacket(packet(QByteArray::fromHex("1d")));
            ASSERT_EQ(queue->kept.size(), 1u);
            EXPECT_TRUE(queue->kept[0]->HasExtension(pb::GameserverMessagePing::extension));
            EXPECT_FALSE(queue->kept[0]->HasExtension(pb::GameserverMessageLoginError::extension));
            queue->kept.clear();
        }
        processor.processPacket(packet(QByteArray::fromHex("1d")));
        keepFirstAndReleaseTheRest();
    }
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held[0]->message_type(), pb::GAMESERVER_MESSAGE_TYPE_LOGINERROR);
    EXPECT_EQ(loginErrorText(*held[0]), "M\xC3\xBC");
    EXPECT_EQ(held[0]->meta_data().packet_sequence_number(), 41u);
    EXPECT_FALSE(held[0]->HasExtension(pb::GameserverMessagePing::extension));
    EXPECT_EQ(loginErrorText(*held[1]), "A");
    EXPECT_EQ(held[2]->message_type(), pb::GAMESERVER_MESSAGE_TYPE_PING);
    EXPECT_TRUE(held[2]->HasExtension(pb::GameserverMessagePing::extension));
    // A held message can still be changed and copied like any other.
    held[0]->MutableExtension(pb::GameserverMessageLoginError::extension)->set_text(std::string(300, 'x'));
    const pb::GameserverMessage copy = *held[0];
    EXPECT_EQ(loginErrorText(copy), std::string(300, 'x'));
}
