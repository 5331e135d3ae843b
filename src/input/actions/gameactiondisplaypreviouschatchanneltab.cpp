#include "input/actions/gameactiondisplaypreviouschatchanneltab.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionDisplayPreviousChatChannelTab::TGameActionDisplayPreviousChatChannelTab()
    : TGameActionSimple(GameActionType::DisplayPreviousChatChannelTab)
{
}

} // namespace norva::input
