#include "input/actions/gameactiontacticsflag.h"

namespace norva::input
{

TGameActionTacticsFlag::TGameActionTacticsFlag(int32_t Type, bool Flag)
    : TGameActionSimple(Type)
    , m_Flag(Flag)
{
}

bool TGameActionTacticsFlag::getFlag() const
{
    return m_Flag;
}

} // namespace norva::input
