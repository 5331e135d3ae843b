#pragma once

#include <QImage>
#include <QMetaObject>

#include <atomic>
#include <memory>

class QQuickWindow;

namespace norva::test
{

// Throws std::runtime_error when the application runs on another platform than an X display
// (Qt's offscreen one when the test was started without DISPLAY): a test that shows a window and
// draws with OpenGL fails at once with that message instead of on a window that never renders.
void requireDisplay();

// Grabs the window until two pictures in a row agree, so that what it still lays out, loads or
// fades has settled; a null picture when it did not hold still in time.
QImage grabStillPicture(QQuickWindow& Window, int TimeoutMilliseconds = 20000);

// Counts the frames a window shows. The threaded render loop reports a frame from its own thread:
// a signal spy's wait, left by a queued call, can end on a frame reported before it began, so a
// test waits on this count instead.
class TFrameCounter
{
public:
    explicit TFrameCounter(QQuickWindow& Window);
    ~TFrameCounter();
    TFrameCounter(const TFrameCounter&) = delete;
    TFrameCounter& operator=(const TFrameCounter&) = delete;

    int count() const;
    // Runs the event loop until Frames more frames than now have been shown.
    bool waitForMore(int Frames = 1, int TimeoutMilliseconds = 20000);
    // Runs the event loop until QuietMilliseconds pass without a frame.
    bool waitForQuiet(int QuietMilliseconds, int TimeoutMilliseconds = 20000);

private:
    std::shared_ptr<std::atomic<int>> m_pCount = std::make_shared<std::atomic<int>>(0);
    QMetaObject::Connection m_Connection;
};

} // namespace norva::test
