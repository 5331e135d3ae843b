#include "growingdump.h"
#include "sessiondump/sessiondumpfactory.h"
#include "sessiondump/sessiondumpmessagereader.h"
#include "sessiondump/sessiondumpmetadatareader.h"
#include "sessiondump/sessiondumppacketreader.h"
#include "sessiondump/sessiondumpreader.h"
#include "support/sessiondumpgen/sessiondumptestwriter.h"
#include "support/thrownmessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using namespace norva::sessiondump;
using norva::test::TGrowingDump;
using norva::test::thrownMessage;
using norva::test::TSessiondumpTestMetadata;
using norva::test::TSessiondumpTestWriter;

namespace
{

TSessiondumpTestMetadata metadataOfVersion(std::uint16_t Version)
{
    TSessiondumpTestMetadata metadata;
    metadata.version = Version;
    metadata.clientVersion = 1285;
    metadata.messageEncoding = 1;
    metadata.assetVersion = 0xA1B2C3D4;
    metadata.startTime = 1700000000;
    metadata.worldName = "Norvagard";
    metadata.loginField = 0x01020304;
    metadata.characterName = "G\xf6ran";
    metadata.extraByte = 7;
    metadata.extraText = "carried";
    metadata.extraValue1 = 0xBEEF;
    metadata.extraValue2 = 513;
    return metadata;
}

} // namespace

// Which fields a version has: 4 neither the encoding byte nor the extra fields, 5 the extra
// fields only, 6 both. Every value is read back exactly and the stream ends at 5 + L.
TEST(SessiondumpMetadataReader, ReadsTheFieldsEachVersionHas)
{
    for (const std::uint16_t version : {4, 5, 6})
    {
        SCOPED_TRACE(version);
        const TSessiondumpTestMetadata written = metadataOfVersion(version);
        const QByteArray header = TSessiondumpTestWriter::header(written);
        TGrowingDump dump(header + TSessiondumpTestWriter::packetRecord(1, {}));
        TSessiondumpMetadataReader reader(dump.pReader);

        reader.read();

        ASSERT_TRUE(reader.isRead());
        const TSessiondumpMetadata metadata = reader.metadata();
        EXPECT_EQ(metadata.length, header.size() - 5);
        EXPECT_EQ(reader.dataStart(), header.size());
        EXPECT_EQ(dump.position(), header.size());
        EXPECT_EQ(metadata.version, version);
        EXPECT_EQ(metadata.clientVersion, 1285u);
        EXPECT_EQ(metadata.messageEncoding, version >= 6 ? 1 : 0);
        EXPECT_EQ(metadata.assetVersion, 0xA1B2C3D4u);
        EXPECT_EQ(metadata.startTime, QDateTime::fromSecsSinceEpoch(1700000000, Qt::LocalTime));
        EXPECT_EQ(metadata.startTime.timeSpec(), Qt::LocalTime);
        EXPECT_EQ(metadata.worldName, QString("Norvagard"));
        EXPECT_EQ(metadata.loginField, 0x01020304u);
        EXPECT_EQ(metadata.characterName, QString::fromLatin1("G\xf6ran"));
        EXPECT_EQ(metadata.extraByte, version >= 5 ? 7 : 0);
        EXPECT_EQ(metadata.extraText, version >= 5 ? QString("carried") : QString());
        EXPECT_EQ(metadata.extraValue1, version >= 5 ? 0xBEEF : 0);
        EXPECT_EQ(metadata.extraValue2, version >= 5 ? 513 : 0);
    }
}

// Fed one byte at a time, the reader consumes nothing until the five header bytes are there, and
// then nothing until the whole block is; a default record is reported until then.
TEST(SessiondumpMetadataReader, WaitsForMissingBytesWithoutConsuming)
{
    const QByteArray header = TSessiondumpTestWriter::header(metadataOfVersion(6));
    TGrowingDump dump;
    TSessiondumpMetadataReader reader(dump.pReader);
    for (int size = 0; size < header.size(); ++size)
    {
        SCOPED_TRACE(size);
        reader.read();
        ASSERT_FALSE(reader.isRead());
        EXPECT_EQ(dump.position(), size < 5 ? 0 : 5);
        EXPECT_EQ(reader.dataStart(), size < 5 ? 0 : header.size());
        EXPECT_EQ(reader.metadata().worldName, QString());
        dump.append(header.mid(size, 1));
    }
    reader.read();
    EXPECT_TRUE(reader.isRead());
    EXPECT_EQ(reader.metadata().characterName, QString::fromLatin1("G\xf6ran"));
}

TEST(SessiondumpMetadataReader, RefusesWrongMagicOnceFiveBytesAreThere)
{
    TGrowingDump dump("dm");
    TSessiondumpMetadataReader reader(dump.pReader);
    EXPECT_EQ(thrownMessage<std::runtime_error>([&] { reader.read(); }), "no exception");
    EXPECT_FALSE(reader.isRead());
    dump.append(QByteArray("x\x10\x00", 3));
    EXPECT_EQ(thrownMessage<std::runtime_error>([&] { reader.read(); }), "Magic bytes of sessiondump are invalid");
}

// Every fixed error text of the readers, each from the smallest file that shows it.
TEST(SessiondumpReaders, RaiseTheirFixedErrors)
{
    const QByteArray header = TSessiondumpTestWriter::header(TSessiondumpTestMetadata());
    QByteArray tooShortLength = header;
    tooShortLength[3] = static_cast<char>(header.size() - 5 - 3);
    const QByteArray validPacket = TSessiondumpTestWriter::packetRecord(5, {});

    struct TCase
    {
        const char* name;
        QByteArray bytes;
        std::function<void(const std::shared_ptr<norva::shared::TIODeviceReader>&)> read;
        std::string error;
    };
    const auto readMetadata = [](const std::shared_ptr<norva::shared::TIODeviceReader>& Reader)
    { TSessiondumpMetadataReader(Reader).read(); };
    const auto readPacketHeader = [](const std::shared_ptr<norva::shared::TIODeviceReader>& Reader)
    { TSessiondumpPacketReader(Reader).readHeader(); };
    const auto readMessageHeader = [](const std::shared_ptr<norva::shared::TIODeviceReader>& Reader)
    { TSessiondumpMessageReader(Reader).readHeader(); };
    QByteArray packetWithType = validPacket;
    const std::vector<TCase> cases = {
        {"wrong magic", QByteArray("dmq\x01\x00\x00", 6), readMetadata, "Magic bytes of sessiondump are invalid"},
        {"fields past the length", tooShortLength, readMetadata, "Metadata of sessiondump exceeds its length"},
        {"packet starting with m", "m" + validPacket.mid(1), readPacketHeader,
         "Magic byte of sessiondump packet is invalid"},
        {"packet type 0", validPacket.left(5) + QByteArray(1, '\0') + validPacket.mid(6), readPacketHeader,
         "Packet type of sessiondump packet is invalid"},
        {"packet type 3", validPacket.left(5) + QByteArray(1, '\3') + validPacket.mid(6), readPacketHeader,
         "Packet type of sessiondump packet is invalid"},
        {"packet length below type and timestamp",
         "p" + TSessiondumpTestWriter::uint32(4) + QByteArray(1, '\1') + TSessiondumpTestWriter::uint32(0),
         readPacketHeader, "Length of sessiondump packet is invalid"},
        {"payload of 65,536 bytes",
         "p" + TSessiondumpTestWriter::uint32(5 + 65536) + QByteArray(1, '\1') + TSessiondumpTestWriter::uint32(0),
         readPacketHeader, "Length of sessiondump packet is invalid"},
        {"message kind x", QByteArray("x\x01\x00\x1d", 4), readMessageHeader, "Invalid magic bytes in message header"},
    };
    for (const TCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        TGrowingDump dump(testCase.bytes);
        EXPECT_EQ(thrownMessage<std::runtime_error>([&] { testCase.read(dump.pReader); }), testCase.error);
    }

    TGrowingDump closed(header);
    closed.pBuffer->close();
    EXPECT_EQ(thrownMessage<std::runtime_error>([&] { TSessiondumpMetadataReader(closed.pReader).read(); }),
              "Sessiondump not openend");
}

TEST(SessiondumpPacketReader, ReadsTheHeaderExactly)
{
    const QByteArray payload = TSessiondumpTestWriter::messageRecord('m', TSessiondumpTestWriter::pingMessage());
    TGrowingDump dump(QByteArray("xyz") + TSessiondumpTestWriter::packetRecord(0xFEDCBA98, payload, 2));
    dump.pBuffer->seek(3);
    TSessiondumpPacketReader reader(dump.pReader);

    reader.readHeader();

    const TSessiondumpPacketInfo info = reader.packetInfo();
    ASSERT_TRUE(info.headerRead);
    EXPECT_EQ(info.recordPosition, 3);
    EXPECT_EQ(info.length, 5u + payload.size());
    EXPECT_EQ(info.type, 2u);
    EXPECT_EQ(info.timestamp, 0xFEDCBA98LL);
    EXPECT_EQ(info.payloadPosition, 13u);
    EXPECT_EQ(info.payloadLength, payload.size());
    EXPECT_EQ(info.endPosition, 13u + payload.size());
    EXPECT_TRUE(reader.isCompletelyAvailable());
    EXPECT_FALSE(reader.isAtEnd());

    reader.skipToEnd();
    EXPECT_TRUE(dump.pBuffer->atEnd());
    EXPECT_FALSE(reader.isHeaderRead());
    EXPECT_EQ(reader.packetInfo().type, 255u);
    EXPECT_EQ(reader.packetInfo().endPosition, 0u);
}

// Nine bytes are not a header; a header whose payload is partly there is not complete until the
// rest arrives, and the header is not read again for that.
TEST(SessiondumpPacketReader, ReportsAvailabilityWithoutReadingAgain)
{
    const QByteArray payload =
        TSessiondumpTestWriter::messageRecord('m', TSessiondumpTestWriter::loginErrorMessage("late"));
    const QByteArray packet = TSessiondumpTestWriter::packetRecord(42, payload);
    TGrowingDump dump(packet.left(9));
    TSessiondumpPacketReader reader(dump.pReader);

    reader.readHeader();
    EXPECT_FALSE(reader.isHeaderRead());
    EXPECT_EQ(dump.position(), 0);

    dump.append(packet.mid(9, 3));
    reader.readHeader();
    ASSERT_TRUE(reader.isHeaderRead());
    EXPECT_EQ(dump.position(), 10);
    EXPECT_FALSE(reader.isCompletelyAvailable());

    dump.append(packet.mid(12));
    EXPECT_TRUE(reader.isCompletelyAvailable());
    EXPECT_EQ(dump.position(), 10);
    EXPECT_EQ(reader.packetInfo().timestamp, 42);
}

TEST(SessiondumpMessageReader, ReadsHeaderAndPeeksTheBody)
{
    const QByteArray body = TSessiondumpTestWriter::loginErrorMessage("peek");
    TGrowingDump dump(TSessiondumpTestWriter::messageRecord('c', body) +
                      TSessiondumpTestWriter::messageRecord('m', {}) + "m");
    TSessiondumpMessageReader reader(dump.pReader);
    EXPECT_TRUE(reader.readRawBytes().isEmpty());

    reader.readHeader();
    TSessiondumpMessageInfo info = reader.messageInfo();
    EXPECT_EQ(info.kind, static_cast<std::uint32_t>('c'));
    EXPECT_EQ(info.bodyLength, body.size());
    EXPECT_EQ(info.bodyPosition, 3u);
    EXPECT_EQ(info.endPosition, 3u + body.size());
    EXPECT_EQ(info.firstBodyByte, 20);
    EXPECT_EQ(info.timestamp, 0);
    EXPECT_TRUE(reader.isAtBodyStart());
    EXPECT_EQ(reader.readRawBytes(), body);
    EXPECT_EQ(reader.readRawBytes(), body);
    EXPECT_EQ(dump.position(), 3);
    dump.pReader->readUInt8();
    EXPECT_TRUE(reader.isOnlyFirstByteConsumed());
    EXPECT_FALSE(reader.isConsumed());

    reader.skipToEnd();
    EXPECT_EQ(dump.position(), 3 + body.size());
    EXPECT_FALSE(reader.isHeaderRead());

    reader.readHeader();
    info = reader.messageInfo();
    EXPECT_EQ(info.bodyLength, 0);
    EXPECT_EQ(info.endPosition, info.bodyPosition);
    EXPECT_TRUE(reader.isConsumed());
}

TEST(SessiondumpReader, MovesFromClosedToOpenToMetadataRead)
{
    const QByteArray header = TSessiondumpTestWriter::header(TSessiondumpTestMetadata());
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->setData(header.left(header.size() - 1));
    auto pStream = std::make_shared<norva::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer);
    auto pFactory = std::make_shared<TSessiondumpFactory>();
    const std::shared_ptr<TSessiondumpReader> pReader = pFactory->createReader(pStream);
    EXPECT_EQ(pReader->state(), TSessiondumpReader::StateClosed);

    EXPECT_FALSE(pReader->readMetadata().read);
    EXPECT_TRUE(pBuffer->isOpen());
    EXPECT_EQ(pReader->state(), TSessiondumpReader::StateOpen);

    pBuffer->buffer().append(header.right(1));
    EXPECT_EQ(pReader->readMetadata().worldName, QString("Testworld"));
    EXPECT_EQ(pReader->state(), TSessiondumpReader::StateMetadataRead);
    EXPECT_TRUE(pReader->metadataReader()->isRead());

    pReader->close();
    EXPECT_FALSE(pBuffer->isOpen());
    EXPECT_EQ(pReader->state(), TSessiondumpReader::StateClosed);
}

TEST(SessiondumpFactory, NeedsSharedOwnershipToBuildAReader)
{
    TSessiondumpFactory factory;
    TGrowingDump dump;
    EXPECT_THROW(factory.createReader(dump.pReader), std::bad_weak_ptr);
}
