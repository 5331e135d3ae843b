#include "input/actions/gameactionopensocialdialog.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionOpenSocialDialog::TGameActionOpenSocialDialog(int32_t Page)
    : TGameActionSimple(GameActionType::OpenSocialDialog)
    , m_Page(Page)
{
}

int32_t TGameActionOpenSocialDialog::getPage() const
{
    return m_Page;
}

} // namespace norva::input
