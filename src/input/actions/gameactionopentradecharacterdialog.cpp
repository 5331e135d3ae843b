#include "input/actions/gameactionopentradecharacterdialog.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionOpenTradeCharacterDialog::TGameActionOpenTradeCharacterDialog()
    : TGameActionSimple(GameActionType::OpenTradeCharacterDialog)
{
}

} // namespace norva::input
