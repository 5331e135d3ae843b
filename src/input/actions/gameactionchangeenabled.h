#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 219: whether context menus may open.
class TGameActionChangeContextMenuEnabled : public TGameActionSimple
{
public:
    explicit TGameActionChangeContextMenuEnabled(bool Enabled);

    bool isEnabled() const;

private:
    bool m_Enabled;
};

// Type 220: the tutorial mode starts (true) or ends (false).
class TGameActionChangeTutorialModeEnabled : public TGameActionSimple
{
public:
    explicit TGameActionChangeTutorialModeEnabled(bool Enabled);

    bool isEnabled() const;

private:
    bool m_Enabled;
};

// Type 282: highlight the button bar's tournament button or end the highlight.
class TGameActionHighlightTournamentButton : public TGameActionSimple
{
public:
    explicit TGameActionHighlightTournamentButton(bool Highlight);

    bool isHighlight() const;

private:
    bool m_Highlight;
};

} // namespace norva::input
