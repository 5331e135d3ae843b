#include "input/gameactiontoggleserverlogsubscriptionincurrentchatchannel.h"

#include "input/gameactiontype.h"

namespace norva::input
{

TGameActionToggleServerLogSubscriptionInCurrentChatChannel::TGameActionToggleServerLogSubscriptionInCurrentChatChannel()
    : TGameActionSimple(GameActionType::ToggleServerLogSubscriptionInCurrentChatChannel)
{
}

} // namespace norva::input
