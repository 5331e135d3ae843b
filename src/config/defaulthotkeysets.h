#pragma once

#include <QString>

namespace norva::config
{

// Names of the built-in hotkey presets.
extern const QString GlobalShortcutsPresetName;
extern const QString KnightPresetName;
extern const QString PaladinPresetName;
extern const QString SorcererPresetName;
extern const QString DruidPresetName;
// The hotkey-set key of a preset: its name when it is one of the four vocation presets (compared
// exactly), else the global shortcuts' name.
QString hotkeySetKeyForPreset(const QString& PresetName);

// The preset the options activate after installing the vocation presets: a copy of the knight's.
extern const QString DefaultHotkeySetName;

// The built-in hotkey presets as the JSON text of a "hotkeyOptions" section holding only
// "hotkeySets"; the keyboard input reads it once (norva::input::getDefaultHotkeyOptions).
extern const QString DefaultHotkeySetsJson;

} // namespace norva::config
