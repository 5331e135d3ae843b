#include "input/gameactiongetchatchannellist.h"

#include "input/gameactiontype.h"

namespace norva::input
{

TGameActionGetChatChannelList::TGameActionGetChatChannelList()
    : TGameActionSimple(GameActionType::GetChatChannelList)
{
}

} // namespace norva::input
