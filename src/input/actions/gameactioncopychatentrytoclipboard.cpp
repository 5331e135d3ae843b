#include "input/actions/gameactioncopychatentrytoclipboard.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionCopyChatEntryToClipboard::TGameActionCopyChatEntryToClipboard(const QString& Text)
    : TGameActionCopyTextToClipboard(GameActionType::CopyChatEntryToClipboard, Text)
{
}

} // namespace norva::input
