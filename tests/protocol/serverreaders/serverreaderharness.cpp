#include "serverreaderharness.h"

#include "protobuf/protocol/maprecords.pb.h"

namespace norva::test
{

norva::appearances::TSpecialAppearancesForProtocolParsing fixtureSpecialAppearances()
{
    return norva::appearances::TSpecialAppearancesForProtocolParsing(
        {CumulativeTypeId}, {LiquidTypeId}, {ContainerTypeId}, {ShowOffTypeId}, {UpgradeableTypeId});
}

QByteArray hexBytes(const char* Hex)
{
    return QByteArray::fromHex(QByteArray(Hex).replace(' ', ""));
}

void setCoordinate(norva::protobuf::protocol::Coordinate& Target, uint32_t X, uint32_t Y, uint32_t Z)
{
    Target.set_x(X);
    Target.set_y(Y);
    Target.set_z(Z);
}

TServerReaderHarness::TServerReaderHarness(const QByteArray& Bytes)
    : m_pBuffer(std::make_shared<QBuffer>())
{
    m_pBuffer->setData(Bytes);
    m_pBuffer->open(QIODevice::ReadOnly);
    m_pStreamReader = std::make_shared<norva::shared::TIODeviceReader>(QDataStream::LittleEndian, m_pBuffer);
    m_pTranslator = std::make_shared<norva::protocol::TProtobufServerMessageTranslator>(
        fixtureSpecialAppearances(), std::make_shared<norva::protocol::TProtocolReader>(m_pStreamReader));
}

void expectReadsEnvelope(const char* Hex, const std::string& ExpectedEnvelope)
{
    SCOPED_TRACE(Hex);
    TServerReaderHarness harness(hexBytes(Hex));
    const auto pEnvelope = harness.next();
    EXPECT_EQ(pEnvelope->SerializePartialAsString(), ExpectedEnvelope);
    EXPECT_TRUE(harness.atEnd()) << "unread bytes after the message at " << harness.position();
}

void expectReadFails(const char* Hex, const std::string& Text)
{
    SCOPED_TRACE(Hex);
    TServerReaderHarness harness(hexBytes(Hex));
    try
    {
        harness.next();
        ADD_FAILURE() << "no error";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_EQ(std::string(error.what()), Text);
    }
}

} // namespace norva::test
