#pragma once

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace norva::test
{

// Values the wire tables fix for messages of several features.
// The x of an object's position in the inventory or a container rather than on the map.
inline constexpr uint16_t NotOnMapX = 0xFFFF;
// The markers before a creature on a field: seen for the first time, or known to the client.
inline constexpr uint16_t UnknownCreatureMarker = 0x61;
inline constexpr uint16_t KnownCreatureMarker = 0x62;
// The modes of talk and text messages.
inline constexpr uint8_t ModeSay = 1;
inline constexpr uint8_t ModeWhisper = 2;
inline constexpr uint8_t ModeYell = 3;
inline constexpr uint8_t ModePrivateFrom = 4;
inline constexpr uint8_t ModePrivateTo = 5;
// A text message of this mode carries a channel id.
inline constexpr uint8_t ModeChannelManagement = 6;
inline constexpr uint8_t ModeChannel = 7;
// A cast spell's words, shown at the caster's field.
inline constexpr uint8_t ModeSpell = 9;
// Words to an NPC in the NPC channel.
inline constexpr uint8_t ModeNpcTo = 12;
inline constexpr uint8_t ModeGamemasterChannel = 14;
inline constexpr uint8_t ModeGamemasterPrivateTo = 16;
inline constexpr uint8_t ModeFailure = 21;
inline constexpr uint8_t ModeLook = 22;
// The text messages with a position and amounts: damage the player dealt or received (two amounts),
// experience it gained (one).
inline constexpr uint8_t ModeDamageDealt = 23;
inline constexpr uint8_t ModeDamageReceived = 24;
inline constexpr uint8_t ModeExperience = 26;
inline constexpr uint8_t ModeStatus = 30;
inline constexpr uint8_t ModeLoot = 31;

// Reads little-endian client fields; running past the end throws. The data must outlive it.
class TWireCursor
{
public:
    explicit TWireCursor(const QByteArray& Data)
        : m_Data(Data)
    {
    }

    QByteArray bytes(int Count)
    {
        if (Count < 0 || m_Position + Count > m_Data.size())
        {
            throw std::runtime_error("message ends early");
        }
        const QByteArray result = m_Data.mid(m_Position, Count);
        m_Position += Count;
        return result;
    }
    uint32_t number(int Count)
    {
        const QByteArray raw = bytes(Count);
        uint32_t value = 0;
        for (int i = Count - 1; i >= 0; --i)
        {
            value = (value << 8) | static_cast<uint8_t>(raw.at(i));
        }
        return value;
    }
    uint8_t u8() { return static_cast<uint8_t>(number(1)); }
    uint16_t u16() { return static_cast<uint16_t>(number(2)); }
    uint32_t u32() { return number(4); }
    // A text with a 16-bit length, one Latin-1 byte per character.
    QString str16() { return QString::fromLatin1(bytes(u16())); }
    bool atEnd() const { return m_Position >= m_Data.size(); }

private:
    const QByteArray& m_Data;
    int m_Position = 0;
};

// Refuses a message with bytes left after its last field; What names the message.
inline void noMoreBytes(const TWireCursor& Cursor, const char* What)
{
    if (!Cursor.atEnd())
    {
        throw std::runtime_error(std::string("bytes after ") + What);
    }
}

// Builds server fields in wire order.
class TWireBuilder
{
public:
    TWireBuilder& u8(uint32_t Value) { return append(Value, 1); }
    TWireBuilder& u16(uint32_t Value) { return append(Value, 2); }
    TWireBuilder& u32(uint32_t Value) { return append(Value, 4); }
    TWireBuilder& u64(uint64_t Value)
    {
        append(static_cast<uint32_t>(Value & 0xFFFFFFFFu), 4);
        return append(static_cast<uint32_t>(Value >> 32), 4);
    }
    // x and y as uint16, z as uint8.
    TWireBuilder& coordinate(int X, int Y, int Z)
    {
        return u16(static_cast<uint32_t>(X)).u16(static_cast<uint32_t>(Y)).u8(static_cast<uint32_t>(Z));
    }
    TWireBuilder& raw(const QByteArray& Bytes)
    {
        m_Data.append(Bytes);
        return *this;
    }
    TWireBuilder& boolean(bool Value) { return u8(Value ? 1 : 0); }
    TWireBuilder& str16(const QString& Text)
    {
        const QByteArray latin1 = Text.toLatin1();
        u16(static_cast<uint32_t>(latin1.size()));
        m_Data.append(latin1);
        return *this;
    }
    // A precision byte, then the value times ten to that power, offset by 2^31 - 1.
    TWireBuilder& fixedPoint(double Value, uint8_t Precision = 3)
    {
        const double scaled = std::round(Value * std::pow(10.0, Precision));
        u8(Precision);
        return u32(static_cast<uint32_t>(static_cast<int64_t>(scaled) + 2147483647LL));
    }
    QByteArray data() const { return m_Data; }

private:
    TWireBuilder& append(uint32_t Value, int Count)
    {
        for (int i = 0; i < Count; ++i)
        {
            m_Data.append(static_cast<char>((Value >> (8 * i)) & 0xFF));
        }
        return *this;
    }

    QByteArray m_Data;
};

} // namespace norva::test
