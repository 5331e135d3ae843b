#pragma once

#include "input/actions/igameaction.h"

#include <QString>

#include <map>
#include <memory>

namespace norva::input
{

// Hotkey action name (case-sensitive) -> the one action instance a hotkey with that name
// publishes. The walking names map to an empty pointer: their keys belong to the movement keys.
using TGlobalShortcutActions = std::map<QString, std::shared_ptr<IGameAction>>;

// Builds the table: the named actions in their fixed order, then "TriggerActionButton_<bar>.<button>"
// for bars 1 to 9 and buttons 1 to 50. A name that is already present keeps its first entry.
TGlobalShortcutActions createGlobalShortcutActions();

// The process-wide table, built once during static initialisation and never changed; receivers
// must not modify the actions it holds.
const TGlobalShortcutActions& getGlobalShortcutActions();

} // namespace norva::input
