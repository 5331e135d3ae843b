#pragma once

// The legibility of what a window shows, read from its item tree and its picture: no text item cuts
// its text short, and every text stands out from what is drawn behind it. Tests of any screen or
// dialog run the walk over their root item.

#include <QColor>
#include <QImage>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace norva::test
{

// The least contrast ratio of a text against its background (WCAG 2 AA), and of the text of a
// disabled control.
constexpr double MinimumTextContrast = 4.5;
constexpr double MinimumDisabledTextContrast = 3.0;

// The WCAG 2 contrast ratio of two opaque colours: 1 for equal colours, 21 for black on white.
double contrastRatio(const QColor& First, const QColor& Second);

// The colour most pixels of Area show in Picture (colours within a few steps count as one); an
// invalid colour for an empty area.
QColor dominantColour(const QImage& Picture, const QRect& Area);

// Walks the shown items under Root in Window's current picture and returns one line per fault: a
// text item whose text is elided ("truncated"), and a text whose colour has less than the least
// contrast against the colour that dominates its box in the picture (the lesser limit for a
// disabled control). Texts drawn with an outline carry their own contrast and are not measured;
// nor are those that their clipping ancestors or the window hide. Empty when all is legible.
QStringList findLegibilityFaults(QQuickWindow& Window, QQuickItem* pRoot);

} // namespace norva::test
