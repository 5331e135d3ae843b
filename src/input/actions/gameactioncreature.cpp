#include "input/actions/gameactioncreature.h"

namespace norva::input
{

TGameActionCreature::TGameActionCreature(int32_t Type, uint32_t CreatureID)
    : TGameActionSimple(Type)
    , m_CreatureID(CreatureID)
{
}

uint32_t TGameActionCreature::getCreatureID() const
{
    return m_CreatureID;
}

TGameActionCreatureWithName::TGameActionCreatureWithName(int32_t Type, uint32_t CreatureID, const QString& Name)
    : TGameActionCreature(Type, CreatureID)
    , m_Name(Name)
{
}

const QString& TGameActionCreatureWithName::getName() const
{
    return m_Name;
}

} // namespace norva::input
