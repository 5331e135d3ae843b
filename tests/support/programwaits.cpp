#include "programwaits.h"

#include "clientprocess.h"
#include "programscreen.h"
#include "windowdriver.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>

namespace norva::test
{

namespace
{

// Two pictures this far apart show a running animation or a fading text as changes.
constexpr int StillIntervalMilliseconds = 250;
constexpr double StillShare = 0.01;
// The light map flickers: between two pictures the colours of lit fields shift by a few steps
// (up to 7 seen). A pixel counts as changed only when a channel moves further than this; a menu,
// a text or an object that moved changes its pixels by far more.
constexpr int ChangeTolerance = 24;

} // namespace

double shareChangedClearly(const QImage& Before, const QImage& After, const QRect& Area)
{
    if (Before.size() != After.size())
    {
        return 1.0;
    }
    int Changed = 0;
    int All = 0;
    const QRect Inside = Area.intersected(Before.rect());
    for (int Y = Inside.top(); Y <= Inside.bottom(); Y += 2)
    {
        for (int X = Inside.left(); X <= Inside.right(); X += 2)
        {
            Changed += !isWithin(Before.pixelColor(X, Y), After.pixelColor(X, Y), ChangeTolerance);
            ++All;
        }
    }
    return All == 0 ? 0.0 : static_cast<double>(Changed) / All;
}

QRect clearlyChangedBox(const QImage& Before, const QImage& After)
{
    if (Before.size() != After.size())
    {
        return After.rect();
    }
    QRect Box;
    for (int Y = 0; Y < Before.height(); Y += 2)
    {
        for (int X = 0; X < Before.width(); X += 2)
        {
            if (!isWithin(Before.pixelColor(X, Y), After.pixelColor(X, Y), ChangeTolerance))
            {
                Box |= QRect(X, Y, 2, 2);
            }
        }
    }
    return Box;
}

QImage waitForStillPicture(const TWindowDriver& Window, const QRect& Area, int TimeoutMilliseconds)
{
    QImage Previous = Window.screenshot();
    QImage Picture;
    const bool Still = waitFor(
        [&]
        {
            QTest::qWait(StillIntervalMilliseconds);
            Picture = Window.screenshot();
            const bool Same =
                !Picture.isNull() && !Previous.isNull() && shareChangedClearly(Previous, Picture, Area) < StillShare;
            Previous = Picture;
            return Same;
        },
        TimeoutMilliseconds);
    return Still ? Picture : QImage();
}

QImage waitForSettledChange(const TWindowDriver& Window, const QImage& Before, const QRect& Area, double MinimumShare,
                            int TimeoutMilliseconds)
{
    QElapsedTimer Timer;
    Timer.start();
    const bool Changed = waitFor(
        [&]
        {
            const QImage Picture = Window.screenshot();
            return !Picture.isNull() && shareChangedClearly(Before, Picture, Area) >= MinimumShare;
        },
        TimeoutMilliseconds);
    if (!Changed)
    {
        return QImage();
    }
    const int Left = std::max(0, TimeoutMilliseconds - static_cast<int>(Timer.elapsed()));
    return waitForStillPicture(Window, Area, Left);
}

bool typeIntoChatField(const TWindowDriver& Window, const QPoint& Field, const QString& Text, int TimeoutMilliseconds)
{
    if (!Window.click(Field))
    {
        return false;
    }
    const QImage Before = Window.screenshot();
    if (Before.isNull() || !Window.type(Text))
    {
        return false;
    }
    // The typed line starts at the field's left edge; the text cursor alone spans a pixel or two.
    constexpr int MinimumWidthPerCharacter = 3;
    const QRect Row(0, Field.y() - 7, Field.x(), 14);
    return waitFor(
        [&]
        {
            const QImage Picture = Window.screenshot();
            return !Picture.isNull() &&
                   changedBox(Before, Picture, Row).width() >= MinimumWidthPerCharacter * Text.size();
        },
        TimeoutMilliseconds);
}

} // namespace norva::test
