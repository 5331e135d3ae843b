#pragma once

#include "input/actions/gameactionsimple.h"

#include <cstdint>

namespace norva::input
{

// Type 73: make a secondary battle list the primary one.
class TGameActionMakeBattleListPrimary : public TGameActionSimple
{
public:
    explicit TGameActionMakeBattleListPrimary(uint8_t BattleListID);

    uint8_t getBattleListID() const;

private:
    uint8_t m_BattleListID;
};

} // namespace norva::input
