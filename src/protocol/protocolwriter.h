#pragma once

#include "worldmap/worldmapcoordinate.h"

#include <memory>

namespace norva::shared
{
class TIODeviceWriter;
}

namespace norva::protocol
{

// Writes the protocol's composite primitives on top of the little-endian stream writer.
class TProtocolWriter
{
public:
    explicit TProtocolWriter(std::shared_ptr<norva::shared::TIODeviceWriter> DeviceWriter);
    virtual ~TProtocolWriter();
    TProtocolWriter(const TProtocolWriter&) = delete;
    TProtocolWriter& operator=(const TProtocolWriter&) = delete;

    virtual std::shared_ptr<norva::shared::TIODeviceWriter> deviceWriter() const;
    // x and y as uint16, z as uint8: the low bytes of each member.
    virtual void writeCoordinate(const norva::worldmap::TWorldMapCoordinate& Coordinate);

private:
    std::shared_ptr<norva::shared::TIODeviceWriter> m_pDeviceWriter;
};

} // namespace norva::protocol
