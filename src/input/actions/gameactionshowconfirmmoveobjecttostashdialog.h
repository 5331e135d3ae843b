#pragma once

#include "input/actions/gameactionsimple.h"

#include <memory>

namespace norva::input
{

// Type 40: ask the player to confirm a move or stow into the stash; the waiting action is
// published again once confirmed.
class TGameActionShowConfirmMoveObjectToStashDialog : public TGameActionSimple
{
public:
    explicit TGameActionShowConfirmMoveObjectToStashDialog(const std::shared_ptr<IGameAction>& WaitingAction);

    const std::shared_ptr<IGameAction>& getWaitingAction() const;

private:
    std::shared_ptr<IGameAction> m_WaitingAction;
};

} // namespace norva::input
