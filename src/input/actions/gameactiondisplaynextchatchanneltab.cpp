#include "input/actions/gameactiondisplaynextchatchanneltab.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionDisplayNextChatChannelTab::TGameActionDisplayNextChatChannelTab()
    : TGameActionSimple(GameActionType::DisplayNextChatChannelTab)
{
}

} // namespace norva::input
