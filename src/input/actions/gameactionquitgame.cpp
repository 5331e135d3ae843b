#include "input/actions/gameactionquitgame.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionQuitGame::TGameActionQuitGame(bool FromLogoutHotkey)
    : TGameActionSimple(GameActionType::QuitGame)
    , m_FromLogoutHotkey(FromLogoutHotkey)
{
}

bool TGameActionQuitGame::isFromLogoutHotkey() const
{
    return m_FromLogoutHotkey;
}

} // namespace norva::input
