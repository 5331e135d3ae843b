#pragma once

#include <QString>
#include <QtGlobal>

namespace norva::config
{
struct TNorvaHotkeyActionSetting;
}

namespace norva::input
{

// "TriggerActionButton_<bar>.<button>", the hotkey action name that presses an action-bar button.
QString makeTriggerActionButtonActionName(quint8 ActionBar, int ActionButton);

// Qt names Shift+Tab "Shift+Backtab"; shown and recorded key sequences read "Tab" instead.
QString normalizeKeySequenceText(const QString& KeySequenceText);

// The setting names one of the walking actions or "StopPlayer", which the movement keys handle.
bool isMovementAction(const norva::config::TNorvaHotkeyActionSetting& ActionSetting);

} // namespace norva::input
