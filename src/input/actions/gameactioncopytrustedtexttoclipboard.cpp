#include "input/actions/gameactioncopytrustedtexttoclipboard.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionCopyTrustedTextToClipboard::TGameActionCopyTrustedTextToClipboard(const QString& Text)
    : TGameActionCopyTextToClipboard(GameActionType::CopyTrustedTextToClipboard, Text)
{
}

} // namespace norva::input
