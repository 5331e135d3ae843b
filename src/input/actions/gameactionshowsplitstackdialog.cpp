#include "input/actions/gameactionshowsplitstackdialog.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionShowSplitStackDialog::TGameActionShowSplitStackDialog(
    const std::shared_ptr<TGameActionMoveObject>& MoveAction)
    : TGameActionSimple(GameActionType::ShowSplitStackDialog)
    , m_MoveAction(MoveAction)
{
}

const std::shared_ptr<TGameActionMoveObject>& TGameActionShowSplitStackDialog::getMoveAction() const
{
    return m_MoveAction;
}

} // namespace norva::input
