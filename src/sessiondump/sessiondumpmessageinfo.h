#pragma once

#include <QMetaType>

#include <cstdint>

namespace norva::sessiondump
{

// The header of the message record just read.
struct TSessiondumpMessageInfo
{
    bool headerRead = false;
    std::uint16_t bodyLength = 0;
    // 'm' (from the game server) or 'c' (from the client).
    std::uint32_t kind = 0;
    std::uint32_t endPosition = 0;
    std::uint32_t bodyPosition = 0;
    // The body's first byte, peeked: the opcode of a binary message.
    std::uint8_t firstBodyByte = 0;
    // 0 as read; the message processor stamps the packet's timestamp before handing it on.
    std::int64_t timestamp = 0;
};

} // namespace norva::sessiondump

Q_DECLARE_METATYPE(norva::sessiondump::TSessiondumpMessageInfo)
