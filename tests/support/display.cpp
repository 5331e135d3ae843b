#include "support/display.h"

#include <QGuiApplication>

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

} // namespace norva::test
