#include "support/display.h"

#include "support/clientprocess.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>

#include <stdexcept>

namespace norva::test
{

void requireDisplay()
{
    const QString Platform = QGuiApplication::platformName();
    if (Platform != QLatin1String("xcb"))
    {
        throw std::runtime_error("This test shows a window and needs an X display with OpenGL (run it under "
                                 "xvfb-run); the application runs on the '" +
                                 Platform.toStdString() + "' platform.");
    }
}

QImage grabStillPicture(QQuickWindow& Window, int TimeoutMilliseconds)
{
    QImage Previous;
    QImage Picture;
    const bool Still = waitWithEvents(
        [&]
        {
            Picture = Window.grabWindow();
            const bool Same = !Picture.isNull() && Picture == Previous;
            Previous = Picture;
            return Same;
        },
        TimeoutMilliseconds);
    return Still ? Picture : QImage();
}

TFrameCounter::TFrameCounter(QQuickWindow& Window)
{
    // Direct: the count moves on the render thread, where the frame is swapped.
    m_Connection = QObject::connect(
        &Window, &QQuickWindow::frameSwapped, &Window, [pCount = m_pCount] { ++*pCount; }, Qt::DirectConnection);
}

TFrameCounter::~TFrameCounter()
{
    QObject::disconnect(m_Connection);
}

int TFrameCounter::count() const
{
    return m_pCount->load();
}

bool TFrameCounter::waitForMore(int Frames, int TimeoutMilliseconds)
{
    const int Target = count() + Frames;
    return waitWithEvents([&] { return count() >= Target; }, TimeoutMilliseconds);
}

bool TFrameCounter::waitForQuiet(int QuietMilliseconds, int TimeoutMilliseconds)
{
    int Seen = count();
    QElapsedTimer SinceLastFrame;
    SinceLastFrame.start();
    return waitWithEvents(
        [&]
        {
            if (count() != Seen)
            {
                Seen = count();
                SinceLastFrame.restart();
            }
            return SinceLastFrame.elapsed() >= QuietMilliseconds;
        },
        TimeoutMilliseconds);
}

} // namespace norva::test
