#include "sessiondump/clientpartialsessiondump.h"

#include "shared/iodevicewriter.h"

#include <QBuffer>

#include <memory>

namespace norva::sessiondump
{

namespace
{

// Writes through the shared little-endian writer into a byte array that grows as it is written.
class TByteArrayWriter
{
public:
    explicit TByteArrayWriter(QByteArray& Target)
        : m_pBuffer(std::make_shared<QBuffer>(&Target))
        , m_Writer(QDataStream::LittleEndian, m_pBuffer)
    {
        m_Writer.open(QIODevice::WriteOnly | QIODevice::Append);
    }
    shared::TIODeviceWriter* operator->() { return &m_Writer; }

private:
    std::shared_ptr<QBuffer> m_pBuffer;
    shared::TIODeviceWriter m_Writer;
};

} // namespace

void TClientPartialSessiondump::flushPacket()
{
    if (!payload.isEmpty())
    {
        TStoredPacket Packet;
        Packet.packetNumber = packetNumber;
        Packet.time = packetTime;
        {
            TByteArrayWriter Writer(Packet.record);
            Writer->writeUInt8(PacketMagic);
            Writer->writeUInt32(static_cast<quint32>(payload.size()) + 5);
            Writer->writeUInt8(PacketType);
            Writer->writeUInt32(static_cast<quint32>(static_cast<uint64_t>(packetTime) & 0xFFFFFFFFu));
            Writer->writeBytes(payload);
        }
        storedPackets.push_back(std::move(Packet));
    }
    packetNumber = 0;
    packetTime = 0;
    payload.clear();
}

void TClientPartialSessiondump::trim(const TSessiondumpMetadata& Metadata, int64_t Threshold)
{
    metadata = Metadata;
    while (!storedPackets.empty() && storedPackets.front().time < Threshold)
        storedPackets.pop_front();
}

QByteArray TClientPartialSessiondump::metadataBlock(const TSessiondumpMetadata& Metadata)
{
    QByteArray Block;
    TByteArrayWriter Writer(Block);
    // The block always has every field of the current version, so it names that version whatever
    // the record holds (a default record says 0, which readers would take for a shorter block).
    Writer->writeUInt16(WrittenVersion);
    Writer->writeUInt32(Metadata.clientVersion);
    Writer->writeUInt8(Metadata.messageEncoding);
    Writer->writeUInt32(Metadata.assetVersion);
    // A recording taken before its first key point has no start time yet.
    const qint64 StartSeconds = Metadata.startTime.isValid() ? Metadata.startTime.toSecsSinceEpoch() : 0;
    Writer->writeUInt32(static_cast<quint32>(StartSeconds));
    // The string fields hold at most 255 Latin-1 bytes; a longer name is cut rather than left out.
    Writer->writeStringWithUInt8Length(Metadata.worldName.left(255));
    Writer->writeUInt32(Metadata.loginField);
    Writer->writeStringWithUInt8Length(Metadata.characterName.left(255));
    Writer->writeUInt8(Metadata.extraByte);
    Writer->writeStringWithUInt8Length(Metadata.extraText.left(255));
    Writer->writeUInt16(Metadata.extraValue1);
    Writer->writeUInt16(Metadata.extraValue2);
    return Block;
}

QByteArray TClientPartialSessiondump::toByteArray()
{
    flushPacket();
    const QByteArray Block = metadataBlock(metadata);
    QByteArray Dump;
    {
        TByteArrayWriter Writer(Dump);
        Writer->writeBytes(QByteArrayLiteral("dmp"));
        Writer->writeUInt16(static_cast<quint16>(Block.size()));
        Writer->writeBytes(Block);
    }
    for (const TStoredPacket& Packet : storedPackets)
        Dump.append(Packet.record);
    return Dump;
}

} // namespace norva::sessiondump
