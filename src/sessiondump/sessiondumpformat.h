#pragma once

#include <cstdint>

namespace norva::sessiondump
{

// The fixed bytes and sizes of the session dump file.
constexpr char SessiondumpMagic[3] = {'d', 'm', 'p'};
// Magic and metadata length.
constexpr std::uint32_t SessiondumpHeaderSize = 5;
constexpr std::uint8_t SessiondumpPacketMagic = 'p';
// Magic, length, type and timestamp.
constexpr std::uint32_t SessiondumpPacketHeaderSize = 10;
// Type and timestamp: the part of the packet length that is not payload.
constexpr std::uint32_t SessiondumpPacketLengthOverhead = 5;
constexpr std::uint32_t SessiondumpMaximumPayloadLength = 65535;
constexpr std::uint8_t SessiondumpServerMessageKind = 'm';
constexpr std::uint8_t SessiondumpClientMessageKind = 'c';
// Kind and body length.
constexpr std::uint32_t SessiondumpMessageHeaderSize = 3;
constexpr std::uint16_t SessiondumpCurrentVersion = 6;
constexpr std::uint8_t SessiondumpEncodingBinary = 0;
constexpr std::uint8_t SessiondumpEncodingProtobuf = 1;

// Registers the metadata and record info types with Qt's meta-type system under their names.
void registerSessiondumpMetaTypes();

} // namespace norva::sessiondump
