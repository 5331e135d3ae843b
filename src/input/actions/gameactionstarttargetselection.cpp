#include "input/actions/gameactionstarttargetselection.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionStartTargetSelection::TGameActionStartTargetSelection()
    : TGameActionSimple(GameActionType::StartTargetSelection)
{
}

} // namespace norva::input
