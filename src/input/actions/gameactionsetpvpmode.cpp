#include "input/actions/gameactionsetpvpmode.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionSetPvPMode::TGameActionSetPvPMode(int32_t PvPMode)
    : TGameActionSimple(GameActionType::SetPvPMode)
    , m_PvPMode(PvPMode)
{
}

int32_t TGameActionSetPvPMode::getPvPMode() const
{
    return m_PvPMode;
}

} // namespace norva::input
