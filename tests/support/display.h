#pragma once

#include <QImage>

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

} // namespace norva::test
