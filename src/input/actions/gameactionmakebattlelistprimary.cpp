#include "input/actions/gameactionmakebattlelistprimary.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionMakeBattleListPrimary::TGameActionMakeBattleListPrimary(uint8_t BattleListID)
    : TGameActionSimple(GameActionType::MakeBattleListPrimary)
    , m_BattleListID(BattleListID)
{
}

uint8_t TGameActionMakeBattleListPrimary::getBattleListID() const
{
    return m_BattleListID;
}

} // namespace norva::input
