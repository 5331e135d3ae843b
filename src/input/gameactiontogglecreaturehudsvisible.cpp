#include "input/gameactiontogglecreaturehudsvisible.h"

#include "input/gameactiontype.h"

namespace norva::input
{

TGameActionToggleCreatureHudsVisible::TGameActionToggleCreatureHudsVisible()
    : TGameActionSimple(GameActionType::ToggleCreatureHudsVisible)
{
}

} // namespace norva::input
