#include "input/actions/gameactiontrytoswitchhotkeyset.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionTryToSwitchHotkeySet::TGameActionTryToSwitchHotkeySet(const QString& PresetName, bool ShowStatusLine)
    : TGameActionSimple(GameActionType::TryToSwitchHotkeySet)
    , m_PresetName(PresetName)
    , m_ShowStatusLine(ShowStatusLine)
{
}

const QString& TGameActionTryToSwitchHotkeySet::getPresetName() const
{
    return m_PresetName;
}

bool TGameActionTryToSwitchHotkeySet::isShowStatusLine() const
{
    return m_ShowStatusLine;
}

} // namespace norva::input
