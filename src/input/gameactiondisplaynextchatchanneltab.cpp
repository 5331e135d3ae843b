#include "input/gameactiondisplaynextchatchanneltab.h"

#include "input/gameactiontype.h"

namespace norva::input
{

TGameActionDisplayNextChatChannelTab::TGameActionDisplayNextChatChannelTab()
    : TGameActionSimple(GameActionType::DisplayNextChatChannelTab)
{
}

} // namespace norva::input
