#include "input/actions/gameactionrequestconformationforcopyingtexttoclipboard.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionRequestConformationForCopyingTextToClipboard::TGameActionRequestConformationForCopyingTextToClipboard(
    const QString& Text)
    : TGameActionCopyTextToClipboard(GameActionType::RequestConformationForCopyingTextToClipboard, Text)
{
}

} // namespace norva::input
