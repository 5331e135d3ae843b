#include "support/display.h"

#include "support/clientprocess.h"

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

} // namespace norva::test
