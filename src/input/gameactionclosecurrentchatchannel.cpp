#include "input/gameactionclosecurrentchatchannel.h"

#include "input/gameactiontype.h"

namespace norva::input
{

TGameActionCloseCurrentChatChannel::TGameActionCloseCurrentChatChannel()
    : TGameActionSimple(GameActionType::CloseCurrentChatChannel)
{
}

} // namespace norva::input
