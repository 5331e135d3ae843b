// Little-endian wire values as hex digits, to spell long messages field by field.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace norva::test::wire
{

inline std::string uintHex(uint64_t Value, int Bytes)
{
    std::string hex;
    for (int index = 0; index < Bytes; ++index)
    {
        char digits[3];
        std::snprintf(digits, sizeof(digits), "%02X", static_cast<unsigned>((Value >> (8 * index)) & 0xFF));
        hex += digits;
    }
    return hex + " ";
}

inline std::string u8(uint64_t Value)
{
    return uintHex(Value, 1);
}

inline std::string u16(uint64_t Value)
{
    return uintHex(Value, 2);
}

inline std::string u32(uint64_t Value)
{
    return uintHex(Value, 4);
}

inline std::string u64(uint64_t Value)
{
    return uintHex(Value, 8);
}

// A Latin-1 text with a UInt16 byte count.
inline std::string str16(const std::string& Text)
{
    std::string hex = u16(Text.size());
    for (const char character : Text)
    {
        hex += uintHex(static_cast<unsigned char>(character), 1);
    }
    return hex;
}

} // namespace norva::test::wire
