#include "support/sessiondumpgen/sessiondumptestwriter.h"

#include <stdexcept>

namespace norva::test
{

TSessiondumpTestWriter::TSessiondumpTestWriter(const TSessiondumpTestMetadata& Metadata)
    : m_Bytes(header(Metadata))
    , m_DataStart(m_Bytes.size())
{
}

QByteArray TSessiondumpTestWriter::uint16(std::uint16_t Value)
{
    QByteArray bytes;
    bytes.append(static_cast<char>(Value & 0xFF));
    bytes.append(static_cast<char>((Value >> 8) & 0xFF));
    return bytes;
}

QByteArray TSessiondumpTestWriter::uint32(std::uint32_t Value)
{
    return uint16(static_cast<std::uint16_t>(Value & 0xFFFF)) + uint16(static_cast<std::uint16_t>(Value >> 16));
}

QByteArray TSessiondumpTestWriter::shortString(const QByteArray& Text)
{
    if (Text.size() > 255)
    {
        throw std::length_error("text longer than 255 bytes");
    }
    return QByteArray(1, static_cast<char>(Text.size())) + Text;
}

QByteArray TSessiondumpTestWriter::metadataBlock(const TSessiondumpTestMetadata& Metadata)
{
    QByteArray block = uint16(Metadata.version) + uint32(Metadata.clientVersion);
    if (Metadata.version >= 6)
    {
        block.append(static_cast<char>(Metadata.messageEncoding));
    }
    block += uint32(Metadata.assetVersion) + uint32(Metadata.startTime) + shortString(Metadata.worldName) +
             uint32(Metadata.loginField) + shortString(Metadata.characterName);
    if (Metadata.version >= 5)
    {
        block.append(static_cast<char>(Metadata.extraByte));
        block += shortString(Metadata.extraText) + uint16(Metadata.extraValue1) + uint16(Metadata.extraValue2);
    }
    return block;
}

QByteArray TSessiondumpTestWriter::header(const TSessiondumpTestMetadata& Metadata)
{
    const QByteArray block = metadataBlock(Metadata);
    return QByteArray("dmp") + uint16(static_cast<std::uint16_t>(block.size())) + block;
}

QByteArray TSessiondumpTestWriter::messageRecord(char Kind, const QByteArray& Body)
{
    if (Body.size() > 65535)
    {
        throw std::length_error("message body longer than 65,535 bytes");
    }
    return QByteArray(1, Kind) + uint16(static_cast<std::uint16_t>(Body.size())) + Body;
}

QByteArray TSessiondumpTestWriter::messageRecord(const TSessiondumpTestMessage& Message)
{
    return messageRecord(Message.kind, Message.body);
}

QByteArray TSessiondumpTestWriter::packetRecord(std::uint32_t Timestamp, const QByteArray& Payload, std::uint8_t Type)
{
    return QByteArray(1, 'p') + uint32(static_cast<std::uint32_t>(5 + Payload.size())) +
           QByteArray(1, static_cast<char>(Type)) + uint32(Timestamp) + Payload;
}

QByteArray TSessiondumpTestWriter::loginErrorMessage(const QByteArray& Text)
{
    return QByteArray(1, static_cast<char>(20)) + uint16(static_cast<std::uint16_t>(Text.size())) + Text;
}

QByteArray TSessiondumpTestWriter::pingMessage()
{
    return QByteArray(1, static_cast<char>(29));
}

QByteArray TSessiondumpTestWriter::closeContainerMessage(std::uint8_t ContainerId)
{
    return QByteArray(1, static_cast<char>(111)) + QByteArray(1, static_cast<char>(ContainerId));
}

std::int64_t TSessiondumpTestWriter::addPacket(std::uint32_t Timestamp,
                                               const std::vector<TSessiondumpTestMessage>& Messages, std::uint8_t Type)
{
    QByteArray payload;
    for (const TSessiondumpTestMessage& message : Messages)
    {
        payload += messageRecord(message);
    }
    const std::int64_t position = m_Bytes.size();
    m_Bytes += packetRecord(Timestamp, payload, Type);
    return position;
}

void TSessiondumpTestWriter::addRaw(const QByteArray& Bytes)
{
    m_Bytes += Bytes;
}

} // namespace norva::test
