#pragma once

#include "../dialogwindow/dialogtestwindow.h"
#include "support/legibility.h"

#include <QQuickItem>
#include <QString>

#include <cmath>

namespace norva::test
{

// What a gauge shows under its scale as the player reads it: the rendering of its target text and
// its deviation; an empty text for one that is hidden, has no room or is cut short.
struct TGaugeCaption
{
    QString target;
    QString deviation;
};

inline TGaugeCaption gaugeCaption(QQuickItem* pGauge)
{
    const auto shown = [pGauge](const char* Name)
    {
        QQuickItem* pText = findItem(pGauge, QString::fromLatin1(Name));
        if (pText == nullptr || !pText->isVisible() || pText->width() <= 0 || isTextCut(pText))
        {
            return QString();
        }
        return shownRendering(pText);
    };
    return {shown("gaugeTargetText"), shown("gaugeDeviationText")};
}

// The deviation text of Current from Target: whole percent, a plus sign above the target.
inline QString deviationText(double Current, double Target)
{
    const long Percent = std::lround(100.0 * (Current - Target) / Target);
    return (Percent > 0 ? QStringLiteral("+") : QString()) + QString::number(Percent) + QLatin1Char('%');
}

} // namespace norva::test
