#include "input/gameactionrequestconformationforcopyingtexttoclipboard.h"

#include "input/gameactiontype.h"

namespace norva::input
{

TGameActionRequestConformationForCopyingTextToClipboard::TGameActionRequestConformationForCopyingTextToClipboard(
    const QString& Text)
    : TGameActionCopyTextToClipboard(GameActionType::RequestConformationForCopyingTextToClipboard, Text)
{
}

} // namespace norva::input
