#include "input/actions/gameactiontogglecreaturehudsvisible.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionToggleCreatureHudsVisible::TGameActionToggleCreatureHudsVisible()
    : TGameActionSimple(GameActionType::ToggleCreatureHudsVisible)
{
}

} // namespace norva::input
