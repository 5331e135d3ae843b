#include "input/gameactiondisplaypreviouschatchanneltab.h"

#include "input/gameactiontype.h"

namespace norva::input
{

TGameActionDisplayPreviousChatChannelTab::TGameActionDisplayPreviousChatChannelTab()
    : TGameActionSimple(GameActionType::DisplayPreviousChatChannelTab)
{
}

} // namespace norva::input
