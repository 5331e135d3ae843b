#pragma once

#include "sessiondump/sessiondumppacketinfo.h"

#include <memory>

namespace norva::shared
{
class TIODeviceReader;
} // namespace norva::shared

namespace norva::sessiondump
{

// Reads the header of the next packet record once its ten fixed bytes are there, and tells when
// the packet's payload has arrived completely.
class TSessiondumpPacketReader
{
public:
    explicit TSessiondumpPacketReader(std::shared_ptr<norva::shared::TIODeviceReader> Reader);
    virtual ~TSessiondumpPacketReader();

    virtual bool isHeaderRead() const;
    // Returns without change while fewer than ten bytes are there. Throws std::runtime_error
    // "Magic byte of sessiondump packet is invalid", "Packet type of sessiondump packet is invalid"
    // or, for a length that cannot hold the type and timestamp or a payload above 65,535 bytes,
    // "Length of sessiondump packet is invalid".
    virtual void readHeader();
    virtual TSessiondumpPacketInfo packetInfo() const;
    // Moves to the packet's end and back to the reset state.
    virtual void skipToEnd();
    virtual bool isAtEnd() const;
    // A header is read, the position is still at its payload, and the whole payload is there.
    virtual bool isCompletelyAvailable() const;
    virtual void reset();

private:
    std::shared_ptr<norva::shared::TIODeviceReader> m_pReader;
    TSessiondumpPacketInfo m_PacketInfo;
};

} // namespace norva::sessiondump
