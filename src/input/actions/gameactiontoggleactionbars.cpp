#include "input/actions/gameactiontoggleactionbars.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionToggleActionBars::TGameActionToggleActionBars(quint32 ActionBarPosition)
    : TGameActionSimple(GameActionType::ToggleActionBars)
    , m_ActionBarPosition(ActionBarPosition)
{
}

quint32 TGameActionToggleActionBars::getActionBarPosition() const
{
    return m_ActionBarPosition;
}

} // namespace norva::input
