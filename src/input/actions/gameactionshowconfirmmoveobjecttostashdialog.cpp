#include "input/actions/gameactionshowconfirmmoveobjecttostashdialog.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionShowConfirmMoveObjectToStashDialog::TGameActionShowConfirmMoveObjectToStashDialog(
    const std::shared_ptr<IGameAction>& WaitingAction)
    : TGameActionSimple(GameActionType::ShowConfirmMoveObjectToStashDialog)
    , m_WaitingAction(WaitingAction)
{
}

const std::shared_ptr<IGameAction>& TGameActionShowConfirmMoveObjectToStashDialog::getWaitingAction() const
{
    return m_WaitingAction;
}

} // namespace norva::input
