#include "sessiondump/sessiondumppacketreader.h"

#include "sessiondump/sessiondumpformat.h"
#include "shared/iodevicereader.h"

#include <limits>
#include <stdexcept>

namespace norva::sessiondump
{

TSessiondumpPacketReader::TSessiondumpPacketReader(std::shared_ptr<norva::shared::TIODeviceReader> Reader)
    : m_pReader(std::move(Reader))
{
}

TSessiondumpPacketReader::~TSessiondumpPacketReader() = default;

bool TSessiondumpPacketReader::isHeaderRead() const
{
    return m_PacketInfo.headerRead;
}

void TSessiondumpPacketReader::readHeader()
{
    if (!m_pReader->hasBytesAvailable(SessiondumpPacketHeaderSize))
    {
        return;
    }
    TSessiondumpPacketInfo info;
    info.recordPosition = m_pReader->pos();
    if (m_pReader->readUInt8() != SessiondumpPacketMagic)
    {
        throw std::runtime_error("Magic byte of sessiondump packet is invalid");
    }
    info.length = m_pReader->readUInt32();
    const std::int64_t endPosition = m_pReader->pos() + static_cast<std::int64_t>(info.length);
    info.type = m_pReader->readUInt8();
    if (info.type != 1 && info.type != 2)
    {
        throw std::runtime_error("Packet type of sessiondump packet is invalid");
    }
    info.timestamp = m_pReader->readUInt32();
    // Positions are held in 32 bits and the payload length in 16: a length that does not fit
    // them would make the record's end point somewhere the payload does not.
    if (info.length < SessiondumpPacketLengthOverhead ||
        info.length - SessiondumpPacketLengthOverhead > SessiondumpMaximumPayloadLength ||
        endPosition > std::numeric_limits<std::uint32_t>::max())
    {
        throw std::runtime_error("Length of sessiondump packet is invalid");
    }
    info.endPosition = static_cast<std::uint32_t>(endPosition);
    info.payloadPosition = static_cast<std::uint32_t>(m_pReader->pos());
    info.payloadLength = static_cast<std::uint16_t>((info.endPosition - info.payloadPosition) % 65536);
    info.headerRead = true;
    m_PacketInfo = info;
}

TSessiondumpPacketInfo TSessiondumpPacketReader::packetInfo() const
{
    return m_PacketInfo;
}

void TSessiondumpPacketReader::skipToEnd()
{
    m_pReader->skipTo(m_PacketInfo.endPosition);
    reset();
}

bool TSessiondumpPacketReader::isAtEnd() const
{
    return m_pReader->pos() == static_cast<qint64>(m_PacketInfo.endPosition);
}

bool TSessiondumpPacketReader::isCompletelyAvailable() const
{
    return m_PacketInfo.headerRead && m_pReader->pos() == static_cast<qint64>(m_PacketInfo.payloadPosition) &&
           m_pReader->hasBytesAvailable(m_PacketInfo.payloadLength);
}

void TSessiondumpPacketReader::reset()
{
    m_PacketInfo = TSessiondumpPacketInfo();
}

} // namespace norva::sessiondump
