#include "input/actions/gameactiontoggleactionbar.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionToggleActionBar::TGameActionToggleActionBar(uint8_t ActionBarID)
    : TGameActionSimple(GameActionType::ToggleActionBar)
    , m_ActionBarID(ActionBarID)
{
}

uint8_t TGameActionToggleActionBar::getActionBarID() const
{
    return m_ActionBarID;
}

} // namespace norva::input
