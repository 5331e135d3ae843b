#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 66: leave the game; the flag tells that the logout hotkey asked for it.
class TGameActionQuitGame : public TGameActionSimple
{
public:
    explicit TGameActionQuitGame(bool FromLogoutHotkey);

    bool isFromLogoutHotkey() const;

private:
    bool m_FromLogoutHotkey;
};

} // namespace norva::input
