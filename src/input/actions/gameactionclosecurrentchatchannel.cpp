#include "input/actions/gameactionclosecurrentchatchannel.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionCloseCurrentChatChannel::TGameActionCloseCurrentChatChannel()
    : TGameActionSimple(GameActionType::CloseCurrentChatChannel)
{
}

} // namespace norva::input
