#include "input/gameactioncopycreaturenametoclipboard.h"

#include "input/gameactiontype.h"

namespace norva::input
{

TGameActionCopyCreatureNameToClipboard::TGameActionCopyCreatureNameToClipboard(const QString& Text)
    : TGameActionCopyTextToClipboard(GameActionType::CopyCreatureNameToClipboard, Text)
{
}

} // namespace norva::input
