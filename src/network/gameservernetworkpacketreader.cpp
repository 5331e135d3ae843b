#include "network/gameservernetworkpacketreader.h"

#include "shared/iodevicereader.h"

#include <stdexcept>
#include <string>

namespace norva::network
{

TGameserverNetworkPacketReader::TGameserverNetworkPacketReader(std::shared_ptr<norva::shared::TIODeviceReader> Reader)
    : m_pReader(std::move(Reader))
{
}

TGameserverNetworkPacketReader::~TGameserverNetworkPacketReader() = default;

bool TGameserverNetworkPacketReader::hasHeader() const
{
    return m_Header.headerRead;
}

void TGameserverNetworkPacketReader::readHeader()
{
    if (!m_pReader->hasBytesAvailable(HEADER_SIZE))
    {
        return;
    }
    const uint16_t size = m_pReader->readUInt16();
    const uint32_t sequenceWord = m_pReader->readUInt32();
    if (size < SEQUENCE_WORD_SIZE)
    {
        throw std::runtime_error("Invalid frame size " + std::to_string(size) + " in the gameserver stream");
    }
    m_Header.headerRead = true;
    m_Header.size = size;
    m_Header.payloadLength = static_cast<uint16_t>(size - SEQUENCE_WORD_SIZE);
    m_Header.sequenceNumber = sequenceWord & SEQUENCE_NUMBER_MASK;
    m_Header.singleCompression = (sequenceWord & SINGLE_COMPRESSION_BIT) != 0;
    m_Header.streamCompression = (sequenceWord & STREAM_COMPRESSION_BIT) != 0;
}

TGameserverNetworkPacketReader::THeader TGameserverNetworkPacketReader::getHeader() const
{
    return m_Header;
}

bool TGameserverNetworkPacketReader::isPacketReady() const
{
    return m_Header.headerRead && m_pReader->hasBytesAvailable(m_Header.payloadLength);
}

TGameserverNetworkPacket TGameserverNetworkPacketReader::readPacket()
{
    if (!isPacketReady())
    {
        throw std::runtime_error("Packet is not ready");
    }
    TGameserverNetworkPacket packet(TGameserverNetworkPacket::DirectionReceived,
                                    m_pReader->readBytes(m_Header.payloadLength));
    packet.sequenceNumber = m_Header.sequenceNumber;
    if (m_Header.streamCompression)
    {
        packet.compression = TGameserverNetworkPacket::CompressionStream;
    }
    else if (m_Header.singleCompression)
    {
        packet.compression = TGameserverNetworkPacket::CompressionSingle;
    }
    m_Header = THeader();
    return packet;
}

void TGameserverNetworkPacketReader::reset()
{
    m_Header = THeader();
}

} // namespace norva::network
