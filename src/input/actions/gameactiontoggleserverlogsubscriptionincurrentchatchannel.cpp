#include "input/actions/gameactiontoggleserverlogsubscriptionincurrentchatchannel.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionToggleServerLogSubscriptionInCurrentChatChannel::TGameActionToggleServerLogSubscriptionInCurrentChatChannel()
    : TGameActionSimple(GameActionType::ToggleServerLogSubscriptionInCurrentChatChannel)
{
}

} // namespace norva::input
