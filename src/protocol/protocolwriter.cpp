#include "protocol/protocolwriter.h"

#include "shared/iodevicewriter.h"

#include <utility>

namespace norva::protocol
{

TProtocolWriter::TProtocolWriter(std::shared_ptr<norva::shared::TIODeviceWriter> DeviceWriter)
    : m_pDeviceWriter(std::move(DeviceWriter))
{
}

TProtocolWriter::~TProtocolWriter() = default;

std::shared_ptr<norva::shared::TIODeviceWriter> TProtocolWriter::deviceWriter() const
{
    return m_pDeviceWriter;
}

void TProtocolWriter::writeCoordinate(const norva::worldmap::TWorldMapCoordinate& Coordinate)
{
    m_pDeviceWriter->writeUInt16(static_cast<quint16>(Coordinate.getX()));
    m_pDeviceWriter->writeUInt16(static_cast<quint16>(Coordinate.getY()));
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Coordinate.getZ()));
}

} // namespace norva::protocol
