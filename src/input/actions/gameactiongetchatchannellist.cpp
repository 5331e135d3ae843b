#include "input/actions/gameactiongetchatchannellist.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionGetChatChannelList::TGameActionGetChatChannelList()
    : TGameActionSimple(GameActionType::GetChatChannelList)
{
}

} // namespace norva::input
