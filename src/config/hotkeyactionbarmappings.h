#pragma once

#include "config/hotkeyactionsetting.h"

#include <QtGlobal>

#include <unordered_map>

namespace norva::config
{

// Action-bar number -> button number -> setting.
using THotkeyActionBarMappings = std::unordered_map<quint8, std::unordered_map<int, TNorvaHotkeyActionSetting>>;

} // namespace norva::config
