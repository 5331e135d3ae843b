#pragma once

#include "input/actions/igameaction.h"

#include <QColor>
#include <QString>

namespace norva::input
{

// Type 97: a short message on the status line beneath the world map.
class TGameActionSetStatusLine : public IGameAction
{
public:
    TGameActionSetStatusLine(const QString& Text, const QColor& Color);

    int32_t getType() const override;
    const QString& getText() const;
    const QColor& getColor() const;

private:
    QString m_Text;
    QColor m_Color;
};

} // namespace norva::input
