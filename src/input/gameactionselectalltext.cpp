#include "input/gameactionselectalltext.h"

#include "input/gameactiontype.h"

namespace norva::input
{

TGameActionSelectAllText::TGameActionSelectAllText()
    : TGameActionSimple(GameActionType::SelectAllText)
{
}

} // namespace norva::input
