// The cinematic replay's controller reports each closing of the window that showed the replay.
#include "sessiondump/cinematicsessiondumpplayercontroller.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using norva::sessiondump::TCinematicSessiondumpPlayerController;

TEST(CinematicSessiondumpPlayerController, ReportsEveryClosingOfItsWindowAndNothingElse)
{
    TCinematicSessiondumpPlayerController Controller;
    QSignalSpy Closed(&Controller, &TCinematicSessiondumpPlayerController::cinematicSessiondumpPlayerClosed);
    EXPECT_EQ(Closed.count(), 0);
    // The window's closing reaches the slot through a queued connection as well as a direct call.
    QMetaObject::invokeMethod(&Controller, "onBenchmarkWindowClosed", Qt::QueuedConnection);
    EXPECT_EQ(Closed.count(), 0);
    EXPECT_TRUE(Closed.wait(1000));
    EXPECT_EQ(Closed.count(), 1);
    Controller.onBenchmarkWindowClosed();
    EXPECT_EQ(Closed.count(), 2);
}

} // namespace
