#pragma once

#include "input/actions/gameactionsimple.h"

#include <cstdint>

namespace norva::input
{

// Type 68: greet a non-player character to start talking to it.
class TGameActionStartTalkingToNPC : public TGameActionSimple
{
public:
    explicit TGameActionStartTalkingToNPC(uint32_t CreatureID);

    virtual uint32_t getCreatureID() const;

private:
    uint32_t m_CreatureID;
};

} // namespace norva::input
