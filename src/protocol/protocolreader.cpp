#include "protocol/protocolreader.h"

#include "shared/colorpalette.h"
#include "shared/iodevicereader.h"

namespace norva::protocol
{

TProtocolReader::TProtocolReader(std::shared_ptr<norva::shared::TIODeviceReader> DeviceReader)
    : m_pDeviceReader(std::move(DeviceReader))
{
}

TProtocolReader::~TProtocolReader() = default;

std::shared_ptr<norva::shared::TIODeviceReader> TProtocolReader::getDeviceReader() const
{
    return m_pDeviceReader;
}

norva::worldmap::TWorldMapCoordinate TProtocolReader::readCoordinate(int PreReadX)
{
    const int x = PreReadX == 0xFFFF ? m_pDeviceReader->readUInt16() : PreReadX;
    const int y = m_pDeviceReader->readUInt16();
    const int z = m_pDeviceReader->readUInt8();
    return norva::worldmap::TWorldMapCoordinate(x, y, z);
}

QColor TProtocolReader::readColor()
{
    return ::shared::colorFromEightBitIndex(m_pDeviceReader->readUInt8());
}

double TProtocolReader::readDouble()
{
    const quint8 precision = m_pDeviceReader->readUInt8();
    const quint32 raw = m_pDeviceReader->readUInt32();
    return norva::shared::TIODeviceReader::fixedPointToDouble(precision, raw);
}

} // namespace norva::protocol
