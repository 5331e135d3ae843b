#include "input/actions/gameactioncopycreaturenametoclipboard.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionCopyCreatureNameToClipboard::TGameActionCopyCreatureNameToClipboard(const QString& Text)
    : TGameActionCopyTextToClipboard(GameActionType::CopyCreatureNameToClipboard, Text)
{
}

} // namespace norva::input
