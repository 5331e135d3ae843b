#pragma once

#include <QEventLoop>
#include <QTimer>

namespace norva::test
{

// Lets the event loop run until every 0 ms timer started so far has fired: a 0 ms timer started
// now fires after them, as timers of equal expiry fire in the order they were started.
inline void finishEventLoopTurn()
{
    QEventLoop Loop;
    QTimer::singleShot(0, &Loop, &QEventLoop::quit);
    Loop.exec();
}

} // namespace norva::test
