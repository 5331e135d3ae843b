#pragma once

#include <QMetaType>

#include <cstdint>

namespace norva::sessiondump
{

// The header of the packet record just read.
struct TSessiondumpPacketInfo
{
    bool headerRead = false;
    // The bytes behind the length field: 5 plus the payload length.
    std::uint32_t length = 0;
    // The payload length modulo 65,536.
    std::uint16_t payloadLength = 0;
    // 1 or 2 once a header is read, 255 while none is.
    std::uint32_t type = 255;
    // Milliseconds on the recording's clock.
    std::int64_t timestamp = 0;
    // The file position just behind the record.
    std::uint32_t endPosition = 0;
    std::uint32_t payloadPosition = 0;
    // The position of the record's 'p' byte.
    std::int64_t recordPosition = 0;
};

} // namespace norva::sessiondump

Q_DECLARE_METATYPE(norva::sessiondump::TSessiondumpPacketInfo)
