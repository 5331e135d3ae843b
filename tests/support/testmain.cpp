// The main of every test executable: a QApplication exists for the whole run, so Qt classes
// that need one (timers, QML, windows) work in any test.
#include <QApplication>
#include <QtGlobal>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Without a display, fall back to Qt's offscreen platform: logic tests need no window system.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // A virtual display under heavy load now and then refuses one connection, and Qt would end the
    // whole test program on it; the offscreen platform then stands in, which every test that does
    // not draw with OpenGL runs on as well.
    else if (!qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
