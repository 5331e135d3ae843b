#pragma once

#include "input/actions/igameactioncontext.h"

namespace norva::input
{

// Kind 9: a creature, as the object an action concerns.
class TObjectCreatureGameActionContext : public IGameActionContext
{
public:
    explicit TObjectCreatureGameActionContext(uint32_t CreatureID)
        : m_CreatureID(CreatureID)
    {
    }

    int32_t getContextType() const override { return ObjectCreature; }
    uint32_t getCreatureID() const { return m_CreatureID; }

private:
    uint32_t m_CreatureID;
};

} // namespace norva::input
