#include "input/actions/gameactionsettactics.h"

namespace norva::input
{

TGameActionSetTactics::TGameActionSetTactics(int32_t Type, int32_t CombatMode, uint8_t ChaseMode, uint8_t SecureMode,
                                             int32_t PvpMode)
    : TGameActionSimple(Type)
    , m_CombatMode(CombatMode)
    , m_ChaseMode(ChaseMode)
    , m_SecureMode(SecureMode)
    , m_PvpMode(PvpMode)
{
}

int32_t TGameActionSetTactics::getCombatMode() const
{
    return m_CombatMode;
}

uint8_t TGameActionSetTactics::getChaseMode() const
{
    return m_ChaseMode;
}

uint8_t TGameActionSetTactics::getSecureMode() const
{
    return m_SecureMode;
}

int32_t TGameActionSetTactics::getPvpMode() const
{
    return m_PvpMode;
}

} // namespace norva::input
