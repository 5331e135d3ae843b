#pragma once

#include "input/actions/gameactionsimple.h"

#include <QColor>
#include <QString>

namespace norva::input
{

// Types 155 (a system message in the chat console) and 156 (a message beneath the middle of the
// world map): a text to show to the player in a colour.
class TGameActionAddTextMessage : public TGameActionSimple
{
public:
    TGameActionAddTextMessage(int32_t Type, const QString& Text, const QColor& Color);
    // A console message (type 155) in the default message colour, light red.
    explicit TGameActionAddTextMessage(const QString& Text);

    const QString& getText() const;
    const QColor& getColor() const;

private:
    QString m_Text;
    QColor m_Color;
};

} // namespace norva::input
