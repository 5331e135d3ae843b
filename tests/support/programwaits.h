#pragma once

// Waits of the tests of the real program on what its window shows: the program draws on its own
// turns, so a test that acts on the picture waits until the picture shows the step it acts on.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

namespace norva::test
{

class TWindowDriver;

// The share of the pixels in Area (every other row and column) that differ by more than the light
// map's flicker (a few steps of a channel; a menu, a text or a moved object changes far more);
// pictures of different sizes differ everywhere.
double shareChangedClearly(const QImage& Before, const QImage& After, const QRect& Area);

// The box round the pixels (every other row and column) that differ by more than the light map's
// flicker; the whole picture when the sizes differ.
QRect clearlyChangedBox(const QImage& Before, const QImage& After);

// Waits until two pictures of the window taken a moment apart agree in Area (every other row and
// column, all but a hundredth of the pixels, beyond the light map's flicker): animations that run
// out and texts that fade have settled. Returns the last picture; a null picture when it did not hold still in time.
QImage waitForStillPicture(const TWindowDriver& Window, const QRect& Area, int TimeoutMilliseconds);

// Waits until the window's picture differs from Before in at least MinimumShare of Area's pixels
// (beyond the light map's flicker) and then holds still there. Returns the settled picture; a null picture when either
// did not happen in time.
QImage waitForSettledChange(const TWindowDriver& Window, const QImage& Before, const QRect& Area, double MinimumShare,
                            int TimeoutMilliseconds);

// Clicks the chat field at Field (its middle, as chatFieldCentre finds it), types Text and waits
// until the field shows it: the pixels that changed in the field's row, left of its middle, span
// a few pixels per character. False when the keys did not reach the field in time; Return is the
// caller's, once the field holds the line.
bool typeIntoChatField(const TWindowDriver& Window, const QPoint& Field, const QString& Text,
                       int TimeoutMilliseconds);

} // namespace norva::test
