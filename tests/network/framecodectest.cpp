// The frame reader and writer over an in-memory stream: bytes in, packets out.
#include "network/gameservernetworkpacketreader.h"
#include "network/gameservernetworkpacketwriter.h"
#include "network/unencryptedrawmessagestream.h"
#include "shared/iodevicereader.h"
#include "shared/iodevicewriter.h"

#include <gtest/gtest.h>

#include <optional>

using norva::network::TGameserverNetworkPacket;
using norva::network::TGameserverNetworkPacketReader;
using norva::network::TGameserverNetworkPacketWriter;
using norva::network::TUnencryptedRawMessageStream;

namespace
{

struct TReaderOverStream
{
    TReaderOverStream()
        : stream(std::make_shared<TUnencryptedRawMessageStream>())
        , reader(std::make_shared<norva::shared::TIODeviceReader>(QDataStream::LittleEndian, stream))
        , frames(reader)
    {
    }

    // Reads the next packet the way the packet processor does.
    std::optional<TGameserverNetworkPacket> next()
    {
        if (!frames.hasHeader())
        {
            frames.readHeader();
        }
        if (!frames.isPacketReady())
        {
            return std::nullopt;
        }
        return frames.readPacket();
    }

    std::shared_ptr<TUnencryptedRawMessageStream> stream;
    std::shared_ptr<norva::shared::TIODeviceReader> reader;
    TGameserverNetworkPacketReader frames;
};

} // namespace

TEST(FrameCodec, ReadsSequenceNumbersCompressionAndPayloads)
{
    struct TCase
    {
        const char* name;
        QByteArray bytes;
        uint32_t sequenceNumber;
        int compression;
        QByteArray payload;
    };
    const TCase cases[] = {
        {"empty payload",
         QByteArray::fromHex("0400"
                             "05000000"),
         5, 0, QByteArray()},
        {"plain",
         QByteArray::fromHex("0700"
                             "2a000000"
                             "616263"),
         42, 0, "abc"},
        {"bit 31: single",
         QByteArray::fromHex("0500"
                             "05000080"
                             "ff"),
         5, 1, QByteArray::fromHex("ff")},
        {"bit 30: stream",
         QByteArray::fromHex("0500"
                             "09000040"
                             "01"),
         9, 2, QByteArray::fromHex("01")},
        {"bits 30 and 31: stream",
         QByteArray::fromHex("0400"
                             "070000c0"),
         7, 2, QByteArray()},
        {"30-bit number",
         QByteArray::fromHex("0400"
                             "ffffff3f"),
         0x3FFFFFFF, 0, QByteArray()},
    };
    for (const TCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        TReaderOverStream reader;
        reader.stream->appendData(testCase.bytes);
        const std::optional<TGameserverNetworkPacket> packet = reader.next();
        ASSERT_TRUE(packet.has_value());
        EXPECT_EQ(packet->sequenceNumber, testCase.sequenceNumber);
        EXPECT_EQ(packet->compression, testCase.compression);
        EXPECT_EQ(packet->payload, testCase.payload);
        EXPECT_EQ(packet->direction, TGameserverNetworkPacket::DirectionReceived);
        EXPECT_EQ(packet->encryptionState, 0);
        EXPECT_EQ(packet->timestamp, 0);
        EXPECT_FALSE(reader.frames.hasHeader());
        EXPECT_FALSE(reader.next().has_value());
    }
}

TEST(FrameCodec, WaitsForPartialFramesAndKeepsTrailingBytes)
{
    const QByteArray frame = QByteArray::fromHex("0700"
                                                 "03000000"
                                                 "616263");
    TReaderOverStream reader;
    // Byte by byte: nothing until the last byte, then exactly one packet.
    for (int i = 0; i < frame.size() - 1; ++i)
    {
        reader.stream->appendData(frame.mid(i, 1));
        EXPECT_FALSE(reader.next().has_value()) << "after byte " << i;
        EXPECT_EQ(reader.frames.hasHeader(), i >= 5);
    }
    reader.stream->appendData(frame.right(1) + frame.left(4));
    std::optional<TGameserverNetworkPacket> packet = reader.next();
    ASSERT_TRUE(packet.has_value());
    EXPECT_EQ(packet->payload, QByteArray("abc"));
    // The start of the next frame stays until the rest arrives.
    EXPECT_FALSE(reader.next().has_value());
    reader.stream->appendData(frame.mid(4));
    packet = reader.next();
    ASSERT_TRUE(packet.has_value());
    EXPECT_EQ(packet->sequenceNumber, 3u);
}

TEST(FrameCodec, ReadsSeveralFramesInOrderFromOneChunk)
{
    TReaderOverStream reader;
    reader.stream->appendData(QByteArray::fromHex("0500"
                                                  "01000000"
                                                  "aa"
                                                  "0400"
                                                  "02000080"
                                                  "0600"
                                                  "03000040"
                                                  "bbcc"));
    std::vector<TGameserverNetworkPacket> packets;
    while (std::optional<TGameserverNetworkPacket> packet = reader.next())
    {
        packets.push_back(*packet);
    }
    ASSERT_EQ(packets.size(), 3u);
    EXPECT_EQ(packets[0].sequenceNumber, 1u);
    EXPECT_EQ(packets[0].payload, QByteArray::fromHex("aa"));
    EXPECT_EQ(packets[1].compression, 1);
    EXPECT_EQ(packets[2].compression, 2);
    EXPECT_EQ(packets[2].payload, QByteArray::fromHex("bbcc"));
}

TEST(FrameCodec, RefusesSizesBelowTheSequenceWordAndPacketsNotReady)
{
    for (const char* hex : {"0000"
                            "01000000",
                            "0300"
                            "01000000"})
    {
        TReaderOverStream reader;
        reader.stream->appendData(QByteArray::fromHex(hex) + QByteArray(100, 'x'));
        EXPECT_THROW(reader.frames.readHeader(), std::runtime_error) << hex;
        EXPECT_FALSE(reader.frames.hasHeader());
    }
    TReaderOverStream reader;
    reader.stream->appendData(QByteArray::fromHex("0600"
                                                  "01000000"
                                                  "aa"));
    reader.frames.readHeader();
    try
    {
        reader.frames.readPacket();
        FAIL() << "no exception";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Packet is not ready");
    }
}

TEST(FrameCodec, WritesFramesWithTheSequenceNumberAsWholeWord)
{
    auto stream = std::make_shared<TUnencryptedRawMessageStream>();
    TGameserverNetworkPacketWriter writer(
        std::make_shared<norva::shared::TIODeviceWriter>(QDataStream::LittleEndian, stream));
    TGameserverNetworkPacket packet(TGameserverNetworkPacket::DirectionSent, "abc");
    packet.sequenceNumber = 7;
    writer.writePacket(packet);
    EXPECT_EQ(stream->buffer().toHex(), QByteArray("0700"
                                                   "07000000"
                                                   "616263"));

    // A payload that does not fit into the size field is refused whole.
    stream->buffer().clear();
    stream->seek(0);
    packet.payload = QByteArray(TGameserverNetworkPacketWriter::MAXIMUM_PAYLOAD_SIZE + 1, 'x');
    EXPECT_THROW(writer.writePacket(packet), std::length_error);
    EXPECT_TRUE(stream->buffer().isEmpty());
    packet.payload.chop(1);
    writer.writePacket(packet);
    EXPECT_EQ(stream->buffer().left(2).toHex(), QByteArray("ffff"));
}
