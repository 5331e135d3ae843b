#include "input/gameactionclearoldestmessagefrommapwindow.h"

#include "input/gameactiontype.h"

namespace norva::input
{

TGameActionClearOldestMessageFromMapwindow::TGameActionClearOldestMessageFromMapwindow()
    : TGameActionSimple(GameActionType::ClearOldestMessageFromMapwindow)
{
}

} // namespace norva::input
