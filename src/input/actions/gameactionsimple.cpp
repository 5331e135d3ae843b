#include "input/actions/gameactionsimple.h"

namespace norva::input
{

TGameActionSimple::TGameActionSimple(int32_t Type)
    : m_Type(Type)
{
}

int32_t TGameActionSimple::getType() const
{
    return m_Type;
}

} // namespace norva::input
