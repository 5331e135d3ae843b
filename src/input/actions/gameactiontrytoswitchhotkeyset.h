#pragma once

#include "input/actions/gameactionsimple.h"

#include <QString>

namespace norva::input
{

// Type 187: make the hotkey preset of that name active, if the player lets presets switch by
// themselves. The flag asks for the switch to be shown on the status line too.
class TGameActionTryToSwitchHotkeySet : public TGameActionSimple
{
public:
    TGameActionTryToSwitchHotkeySet(const QString& PresetName, bool ShowStatusLine);

    const QString& getPresetName() const;
    bool isShowStatusLine() const;

private:
    QString m_PresetName;
    bool m_ShowStatusLine;
};

} // namespace norva::input
