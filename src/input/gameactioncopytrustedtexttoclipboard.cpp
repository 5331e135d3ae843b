#include "input/gameactioncopytrustedtexttoclipboard.h"

#include "input/gameactiontype.h"

namespace norva::input
{

TGameActionCopyTrustedTextToClipboard::TGameActionCopyTrustedTextToClipboard(const QString& Text)
    : TGameActionCopyTextToClipboard(GameActionType::CopyTrustedTextToClipboard, Text)
{
}

} // namespace norva::input
