#include "protocol/unknowngameserverexception.h"

namespace norva::protocol
{

TUnknownGameserverException::TUnknownGameserverException(uint8_t Opcode)
    : m_Opcode(Opcode)
    , m_Text("Unknown Gameserver Message: " + std::to_string(Opcode))
{
}

const char* TUnknownGameserverException::what() const noexcept
{
    return m_Text.c_str();
}

} // namespace norva::protocol
