#include "input/actions/gameactioncopytexttoclipboard.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionCopyTextToClipboard::TGameActionCopyTextToClipboard(const QString& Text)
    : TGameActionCopyTextToClipboard(GameActionType::CopyTextToClipboard, Text)
{
}

TGameActionCopyTextToClipboard::TGameActionCopyTextToClipboard(int32_t Type, const QString& Text)
    : m_Type(Type)
    , m_Text(Text)
{
}

int32_t TGameActionCopyTextToClipboard::getType() const
{
    return m_Type;
}

const QString& TGameActionCopyTextToClipboard::getText() const
{
    return m_Text;
}

} // namespace norva::input
