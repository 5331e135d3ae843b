#include "input/actions/gameactionopenoptionsmenudialog.h"

#include "input/actions/gameactiontype.h"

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
