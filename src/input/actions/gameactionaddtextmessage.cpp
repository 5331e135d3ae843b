#include "input/actions/gameactionaddtextmessage.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionAddTextMessage::TGameActionAddTextMessage(int32_t Type, const QString& Text, const QColor& Color)
    : TGameActionSimple(Type)
    , m_Text(Text)
    , m_Color(Color)
{
}

TGameActionAddTextMessage::TGameActionAddTextMessage(const QString& Text)
    : TGameActionAddTextMessage(GameActionType::AddTextMessageToConsole, Text, QColor(248, 96, 96))
{
}

const QString& TGameActionAddTextMessage::getText() const
{
    return m_Text;
}

const QColor& TGameActionAddTextMessage::getColor() const
{
    return m_Color;
}

} // namespace norva::input
