#pragma once

#include "worldmap/worldmapcoordinate.h"

#include <QColor>

#include <memory>

namespace norva::shared
{
class TIODeviceReader;
} // namespace norva::shared

namespace norva::protocol
{

// The game-specific reads on top of the stream reader: map coordinates, 8-bit colours and the
// fixed-point number.
class TProtocolReader
{
public:
    explicit TProtocolReader(std::shared_ptr<norva::shared::TIODeviceReader> DeviceReader);
    virtual ~TProtocolReader();

    virtual std::shared_ptr<norva::shared::TIODeviceReader> getDeviceReader() const;
    // x, y as UInt16 and z as UInt8. A caller that had to look at x first to tell a map position
    // from another kind of position passes the x it read; 65535 means x is still on the wire.
    virtual norva::worldmap::TWorldMapCoordinate readCoordinate(int PreReadX = 65535);
    virtual QColor readColor();
    virtual double readDouble();

private:
    std::shared_ptr<norva::shared::TIODeviceReader> m_pDeviceReader;
};

} // namespace norva::protocol
