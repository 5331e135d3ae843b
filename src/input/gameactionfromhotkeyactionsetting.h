#pragma once

#include "input/actions/igameaction.h"

#include <memory>

namespace norva::config
{
struct TNorvaHotkeyActionSetting;
}

namespace norva::input
{

// The game action a hotkey or action-button setting describes, or none: a chat text first, then
// a named action of the global shortcut table (the shared instance; none for the walking names
// and for unknown names), then the use of an object by its use type.
std::shared_ptr<IGameAction>
makeGameActionFromHotkeyActionSetting(const norva::config::TNorvaHotkeyActionSetting& Setting);

} // namespace norva::input
