#include "input/actions/gameactionopennewsdialog.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionOpenNewsDialog::TGameActionOpenNewsDialog(int32_t NewsType)
    : TGameActionSimple(GameActionType::OpenNewsDialog)
    , m_NewsType(NewsType)
{
}

int32_t TGameActionOpenNewsDialog::getNewsType() const
{
    return m_NewsType;
}

} // namespace norva::input
