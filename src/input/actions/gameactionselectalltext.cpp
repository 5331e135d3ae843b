#include "input/actions/gameactionselectalltext.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionSelectAllText::TGameActionSelectAllText()
    : TGameActionSimple(GameActionType::SelectAllText)
{
}

} // namespace norva::input
