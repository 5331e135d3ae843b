#include "input/actions/gameactionopenpreydialog.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionOpenPreyDialog::TGameActionOpenPreyDialog(int32_t Tab)
    : TGameActionSimple(GameActionType::OpenPreyDialog)
    , m_Tab(Tab)
{
}

int32_t TGameActionOpenPreyDialog::getTab() const
{
    return m_Tab;
}

} // namespace norva::input
