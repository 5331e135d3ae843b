#pragma once

#include "config/hotkeyactionbarmappings.h"
#include "config/hotkeyactionsetting.h"
#include "config/hotkeybindings.h"

#include <QtGlobal>

#include <map>
#include <unordered_map>

namespace norva::config
{

// Chat mode keys of a preset's bindings.
inline constexpr quint8 ChatModeOff = 0;
inline constexpr quint8 ChatModeOn = 1;

// The bindings of a preset by chat mode.
using THotkeyModes = std::map<quint8, THotkeyBindings>;

// One hotkey preset: key bindings per chat mode and the assignments of the action-bar buttons.
// A new preset has both chat modes, empty.
struct THotkeyPreset
{
    THotkeyModes modes{{ChatModeOff, THotkeyBindings()}, {ChatModeOn, THotkeyBindings()}};
    THotkeyActionBarMappings actionBarMappings;

    // The button's setting (created when missing) becomes a chat text; a non-empty text replaces
    // an object.
    void setButtonChatText(quint8 ActionBar, int ActionButton, const QString& Text);
    void setButtonChatText(quint8 ActionBar, int ActionButton, const QString& Text, bool SendAutomatically);
    // Removes the button's setting, and the bar's entry once it has no button left.
    void removeButtonMapping(quint8 ActionBar, int ActionButton);

    bool operator==(const THotkeyPreset& Other) const
    {
        return actionBarMappings == Other.actionBarMappings && modes == Other.modes;
    }
    bool operator!=(const THotkeyPreset& Other) const { return !(*this == Other); }
};

} // namespace norva::config
