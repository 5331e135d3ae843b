#include "shared/iodevicereader.h"
#include "shared/iodevicewriter.h"
#include "support/thrownmessage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <thread>

using norva::shared::TIODeviceReader;
using norva::shared::TIODeviceWriter;
using norva::test::thrownMessage;

namespace
{

std::shared_ptr<QBuffer> openBuffer(const QByteArray& Bytes)
{
    auto buffer = std::make_shared<QBuffer>();
    buffer->setData(Bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

TIODeviceReader readerOver(const std::shared_ptr<QBuffer>& Buffer)
{
    return TIODeviceReader(QDataStream::LittleEndian, Buffer);
}

} // namespace

TEST(IODeviceReader, ReadsLittleEndianValues)
{
    auto buffer = openBuffer(QByteArray::fromHex("0100"
                                                 "ffffffff"
                                                 "0807060504030201"
                                                 "ff"
                                                 "feff"
                                                 "00"
                                                 "02"
                                                 "78563412"));
    TIODeviceReader reader(QDataStream::LittleEndian, buffer);
    EXPECT_EQ(reader.readUInt16(), 1);
    EXPECT_EQ(reader.readInt32(), -1);
    EXPECT_EQ(reader.readUInt64(), 0x0102030405060708ULL);
    EXPECT_EQ(reader.readInt8(), -1);
    EXPECT_EQ(reader.readInt16(), -2);
    EXPECT_FALSE(reader.readBool());
    EXPECT_TRUE(reader.readBool()); // any non-zero byte is true
    EXPECT_EQ(reader.readUInt32(), 0x12345678u);
    EXPECT_EQ(reader.bytesAvailable(), 0);
}

TEST(IODeviceReader, ReadsFixedPointDoubles)
{
    struct TCase
    {
        quint8 precision;
        quint32 raw;
        double expected;
    };
    const TCase cases[] = {
        {2, 2147483647u, 0.0},          {2, 2147483647u + 100u, 1.0},   {0, 0u, -2147483647.0},
        {0, 4294967295u, 2147483648.0}, {3, 2147483647u - 1500u, -1.5},
    };
    for (const TCase& testCase : cases)
    {
        QByteArray bytes;
        {
            auto buffer = std::make_shared<QBuffer>(&bytes);
            buffer->open(QIODevice::WriteOnly);
            TIODeviceWriter writer(QDataStream::LittleEndian, buffer);
            writer.writeUInt8(testCase.precision);
            writer.writeUInt32(testCase.raw);
        }
        auto reader = readerOver(openBuffer(bytes));
        EXPECT_DOUBLE_EQ(reader.readDouble(), testCase.expected) << int(testCase.precision) << " " << testCase.raw;
    }
}

TEST(IODeviceReader, FailedReadsThrowAndLeaveThePositionUnchanged)
{
    struct TCase
    {
        const char* name;
        QByteArray bytesAfterPrefix;
        std::function<void(TIODeviceReader&)> read;
        std::string expectedText;
    };
    // Two bytes are read first, so the failures happen at position 2.
    const TCase cases[] = {
        {"uint32 of 3 bytes", QByteArray::fromHex("010203"), [](TIODeviceReader& r) { r.readUInt32(); },
         "not enough bytes (4) available at position 2"},
        {"uint64 of 7 bytes", QByteArray(7, 'x'), [](TIODeviceReader& r) { r.readInt64(); },
         "not enough bytes (8) available at position 2"},
        {"uint8 of nothing", QByteArray(), [](TIODeviceReader& r) { r.readUInt8(); },
         "not enough bytes (1) available at position 2"},
        {"peek of nothing", QByteArray(), [](TIODeviceReader& r) { r.peekUInt8(); },
         "not enough bytes (1) available at position 2"},
        {"bytes", QByteArray(5, 'x'), [](TIODeviceReader& r) { r.readBytes(6); },
         "not enough bytes (6) available at position 2"},
        {"double without its raw value", QByteArray::fromHex("02aabbcc"), [](TIODeviceReader& r) { r.readDouble(); },
         "not enough bytes (5) available at position 2"},
        // The whole string is checked before its length is consumed.
        {"short uint8 string", QByteArray::fromHex("05") + "abcd",
         [](TIODeviceReader& r) { r.readStringWithUInt8Length(); }, "not enough bytes (6) available at position 2"},
        {"short uint16 string", QByteArray::fromHex("0301") + QByteArray(258, 'a'),
         [](TIODeviceReader& r) { r.readStringWithUInt16Length(); }, "not enough bytes (261) available at position 2"},
        {"uint16 string without its length", QByteArray::fromHex("03"),
         [](TIODeviceReader& r) { r.readStringWithUInt16Length(); }, "not enough bytes (2) available at position 2"},
    };
    for (const TCase& testCase : cases)
    {
        const QByteArray bytes = QByteArray("pp") + testCase.bytesAfterPrefix;
        auto buffer = openBuffer(bytes);
        auto reader = readerOver(buffer);
        reader.readUInt16();
        EXPECT_EQ(thrownMessage<std::runtime_error>([&] { testCase.read(reader); }), testCase.expectedText)
            << testCase.name;
        EXPECT_EQ(reader.pos(), 2) << testCase.name;
        EXPECT_EQ(reader.readBytes(static_cast<quint32>(testCase.bytesAfterPrefix.size())), testCase.bytesAfterPrefix)
            << testCase.name;
    }
}

TEST(IODeviceReader, PeeksAndSkips)
{
    auto reader = readerOver(openBuffer(QByteArray::fromHex("2a2b2c2d2e")));
    EXPECT_EQ(reader.peekUInt8(), 0x2a);
    EXPECT_EQ(reader.peekUInt8(), 0x2a);
    EXPECT_EQ(reader.peekBytes(3), QByteArray::fromHex("2a2b2c"));
    EXPECT_EQ(reader.pos(), 0);

    reader.skipTo(0);
    EXPECT_EQ(reader.pos(), 0);
    reader.skipTo(3);
    EXPECT_EQ(reader.readUInt8(), 0x2d);
    EXPECT_EQ(thrownMessage<std::runtime_error>([&] { reader.skipTo(2); }),
              "can't skip. pos is already bigger than skip position.");
    EXPECT_EQ(thrownMessage<std::runtime_error>([&] { reader.skipTo(6); }),
              "not enough bytes (2) available at position 4");
    EXPECT_EQ(reader.pos(), 4);
}

// The end test counts a last single byte as the end, and an empty device as ended.
TEST(IODeviceReader, EndsOneByteBeforeTheSize)
{
    auto reader = readerOver(openBuffer(QByteArray::fromHex("010203")));
    std::vector<bool> ends;
    for (qint64 position = 0; position <= 3; ++position)
    {
        reader.seek(position);
        ends.push_back(reader.atEnd());
    }
    EXPECT_EQ(ends, (std::vector<bool>{false, false, true, true}));
    EXPECT_TRUE(readerOver(openBuffer(QByteArray())).atEnd());
}

// An in-memory buffer is read where its bytes are: the same values in either byte order as
// through a data stream, bytes appended behind the position are seen, the buffer's position
// follows every read, and a buffer that cannot be read is refused like an empty device.
TEST(IODeviceReader, ReadsBuffersInPlaceAsTheyGrow)
{
    const QByteArray bytes = QByteArray::fromHex("0102"
                                                 "0a0b0c0d"
                                                 "0003"
                                                 "4dfc7a"
                                                 "ee");
    for (const QDataStream::ByteOrder order : {QDataStream::LittleEndian, QDataStream::BigEndian})
    {
        SCOPED_TRACE(order == QDataStream::LittleEndian ? "little-endian" : "big-endian");
        QDataStream expected(bytes);
        expected.setByteOrder(order);
        quint16 first = 0;
        quint32 second = 0;
        expected >> first >> second;

        auto buffer = std::make_shared<QBuffer>();
        buffer->open(QIODevice::ReadWrite);
        buffer->write(bytes.left(3));
        buffer->seek(0);
        TIODeviceReader reader(order, buffer);
        EXPECT_EQ(reader.readUInt16(), first);
        EXPECT_FALSE(reader.hasBytesAvailable(4));
        EXPECT_EQ(thrownMessage<std::runtime_error>([&] { reader.readUInt32(); }),
                  "not enough bytes (4) available at position 2");
        // The rest arrives behind the reading position.
        buffer->seek(buffer->size());
        buffer->write(bytes.mid(3));
        buffer->seek(2);
        EXPECT_EQ(reader.readUInt32(), second);
        EXPECT_EQ(buffer->pos(), 6);
        if (order == QDataStream::BigEndian)
        {
            // Latin-1 bytes, three of them.
            EXPECT_EQ(reader.readStringWithUInt16Length(), QString::fromUtf8("M\xC3\xBCz"));
            EXPECT_EQ(reader.peekUInt8(), 0xee);
            EXPECT_EQ(reader.readBytes(1), QByteArray::fromHex("ee"));
            EXPECT_EQ(reader.bytesAvailable(), 0);
        }
        else
        {
            // 0x0300 little-endian is 768 bytes: more than there are.
            EXPECT_EQ(thrownMessage<std::runtime_error>([&] { reader.readStringWithUInt16Length(); }),
                      "not enough bytes (770) available at position 6");
            EXPECT_EQ(buffer->pos(), 6);
        }
    }

    auto closed = std::make_shared<QBuffer>();
    closed->setData(bytes);
    TIODeviceReader reader(QDataStream::LittleEndian, closed);
    EXPECT_FALSE(reader.hasBytesAvailable(1));
    EXPECT_THROW(reader.readUInt8(), std::runtime_error);
    auto writeOnly = std::make_shared<QBuffer>();
    writeOnly->open(QIODevice::WriteOnly);
    writeOnly->write(bytes);
    writeOnly->seek(0);
    TIODeviceReader writeOnlyReader(QDataStream::LittleEndian, writeOnly);
    EXPECT_THROW(writeOnlyReader.readUInt16(), std::runtime_error);
}

TEST(IODeviceReader, AnswersAvailabilityBeyondTheScratchBuffer)
{
    constexpr quint32 oneMebibyte = 1024 * 1024;
    auto reader = readerOver(openBuffer(QByteArray(static_cast<int>(oneMebibyte) + 10, 'a')));
    EXPECT_TRUE(reader.hasBytesAvailable(0));
    EXPECT_TRUE(reader.hasBytesAvailable(oneMebibyte));
    EXPECT_TRUE(reader.hasBytesAvailable(oneMebibyte + 10));
    EXPECT_FALSE(reader.hasBytesAvailable(oneMebibyte + 11));
    EXPECT_EQ(reader.readBytes(oneMebibyte + 10).size(), static_cast<int>(oneMebibyte) + 10);
}

TEST(IODeviceReader, ClosesOnlyADeviceItOpenedItself)
{
    auto buffer = std::make_shared<QBuffer>();
    {
        TIODeviceReader reader(QDataStream::LittleEndian, buffer);
        EXPECT_FALSE(reader.isOpen());
        EXPECT_TRUE(reader.open(QIODevice::ReadOnly));
        EXPECT_TRUE(reader.isOpen());
    }
    EXPECT_FALSE(buffer->isOpen());

    buffer->open(QIODevice::ReadOnly);
    {
        TIODeviceReader reader(QDataStream::LittleEndian, buffer);
    }
    EXPECT_TRUE(buffer->isOpen());
}

TEST(IODeviceReader, ReadersOnSeveralThreadsDoNotDisturbEachOther)
{
    // Every thread checks availability (through the scratch buffer) before each read.
    constexpr int valueCount = 20000;
    QByteArray bytes;
    {
        auto buffer = std::make_shared<QBuffer>(&bytes);
        buffer->open(QIODevice::WriteOnly);
        TIODeviceWriter writer(QDataStream::LittleEndian, buffer);
        for (int value = 0; value < valueCount; ++value)
        {
            writer.writeUInt32(static_cast<quint32>(value) * 2654435761u);
        }
    }
    std::vector<std::future<bool>> results;
    for (int thread = 0; thread < 8; ++thread)
    {
        results.push_back(std::async(std::launch::async,
                                     [bytes]
                                     {
                                         auto buffer = std::make_shared<QBuffer>();
                                         buffer->setData(bytes);
                                         buffer->open(QIODevice::ReadOnly);
                                         TIODeviceReader reader(QDataStream::LittleEndian, buffer);
                                         for (int value = 0; value < valueCount; ++value)
                                         {
                                             if (!reader.hasBytesAvailable(4) ||
                                                 reader.readUInt32() != static_cast<quint32>(value) * 2654435761u)
                                             {
                                                 return false;
                                             }
                                         }
                                         return !reader.hasBytesAvailable(1);
                                     }));
    }
    for (auto& result : results)
    {
        EXPECT_TRUE(result.get());
    }
}

TEST(IODeviceReader, WaitsForAPartialFrameOnALoopbackSocket)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.serverPort());
    ASSERT_TRUE(server.waitForNewConnection(5000));
    std::shared_ptr<QTcpSocket> accepted(server.nextPendingConnection());
    ASSERT_TRUE(accepted);
    ASSERT_TRUE(client.waitForConnected(5000));

    const auto waitFor = [&](qint64 Count)
    {
        QElapsedTimer timer;
        timer.start();
        while (accepted->bytesAvailable() < Count && timer.elapsed() < 5000)
        {
            accepted->waitForReadyRead(100);
        }
    };

    TIODeviceReader reader(QDataStream::LittleEndian, accepted);
    client.write(QByteArray::fromHex("785634"));
    client.flush();
    waitFor(3);
    EXPECT_FALSE(reader.hasBytesAvailable(4));
    EXPECT_EQ(thrownMessage<std::runtime_error>([&] { reader.readUInt32(); }),
              "not enough bytes (4) available at position 0");

    client.write(QByteArray::fromHex("12"));
    client.flush();
    waitFor(4);
    EXPECT_TRUE(reader.hasBytesAvailable(4));
    EXPECT_EQ(reader.readUInt32(), 0x12345678u);

    QTcpSocket unconnected;
    TIODeviceReader unconnectedReader(QDataStream::LittleEndian,
                                      std::shared_ptr<QTcpSocket>(&unconnected, [](QTcpSocket*) {}));
    EXPECT_EQ(thrownMessage<std::runtime_error>([&] { unconnectedReader.readUInt8(); }),
              "attempting to read from unconnected socket");
}

TEST(IODeviceWriter, RoundTripsValuesAtTheirEdges)
{
    const QString latin1 = QString::fromUtf8("caf\xC3\xA9");
    const QString longest8(255, QLatin1Char('a'));
    const QString longest16(65535, QLatin1Char('b'));
    QByteArray bytes;
    {
        auto buffer = std::make_shared<QBuffer>(&bytes);
        TIODeviceWriter writer(QDataStream::LittleEndian, buffer);
        ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
        writer.writeUInt8(0);
        writer.writeUInt8(0xFF);
        writer.writeUInt16(0xFFFF);
        writer.writeUInt32(0xFFFFFFFFu);
        writer.writeUInt64(0xFFFFFFFFFFFFFFFFull);
        writer.writeUInt16(static_cast<quint16>(qint16(-32768)));
        writer.writeUInt32(static_cast<quint32>(std::numeric_limits<qint32>::min()));
        writer.writeUInt64(static_cast<quint64>(std::numeric_limits<qint64>::min()));
        writer.writeBool(true);
        writer.writeBool(false);
        writer.writeStringWithUInt8Length(QString());
        writer.writeStringWithUInt16Length(QString());
        writer.writeStringWithUInt8Length(latin1);
        writer.writeStringWithUInt8Length(longest8);
        writer.writeStringWithUInt16Length(longest16);
        writer.writeBytes(QByteArray::fromHex("c0ffee"));
        EXPECT_EQ(writer.pos(), writer.size());
    }
    auto reader = readerOver(openBuffer(bytes));
    EXPECT_EQ(reader.readUInt8(), 0);
    EXPECT_EQ(reader.readUInt8(), 0xFF);
    EXPECT_EQ(reader.readUInt16(), 0xFFFF);
    EXPECT_EQ(reader.readUInt32(), 0xFFFFFFFFu);
    EXPECT_EQ(reader.readUInt64(), 0xFFFFFFFFFFFFFFFFull);
    EXPECT_EQ(reader.readInt16(), -32768);
    EXPECT_EQ(reader.readInt32(), std::numeric_limits<qint32>::min());
    EXPECT_EQ(reader.readInt64(), std::numeric_limits<qint64>::min());
    EXPECT_TRUE(reader.readBool());
    EXPECT_FALSE(reader.readBool());
    EXPECT_EQ(reader.readStringWithUInt8Length(), QString());
    EXPECT_EQ(reader.readStringWithUInt16Length(), QString());
    EXPECT_EQ(reader.readStringWithUInt8Length(), latin1);
    EXPECT_EQ(reader.readStringWithUInt8Length(), longest8);
    EXPECT_EQ(reader.readStringWithUInt16Length(), longest16);
    EXPECT_EQ(reader.readBytes(3), QByteArray::fromHex("c0ffee"));
    EXPECT_EQ(reader.bytesAvailable(), 0);
}

TEST(IODeviceWriter, WritesStringsAsCountAndLatin1Bytes)
{
    QByteArray bytes;
    auto buffer = std::make_shared<QBuffer>(&bytes);
    buffer->open(QIODevice::WriteOnly);
    TIODeviceWriter writer(QDataStream::LittleEndian, buffer);
    writer.writeStringWithUInt8Length(QString());
    writer.writeStringWithUInt16Length(QString());
    // A character beyond Latin-1 becomes one substitute byte: the count stays the character count.
    writer.writeStringWithUInt16Length(QString::fromUtf8("a\xD0\xB6"
                                                         "b"));
    EXPECT_EQ(bytes, QByteArray::fromHex("00"
                                         "0000"
                                         "0300") +
                         "a?b");
}

TEST(IODeviceWriter, RefusesStringsLongerThanTheirLengthField)
{
    QByteArray bytes;
    auto buffer = std::make_shared<QBuffer>(&bytes);
    buffer->open(QIODevice::WriteOnly);
    TIODeviceWriter writer(QDataStream::LittleEndian, buffer);
    EXPECT_THROW(writer.writeStringWithUInt8Length(QString(256, QLatin1Char('x'))), std::length_error);
    EXPECT_THROW(writer.writeStringWithUInt16Length(QString(65536, QLatin1Char('x'))), std::length_error);
    EXPECT_TRUE(bytes.isEmpty());
    writer.writeStringWithUInt16Length(QString(256, QLatin1Char('x')));
    EXPECT_EQ(bytes.size(), 258);
}
