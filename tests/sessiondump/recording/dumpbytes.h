#pragma once

// Little-endian byte building and a plain walk over a session dump's packet and message records,
// written from the file layout alone so that the tests check the recorder's bytes independently of
// the code that writes them.
#include <QByteArray>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace norva::test::dumpbytes
{

inline QByteArray u8(uint8_t Value)
{
    return QByteArray(1, static_cast<char>(Value));
}

inline QByteArray u16(uint16_t Value)
{
    return u8(Value & 0xFF) + u8(Value >> 8);
}

inline QByteArray u32(uint32_t Value)
{
    return u16(Value & 0xFFFF) + u16(Value >> 16);
}

inline QByteArray str8(const QByteArray& Latin1)
{
    return u8(static_cast<uint8_t>(Latin1.size())) + Latin1;
}

inline uint32_t readU(const QByteArray& Bytes, int Position, int Size)
{
    uint32_t Value = 0;
    for (int Index = Size - 1; Index >= 0; --Index)
        Value = (Value << 8) | static_cast<uint8_t>(Bytes.at(Position + Index));
    return Value;
}

struct TMessageRecord
{
    char kind = 0;
    QByteArray body;
};

struct TPacketRecord
{
    uint8_t type = 0;
    uint32_t timestamp = 0;
    uint32_t length = 0;
    std::vector<TMessageRecord> messages;
};

// The packet records that follow the header and metadata; fails the test on any record that does
// not fit the layout or does not end exactly where its length says.
inline std::vector<TPacketRecord> packetsOf(const QByteArray& Dump)
{
    std::vector<TPacketRecord> Packets;
    if (Dump.size() < 5 || !Dump.startsWith("dmp"))
    {
        ADD_FAILURE() << "no session dump header";
        return Packets;
    }
    int Position = 5 + static_cast<int>(readU(Dump, 3, 2));
    while (Position < Dump.size())
    {
        if (Dump.size() - Position < 10 || Dump.at(Position) != 'p')
        {
            ADD_FAILURE() << "no packet record at " << Position;
            return Packets;
        }
        TPacketRecord Packet;
        Packet.length = readU(Dump, Position + 1, 4);
        Packet.type = static_cast<uint8_t>(Dump.at(Position + 5));
        Packet.timestamp = readU(Dump, Position + 6, 4);
        const int End = Position + 5 + static_cast<int>(Packet.length);
        EXPECT_LT(Packet.length - 5, 65536u) << "payload too long for a reader";
        if (End > Dump.size())
        {
            ADD_FAILURE() << "packet record runs past the end";
            return Packets;
        }
        int Message = Position + 10;
        while (Message < End)
        {
            if (End - Message < 3)
            {
                ADD_FAILURE() << "message header cut at " << Message;
                return Packets;
            }
            TMessageRecord Record;
            Record.kind = Dump.at(Message);
            const int Length = static_cast<int>(readU(Dump, Message + 1, 2));
            if (Message + 3 + Length > End)
            {
                ADD_FAILURE() << "message body runs past its packet";
                return Packets;
            }
            Record.body = Dump.mid(Message + 3, Length);
            Packet.messages.push_back(Record);
            Message += 3 + Length;
        }
        Packets.push_back(Packet);
        Position = End;
    }
    return Packets;
}

} // namespace norva::test::dumpbytes
