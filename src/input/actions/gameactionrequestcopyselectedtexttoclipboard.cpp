#include "input/actions/gameactionrequestcopyselectedtexttoclipboard.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionRequestCopySelectedTextToClipboard::TGameActionRequestCopySelectedTextToClipboard()
    : TGameActionSimple(GameActionType::RequestCopySelectedTextToClipboard)
{
}

} // namespace norva::input
