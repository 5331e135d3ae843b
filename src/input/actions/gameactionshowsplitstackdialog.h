#pragma once

#include "input/actions/gameactionmoveobject.h"
#include "input/actions/gameactionsimple.h"

#include <memory>

namespace norva::input
{

// Type 78: ask how much of a stack to move; the move waits for the amount.
class TGameActionShowSplitStackDialog : public TGameActionSimple
{
public:
    explicit TGameActionShowSplitStackDialog(const std::shared_ptr<TGameActionMoveObject>& MoveAction);

    const std::shared_ptr<TGameActionMoveObject>& getMoveAction() const;

private:
    std::shared_ptr<TGameActionMoveObject> m_MoveAction;
};

} // namespace norva::input
