#include "input/gameactioncopychatentrytoclipboard.h"

#include "input/gameactiontype.h"

namespace norva::input
{

TGameActionCopyChatEntryToClipboard::TGameActionCopyChatEntryToClipboard(const QString& Text)
    : TGameActionCopyTextToClipboard(GameActionType::CopyChatEntryToClipboard, Text)
{
}

} // namespace norva::input
