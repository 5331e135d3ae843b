// The main of every test executable: a QApplication exists for the whole run, so Qt classes
// that need one (timers, QML, windows) work in any test.
#include "shared/addresssanitizer.h"
#include "shared/loadedlibrarieskeeper.h"

#include <QApplication>
#include <QEvent>
#include <QtGlobal>

#include <gtest/gtest.h>

NORVA_SANITIZER_DEFAULT_OPTIONS()

int main(int argc, char** argv)
{
    // Without a display, use Qt's offscreen platform: logic tests need no window system, and a test
    // that shows a window fails on it with a message that says so (support/display.h). With a
    // display, only the display: a display that cannot be reached ends the program with Qt's
    // message, and never turns into a run on another platform.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    else if (!qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // A sanitized run: the OpenGL driver stays loaded past the application's end.
    const shared::TLoadedLibrariesKeeper KeepLoadedLibraries;
    const int Result = RUN_ALL_TESTS();
    // Objects a test left to deferred deletion (deleteLater) while no event loop ran after it go
    // before the application, so that only what is really lost remains at the end.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return Result;
}
