#include "input/gameactionopenoptionsmenudialog.h"

#include "input/gameactiontype.h"

namespace norva::input
{

TGameActionOpenOptionsMenuDialog::TGameActionOpenOptionsMenuDialog(bool ShowHotkeys)
    : TGameActionSimple(GameActionType::OpenOptionsMenuDialog)
    , m_ShowHotkeys(ShowHotkeys)
{
}

bool TGameActionOpenOptionsMenuDialog::isShowHotkeys() const
{
    return m_ShowHotkeys;
}

} // namespace norva::input
