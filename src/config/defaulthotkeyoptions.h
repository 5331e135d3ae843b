#pragma once

#include "config/hotkeyoptions.h"

#include <QString>

namespace norva::input
{

// A copy of the built-in hotkey preset of that name ("GlobalShortcuts", "Knight", "Paladin",
// "Sorcerer", "Druid"), or a new preset with two empty chat modes for any other name. The vocation
// presets carry every global shortcut in both chat modes, after their own bindings, in key-sequence
// order. The built-in text is parsed on the first call; a parse error throws std::runtime_error
// "Json parse error for global shortcuts" and the next call tries again.
config::THotkeyPreset getDefaultHotkeyOptions(const QString& PresetName);
// The key bindings by chat mode of getDefaultHotkeyOptions, each mode in key-sequence order.
config::THotkeyModes getDefaultHotkeySets(const QString& PresetName);

// Builds the default presets from a JSON text as getDefaultHotkeyOptions does with the built-in one.
config::THotkeyOptions buildDefaultHotkeyOptions(const QString& Json);

} // namespace norva::input
