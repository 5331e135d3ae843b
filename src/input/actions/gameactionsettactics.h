#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 227: the combat tactics to send to the server.
class TGameActionSetTactics : public TGameActionSimple
{
public:
    // CombatMode: 1 offensive, 2 balanced, 3 defensive. PvpMode: 0 dove, 1 white hand,
    // 2 yellow hand, 3 red fist. The two modes are bytes: 0 off, 1 on.
    TGameActionSetTactics(int32_t Type, int32_t CombatMode, uint8_t ChaseMode, uint8_t SecureMode, int32_t PvpMode);

    int32_t getCombatMode() const;
    uint8_t getChaseMode() const;
    uint8_t getSecureMode() const;
    int32_t getPvpMode() const;

private:
    int32_t m_CombatMode;
    uint8_t m_ChaseMode;
    uint8_t m_SecureMode;
    int32_t m_PvpMode;
};

} // namespace norva::input
