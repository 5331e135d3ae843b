#include "support/gameserver/gameserverpacketbuilder.h"

#include "shared/xteahelper.h"

#include <stdexcept>

namespace norva::test
{

namespace
{

constexpr int LITTLE_ENDIAN_WORDS = 1;

} // namespace

TGameServerPacketBuilder::TGameServerPacketBuilder()
    : m_pXtea(std::make_unique<::shared::TXteaHelper>(LITTLE_ENDIAN_WORDS))
{
}

TGameServerPacketBuilder::~TGameServerPacketBuilder() = default;

void TGameServerPacketBuilder::setXteaKey(const QByteArray& Key)
{
    m_pXtea->setKey(Key);
}

void TGameServerPacketBuilder::setDeflateMode(bool StreamMode)
{
    m_pDeflater = std::make_unique<TRawDeflater>(StreamMode);
}

QByteArray TGameServerPacketBuilder::buildFrame(const TPacket& Packet)
{
    uint32_t word = Packet.sequenceNumber & 0x3FFFFFFF;
    if (Packet.compression == CompressionStream)
    {
        word |= 1u << 30;
    }
    else if (Packet.compression == CompressionSingle)
    {
        word |= 1u << 31;
    }
    return frame(word, buildPayload(Packet));
}

QByteArray TGameServerPacketBuilder::buildPayload(const TPacket& Packet)
{
    QByteArray data = Packet.messageData;
    if (Packet.compression != CompressionNone)
    {
        if (!m_pDeflater)
        {
            m_pDeflater = std::make_unique<TRawDeflater>(Packet.compression == CompressionStream);
        }
        data = m_pDeflater->deflate(data);
    }
    QByteArray inner = littleEndian16(static_cast<uint16_t>(data.size())) + data;
    return Packet.encrypt ? m_pXtea->encrypt(inner) : inner;
}

QByteArray TGameServerPacketBuilder::decryptClientPayload(const QByteArray& Payload) const
{
    const QByteArray plain = m_pXtea->decrypt(Payload);
    if (plain.size() < 2)
    {
        throw std::runtime_error("client payload without inner length");
    }
    const int length = static_cast<uint8_t>(plain.at(0)) | (static_cast<uint8_t>(plain.at(1)) << 8);
    return plain.mid(2, length);
}

QByteArray TGameServerPacketBuilder::frame(uint32_t SequenceWord, const QByteArray& Payload)
{
    return littleEndian16(static_cast<uint16_t>(Payload.size() + 4)) + littleEndian32(SequenceWord) + Payload;
}

QByteArray TGameServerPacketBuilder::littleEndian16(uint16_t Value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = static_cast<char>(Value & 0xFF);
    bytes[1] = static_cast<char>(Value >> 8);
    return bytes;
}

QByteArray TGameServerPacketBuilder::littleEndian32(uint32_t Value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
    {
        bytes[i] = static_cast<char>((Value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

} // namespace norva::test
