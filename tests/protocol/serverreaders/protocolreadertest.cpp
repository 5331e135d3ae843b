#include "protocol/protocolreader.h"
#include "shared/colorpalette.h"
#include "shared/iodevicereader.h"

#include "serverreaderharness.h"

#include <gtest/gtest.h>

using norva::test::hexBytes;

namespace
{

std::shared_ptr<norva::protocol::TProtocolReader> readerOver(const char* Hex)
{
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->setData(hexBytes(Hex));
    pBuffer->open(QIODevice::ReadOnly);
    return std::make_shared<norva::protocol::TProtocolReader>(
        std::make_shared<norva::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer));
}

TEST(ProtocolReader, coordinatesWithAndWithoutAPreReadX)
{
    EXPECT_EQ(readerOver("10 00 20 00 07")->readCoordinate(), norva::worldmap::TWorldMapCoordinate(16, 32, 7));
    EXPECT_EQ(readerOver("20 00 07")->readCoordinate(5), norva::worldmap::TWorldMapCoordinate(5, 32, 7));
    EXPECT_EQ(readerOver("FF FF FF FF 0F")->readCoordinate(), norva::worldmap::TWorldMapCoordinate(65535, 65535, 15));
}

TEST(ProtocolReader, colourAndFixedPointNumber)
{
    EXPECT_EQ(readerOver("D7")->readColor(), shared::colorFromEightBitIndex(215));
    EXPECT_DOUBLE_EQ(readerOver("02 FF FF FF 7F")->readDouble(), 0.0);
    EXPECT_DOUBLE_EQ(readerOver("02 63 00 00 80")->readDouble(), 1.0);
    EXPECT_DOUBLE_EQ(readerOver("00 FF FF FF FF")->readDouble(), 2147483648.0);
}

TEST(ProtocolReader, sharesItsStreamReaderAndFailsOnShortData)
{
    const auto pReader = readerOver("01 00 02");
    EXPECT_EQ(pReader->getDeviceReader(), pReader->getDeviceReader());
    try
    {
        pReader->readCoordinate();
        FAIL() << "no error";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "not enough bytes (2) available at position 2");
    }
}

} // namespace
