#include "input/actions/gameactionchangeenabled.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionChangeContextMenuEnabled::TGameActionChangeContextMenuEnabled(bool Enabled)
    : TGameActionSimple(GameActionType::ChangeContextMenuEnabled)
    , m_Enabled(Enabled)
{
}

bool TGameActionChangeContextMenuEnabled::isEnabled() const
{
    return m_Enabled;
}

TGameActionChangeTutorialModeEnabled::TGameActionChangeTutorialModeEnabled(bool Enabled)
    : TGameActionSimple(GameActionType::ChangeTutorialModeEnabled)
    , m_Enabled(Enabled)
{
}

bool TGameActionChangeTutorialModeEnabled::isEnabled() const
{
    return m_Enabled;
}

TGameActionHighlightTournamentButton::TGameActionHighlightTournamentButton(bool Highlight)
    : TGameActionSimple(GameActionType::HighlightTournamentButton)
    , m_Highlight(Highlight)
{
}

bool TGameActionHighlightTournamentButton::isHighlight() const
{
    return m_Highlight;
}

} // namespace norva::input
