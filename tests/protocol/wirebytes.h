// Protobuf wire bytes written by hand, so that a test states exactly what arrives.
#pragma once

#include <cstdint>
#include <string>

namespace norva::test
{

class TWireBytes
{
public:
    // A varint field; negative numbers are given as their 64-bit two's complement.
    TWireBytes& varint(std::uint32_t field, std::uint64_t value)
    {
        tag(field, 0);
        appendVarint(value);
        return *this;
    }

    // A length-delimited field: a string, bytes, a sub-message or a packed block.
    TWireBytes& delimited(std::uint32_t field, const std::string& content)
    {
        tag(field, 2);
        appendVarint(content.size());
        m_bytes += content;
        return *this;
    }

    TWireBytes& fixed32(std::uint32_t field, std::uint32_t value)
    {
        tag(field, 5);
        for (int i = 0; i < 4; ++i)
        {
            m_bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
        }
        return *this;
    }

    // Bare varints without tags, the content of a packed block.
    TWireBytes& packedElement(std::uint64_t value)
    {
        appendVarint(value);
        return *this;
    }

    TWireBytes& append(const TWireBytes& other)
    {
        m_bytes += other.m_bytes;
        return *this;
    }

    const std::string& str() const { return m_bytes; }
    operator std::string() const { return m_bytes; }

private:
    void tag(std::uint32_t field, std::uint32_t wireType) { appendVarint((field << 3) | wireType); }

    void appendVarint(std::uint64_t value)
    {
        while (value >= 0x80)
        {
            m_bytes += static_cast<char>((value & 0x7F) | 0x80);
            value >>= 7;
        }
        m_bytes += static_cast<char>(value);
    }

    std::string m_bytes;
};

} // namespace norva::test
