#include "input/gameactionrequestcopyselectedtexttoclipboard.h"

#include "input/gameactiontype.h"

namespace norva::input
{

TGameActionRequestCopySelectedTextToClipboard::TGameActionRequestCopySelectedTextToClipboard()
    : TGameActionSimple(GameActionType::RequestCopySelectedTextToClipboard)
{
}

} // namespace norva::input
