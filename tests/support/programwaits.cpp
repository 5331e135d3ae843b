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

} // namespace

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
                !Picture.isNull() && !Previous.isNull() && shareChanged(Previous, Picture, Area) < StillShare;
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
            return !Picture.isNull() && shareChanged(Before, Picture, Area) >= MinimumShare;
        },
        TimeoutMilliseconds);
    if (!Changed)
    {
        return QImage();
    }
    const int Left = std::max(0, TimeoutMilliseconds - static_cast<int>(Timer.elapsed()));
    return waitForStillPicture(Window, Area, Left);
}

} // namespace norva::test
