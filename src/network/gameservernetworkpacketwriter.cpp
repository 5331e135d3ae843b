#include "network/gameservernetworkpacketwriter.h"

#include "shared/iodevicewriter.h"

#include <stdexcept>
#include <string>

namespace norva::network
{

TGameserverNetworkPacketWriter::TGameserverNetworkPacketWriter(std::shared_ptr<norva::shared::TIODeviceWriter> Writer)
    : m_pWriter(std::move(Writer))
{
}

TGameserverNetworkPacketWriter::~TGameserverNetworkPacketWriter() = default;

void TGameserverNetworkPacketWriter::writePacket(const TGameserverNetworkPacket& Packet)
{
    // A longer payload would not fit the size field, and a truncated size would leave the peer
    // reading the rest of the payload as frames.
    if (Packet.payload.size() > MAXIMUM_PAYLOAD_SIZE)
    {
        throw std::length_error("Packet payload of " + std::to_string(Packet.payload.size()) +
                                " bytes does not fit into a frame");
    }
    m_pWriter->writeUInt16(static_cast<quint16>(Packet.payload.size() + 4));
    m_pWriter->writeUInt32(Packet.sequenceNumber);
    m_pWriter->writeBytes(Packet.payload);
}

} // namespace norva::network
