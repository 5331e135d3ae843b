#include "input/actions/gameactionclearoldestmessagefrommapwindow.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionClearOldestMessageFromMapwindow::TGameActionClearOldestMessageFromMapwindow()
    : TGameActionSimple(GameActionType::ClearOldestMessageFromMapwindow)
{
}

} // namespace norva::input
