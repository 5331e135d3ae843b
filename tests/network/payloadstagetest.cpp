// The payload stage: inner length, XTEA with little-endian words, raw deflate in both modes,
// and the in-memory message stream between packets and translators.
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "network/unencryptedrawmessagestream.h"
#include "shared/compressionhelper.h"
#include "shared/xteahelper.h"
#include "support/gameserver/gameserverpacketbuilder.h"

#include <gtest/gtest.h>

using norva::network::TGameserverNetworkPacket;
using norva::network::TGameserverNetworkPacketRawDataProcessor;
using norva::network::TUnencryptedRawMessageStream;
using norva::test::TGameServerPacketBuilder;

namespace
{

const QByteArray KEY = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
constexpr int LITTLE_ENDIAN_WORDS = 1;

struct TPayloadStage
{
    TPayloadStage()
        : xtea(std::make_shared<shared::TXteaHelper>(LITTLE_ENDIAN_WORDS))
        , processor(xtea, std::make_shared<shared::TCompressionHelper>())
    {
        xtea->setKey(KEY);
        server.setXteaKey(KEY);
    }

    QByteArray receive(const QByteArray& Payload, int EncryptionState, int Compression)
    {
        TGameserverNetworkPacket packet(TGameserverNetworkPacket::DirectionReceived, Payload);
        packet.encryptionState = EncryptionState;
        packet.compression = Compression;
        processor.processIncomingPacket(packet);
        return packet.payload;
    }

    // What the server sends for the message data, run through the client's payload stage.
    QByteArray roundTrip(const QByteArray& MessageData, bool Encrypt,
                         TGameServerPacketBuilder::ECompression Compression)
    {
        TGameServerPacketBuilder::TPacket packet;
        packet.messageData = MessageData;
        packet.encrypt = Encrypt;
        packet.compression = Compression;
        return receive(server.buildPayload(packet), Encrypt ? 2 : 0, Compression);
    }

    std::shared_ptr<shared::TXteaHelper> xtea;
    TGameserverNetworkPacketRawDataProcessor processor;
    TGameServerPacketBuilder server;
};

std::string errorText(const std::function<void()>& Action)
{
    try
    {
        Action();
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
    return "no exception";
}

} // namespace

TEST(PayloadStage, CutsReceivedPayloadsToTheirInnerLength)
{
    struct TCase
    {
        const char* name;
        QByteArray payload;
        QByteArray data;
    };
    const TCase cases[] = {
        {"padding dropped",
         QByteArray::fromHex("0300"
                             "6162636465"),
         "abc"},
        {"exact",
         QByteArray::fromHex("0200"
                             "6162"),
         "ab"},
        {"length beyond the data",
         QByteArray::fromHex("0900"
                             "616263"),
         "abc"},
        {"zero length",
         QByteArray::fromHex("0000"
                             "ffff"),
         QByteArray()},
        {"no length at all", QByteArray(), QByteArray()},
    };
    for (const TCase& testCase : cases)
    {
        TPayloadStage stage;
        EXPECT_EQ(stage.receive(testCase.payload, 0, 0), testCase.data) << testCase.name;
    }
}

TEST(PayloadStage, DecryptsWithLittleEndianXteaWords)
{
    TPayloadStage stage;
    // Eight zero bytes under this key as the protocol lays out the words: an inner length of 0.
    EXPECT_EQ(stage.receive(QByteArray::fromHex("faf740a94fc99e85"), 2, 0), QByteArray());
    // "ABCDEFGH": the inner length 0x4241 runs past the data, so the six bytes there are taken.
    EXPECT_EQ(stage.receive(QByteArray::fromHex("cae7697e006ee921"), 2, 0), QByteArray("CDEFGH"));
    // A plain packet with the same bytes is not decrypted.
    EXPECT_EQ(stage.receive(QByteArray::fromHex("0100"
                                                "41"),
                            0, 0),
              QByteArray("A"));
    EXPECT_EQ(stage.roundTrip("a message", true, TGameServerPacketBuilder::CompressionNone), QByteArray("a message"));
    EXPECT_EQ(errorText([&] { stage.receive(QByteArray(12, 'x'), 2, 0); }), "Wrong size of data to decrypt");
}

TEST(PayloadStage, EncryptsOutgoingPacketsWithInnerLengthAndPadding)
{
    struct TCase
    {
        int messageLength;
        int sentLength;
    };
    for (const TCase& testCase : {TCase{5, 8}, TCase{6, 8}, TCase{7, 16}, TCase{0, 8}})
    {
        TPayloadStage stage;
        const QByteArray message(testCase.messageLength, 'm');
        TGameserverNetworkPacket packet(TGameserverNetworkPacket::DirectionSent, message);
        packet.encryptionState = 2;
        stage.processor.processOutgoingPacket(packet);
        EXPECT_EQ(packet.payload.size(), testCase.sentLength) << testCase.messageLength;
        EXPECT_EQ(stage.server.decryptClientPayload(packet.payload), message);
    }
    // Login packets (1) and plain packets (0) go out exactly as written.
    for (const int state : {0, 1})
    {
        TPayloadStage stage;
        TGameserverNetworkPacket packet(TGameserverNetworkPacket::DirectionSent, "login block");
        packet.encryptionState = state;
        stage.processor.processOutgoingPacket(packet);
        EXPECT_EQ(packet.payload, QByteArray("login block"));
    }
}

TEST(PayloadStage, InflatesSingleAndStreamCompression)
{
    const QByteArray texts[] = {"first message first message", "second message, like the first message",
                                QByteArray(3000, 'z')};
    {
        TPayloadStage stage;
        for (const QByteArray& text : texts)
        {
            EXPECT_EQ(stage.roundTrip(text, true, TGameServerPacketBuilder::CompressionSingle), text);
        }
    }
    {
        TPayloadStage stage;
        for (const QByteArray& text : texts)
        {
            EXPECT_EQ(stage.roundTrip(text, true, TGameServerPacketBuilder::CompressionStream), text);
        }
    }
    // Uncompressed packets between compressed ones pass through untouched.
    {
        TPayloadStage stage;
        EXPECT_EQ(stage.roundTrip(texts[0], false, TGameServerPacketBuilder::CompressionStream), texts[0]);
        EXPECT_EQ(stage.roundTrip(texts[1], true, TGameServerPacketBuilder::CompressionNone), texts[1]);
        EXPECT_EQ(stage.roundTrip(texts[1], true, TGameServerPacketBuilder::CompressionStream), texts[1]);
    }
}

TEST(PayloadStage, TheFirstCompressedPacketFixesTheInflateMode)
{
    TPayloadStage stage;
    stage.server.setDeflateMode(true);
    TGameServerPacketBuilder::TPacket packet;
    packet.encrypt = true;
    packet.compression = TGameServerPacketBuilder::CompressionStream;
    packet.messageData = "stream chunk one, stream chunk one";
    EXPECT_EQ(stage.receive(stage.server.buildPayload(packet), 2, 2), packet.messageData);
    // A later chunk of the same stream flagged as single is still inflated with the history.
    packet.messageData = "stream chunk two, stream chunk one";
    EXPECT_EQ(stage.receive(stage.server.buildPayload(packet), 2, 1), packet.messageData);
}

TEST(PayloadStage, DataThatDoesNotInflateThrows)
{
    TPayloadStage stage;
    const QByteArray garbage = TGameServerPacketBuilder::littleEndian16(4) + QByteArray::fromHex("ffffffff");
    EXPECT_THROW(stage.receive(garbage, 0, 1), std::runtime_error);
}

TEST(UnencryptedRawMessageStream, AppendsBehindTheReadingPositionAndDropsWhatWasRead)
{
    TUnencryptedRawMessageStream stream;
    EXPECT_TRUE(stream.isOpen());
    EXPECT_TRUE(stream.isReadable() && stream.isWritable());
    stream.appendData("abcd");
    EXPECT_EQ(stream.read(2), QByteArray("ab"));
    stream.appendData("efgh");
    EXPECT_EQ(stream.pos(), 2);
    EXPECT_EQ(stream.read(6), QByteArray("cdefgh"));
    EXPECT_TRUE(stream.readAllData().isEmpty());

    // Nothing read: nothing dropped.
    TUnencryptedRawMessageStream untouched;
    untouched.appendData("xyz");
    untouched.discardConsumedData();
    EXPECT_EQ(untouched.buffer(), QByteArray("xyz"));
    EXPECT_EQ(untouched.pos(), 0);

    // Partly read: the unread rest stays in front of new data.
    stream.seek(0);
    stream.read(3);
    stream.discardConsumedData();
    EXPECT_EQ(stream.pos(), 0);
    EXPECT_EQ(stream.buffer(), QByteArray("defgh"));
    stream.appendData("ij");
    EXPECT_EQ(stream.readAllData(), QByteArray("defghij"));
    stream.discardConsumedData();
    EXPECT_TRUE(stream.buffer().isEmpty());
    EXPECT_EQ(stream.pos(), 0);
}
