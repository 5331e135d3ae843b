#pragma once

// The legibility of what a window shows, read from its item tree and its picture: no text item cuts
// its text short, and every text stands out from what is drawn behind it. Tests of any screen or
// dialog run the walk over their root item.

#include <QColor>
#include <QImage>
#include <QSet>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace norva::test
{

// The least contrast ratio of a text against its background (WCAG 2 AA), and of the text of a
// disabled control.
constexpr double MinimumTextContrast = 4.5;
constexpr double MinimumDisabledTextContrast = 3.0;

// Lays out what Root's window lays out before it draws its next frame: a text changed since the
// last frame (a countdown's tick) takes its new size and place, as the player sees it. The checks
// of texts' boxes below do so before they read them.
void layOutAsTheNextFrame(QQuickItem* pRoot);

// The WCAG 2 contrast ratio of two opaque colours: 1 for equal colours, 21 for black on white.
double contrastRatio(const QColor& First, const QColor& Second);

// The colour most pixels of Area show in Picture (colours within a few steps count as one); an
// invalid colour for an empty area.
QColor dominantColour(const QImage& Picture, const QRect& Area);

// Whether a text item shows its text cut short: it is elided, and, for a text of several renderings
// joined by U+009C (longest first), none of them fits its width, so that not even the shortest
// shows whole. Qt reports such a text as truncated whenever its longest rendering does not fit,
// also while it shows a shorter one whole.
bool isTextCut(QQuickItem* pText);

// What a text item shows of its text: the text itself, or, for several renderings joined by
// U+009C, the first that fits its width (the last when none does).
QString shownRendering(QQuickItem* pText);

// Walks the shown items under Root in Window's current picture and returns one line per fault: a
// text item whose text is elided ("truncated"), and a text whose colour has less than the least
// contrast against the colour that dominates its drawn text box (see below) in the picture, what
// the player reads its letters against (the lesser limit for a disabled control). Texts drawn with
// an outline carry their own contrast and are not measured; nor are those that their clipping
// ancestors or the window hide. Empty when all is legible.
QStringList findLegibilityFaults(QQuickWindow& Window, QQuickItem* pRoot);

// The texts under Root whose contrast against the colour that dominates their drawn box in
// Picture (a picture of Root's window) is below MinimumRatio, one line each, measured as above: a
// walk over a screen whose backgrounds differ from the dialogs' plain frames sets a limit of its
// own.
QStringList findLowContrastTexts(const QImage& Picture, QQuickItem* pRoot, double MinimumRatio);

// The checks below walk the shown text items under Root (as above: hidden and fully transparent
// items are left out, and a text counts with the part its clipping ancestors leave of it), need
// no picture, and return one line per fault; empty when none is found. A screen check runs them
// over a dialog's root item, or over the whole window's content item.

// Texts that show an identifier instead of words: a text shaped like a translation id
// ("lower_case_with_underscores") for which the installed translation has no text, and a text
// equal to one of RawIdentifiers (names a lookup falls back to, such as a game action's name).
QStringList findUntranslatedTexts(QQuickItem* pRoot, const QSet<QString>& RawIdentifiers = {});

// Pairs of texts whose drawn text boxes cover each other by more than a pixel each way: two
// columns run into each other, or a label lies over another. A text's drawn box is the part of
// its item that its text fills (inside its padding, by its alignment), cut by its clipping
// ancestors.
QStringList findOverlappingTexts(QQuickItem* pRoot);

// Texts whose drawn box reaches out of Root's box: a page wider than its dialog draws its texts
// over what lies beside the dialog.
QStringList findTextsOutside(QQuickItem* pRoot);

// Shown, enabled and empty text fields under Root that have no placeholder and no label (a shown
// text just left of the field on its line, or just above it): an empty box without words, which
// says nothing of what it takes.
QStringList findWordlessFields(QQuickItem* pRoot);

} // namespace norva::test
