#include "config/hotkeypreset.h"

namespace norva::config
{

void THotkeyPreset::setButtonChatText(quint8 ActionBar, int ActionButton, const QString& Text)
{
    setButtonChatText(ActionBar, ActionButton, Text, true);
}

void THotkeyPreset::setButtonChatText(quint8 ActionBar, int ActionButton, const QString& Text, bool SendAutomatically)
{
    TNorvaHotkeyActionSetting& Setting = actionBarMappings[ActionBar][ActionButton];
    Setting.chatText = Text;
    Setting.sendAutomatically = SendAutomatically;
    if (!Text.isEmpty())
    {
        Setting.useObject = 0;
        Setting.liquidTypeSet = false;
        Setting.liquidType = 0;
    }
}

void THotkeyPreset::removeButtonMapping(quint8 ActionBar, int ActionButton)
{
    const auto Bar = actionBarMappings.find(ActionBar);
    if (Bar == actionBarMappings.end())
    {
        return;
    }
    Bar->second.erase(ActionButton);
    if (Bar->second.empty())
    {
        actionBarMappings.erase(Bar);
    }
}

} // namespace norva::config
