#pragma once

#include "network/gameservernetworkpacket.h"

#include <memory>

namespace norva::shared
{
class TIODeviceWriter;
}

namespace norva::network
{

// Writes a packet as one frame: size (payload length + 4), the sequence number as the whole
// sequence word (the client never compresses), the payload.
class TGameserverNetworkPacketWriter
{
public:
    static constexpr int MAXIMUM_PAYLOAD_SIZE = 0xFFFF - 4;

    explicit TGameserverNetworkPacketWriter(std::shared_ptr<norva::shared::TIODeviceWriter> Writer);
    virtual ~TGameserverNetworkPacketWriter();
    TGameserverNetworkPacketWriter(const TGameserverNetworkPacketWriter&) = delete;
    TGameserverNetworkPacketWriter& operator=(const TGameserverNetworkPacketWriter&) = delete;

    // The caller keeps sequence numbers below 2^30. A payload above MAXIMUM_PAYLOAD_SIZE throws
    // std::length_error and writes nothing.
    virtual void writePacket(const TGameserverNetworkPacket& Packet);

private:
    std::shared_ptr<norva::shared::TIODeviceWriter> m_pWriter;
};

} // namespace norva::network
