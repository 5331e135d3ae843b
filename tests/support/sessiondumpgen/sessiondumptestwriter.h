#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace norva::test
{

// The metadata block as written; texts are Latin-1 bytes.
struct TSessiondumpTestMetadata
{
    std::uint16_t version = 6;
    std::uint32_t clientVersion = 1285;
    // Written only from version 6 on.
    std::uint8_t messageEncoding = 0;
    std::uint32_t assetVersion = 4711;
    std::uint32_t startTime = 1600000000;
    QByteArray worldName = "Testworld";
    std::uint32_t loginField = 0;
    QByteArray characterName = "Tester";
    // Written only from version 5 on.
    std::uint8_t extraByte = 0;
    QByteArray extraText;
    std::uint16_t extraValue1 = 0;
    std::uint16_t extraValue2 = 0;
};

// One message record: kind 'm' (server) or 'c' (client) and its body.
struct TSessiondumpTestMessage
{
    char kind = 'm';
    QByteArray body;
};

// Writes session dumps byte by byte from the file layout, with its own little-endian code, so
// the readers are checked against bytes they did not make. Pieces can be built alone to make
// damaged files.
class TSessiondumpTestWriter
{
public:
    explicit TSessiondumpTestWriter(const TSessiondumpTestMetadata& Metadata = TSessiondumpTestMetadata());

    // The fields of the metadata block in their order, present as the version says.
    static QByteArray metadataBlock(const TSessiondumpTestMetadata& Metadata);
    // "dmp", the block's length and the block.
    static QByteArray header(const TSessiondumpTestMetadata& Metadata);
    static QByteArray messageRecord(char Kind, const QByteArray& Body);
    static QByteArray messageRecord(const TSessiondumpTestMessage& Message);
    // 'p', length (5 + payload), type, timestamp, payload.
    static QByteArray packetRecord(std::uint32_t Timestamp, const QByteArray& Payload, std::uint8_t Type = 1);

    static QByteArray uint16(std::uint16_t Value);
    static QByteArray uint32(std::uint32_t Value);
    // A one-byte length and the bytes.
    static QByteArray shortString(const QByteArray& Text);

    // Binary server messages, opcode first.
    // Opcode 20: a text with a 16-bit length.
    static QByteArray loginErrorMessage(const QByteArray& Text);
    // Opcode 29: the opcode alone.
    static QByteArray pingMessage();
    // Opcode 111: one byte behind the opcode.
    static QByteArray closeContainerMessage(std::uint8_t ContainerId);

    // Appends a packet of these messages; returns the position of its 'p' byte.
    std::int64_t addPacket(std::uint32_t Timestamp, const std::vector<TSessiondumpTestMessage>& Messages,
                           std::uint8_t Type = 1);
    void addRaw(const QByteArray& Bytes);
    const QByteArray& bytes() const { return m_Bytes; }
    std::int64_t dataStart() const { return m_DataStart; }

private:
    QByteArray m_Bytes;
    std::int64_t m_DataStart = 0;
};

} // namespace norva::test
