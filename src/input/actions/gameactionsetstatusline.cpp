#include "input/actions/gameactionsetstatusline.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionSetStatusLine::TGameActionSetStatusLine(const QString& Text, const QColor& Color)
    : m_Text(Text)
    , m_Color(Color)
{
}

int32_t TGameActionSetStatusLine::getType() const
{
    return GameActionType::SetStatusLine;
}

const QString& TGameActionSetStatusLine::getText() const
{
    return m_Text;
}

const QColor& TGameActionSetStatusLine::getColor() const
{
    return m_Color;
}

} // namespace norva::input
