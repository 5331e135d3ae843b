#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace norva::protocol
{

// A server message whose opcode the client cannot read, refused on a live connection.
class TUnknownGameserverException : public std::exception
{
public:
    explicit TUnknownGameserverException(uint8_t Opcode);

    uint8_t getOpcode() const { return m_Opcode; }
    const char* what() const noexcept override;

private:
    uint8_t m_Opcode;
    std::string m_Text;
};

} // namespace norva::protocol
