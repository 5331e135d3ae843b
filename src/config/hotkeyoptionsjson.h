#pragma once

#include "config/hotkeyoptions.h"

#include <QJsonArray>
#include <QJsonObject>

namespace norva::config
{

// The longest chat text a hotkey or action-bar button may carry, in UTF-16 code units.
inline constexpr int MaximumHotkeyChatTextLength = 255;

// The "hotkeyOptions" section. The reader throws std::runtime_error for a preset it rejects (a
// chat text over the limit), prefixed with the key sequence or the action-bar position.
QJsonObject hotkeyOptionsToJson(const THotkeyOptions& Options);
THotkeyOptions hotkeyOptionsFromJson(const QJsonObject& Object);

// A preset as {"chatOff", "chatOn", "actionBarOptions"}; hotkeyModeBindingsToJson writes only
// the two binding arrays.
QJsonObject hotkeyPresetToJson(const THotkeyPreset& Preset);
QJsonObject hotkeyModeBindingsToJson(const THotkeyPreset& Preset);

QJsonObject actionBarOptionsToJson(const THotkeyActionBarMappings& Mappings);
QJsonArray actionBarMappingsToJsonArray(const THotkeyActionBarMappings& Mappings);
THotkeyActionBarMappings actionBarMappingsFromJsonArray(const QJsonArray& Array);

// An empty setting is written as an empty object, and so is a chat text over the limit, which the
// reader would refuse: bindings and mappings whose setting is written empty are left out.
QJsonObject hotkeyActionSettingToJson(const TNorvaHotkeyActionSetting& Setting);
TNorvaHotkeyActionSetting hotkeyActionSettingFromJson(const QJsonObject& Object);

} // namespace norva::config
