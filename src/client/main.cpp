#include "client/gameapplication.h"
#include "shared/addresssanitizer.h"
#include "shared/crashhandler.h"
#include "shared/loadedlibrarieskeeper.h"

#include <QDebug>

#if defined(NORVA_ADDRESS_SANITIZER)
#include <sanitizer/lsan_interface.h>
#endif

#include <exception>

NORVA_SANITIZER_DEFAULT_OPTIONS()

int main(int argc, char** argv)
{
    // A start-up that cannot go on (a missing resource file, an unreadable main window) ends the
    // program with its reason in the log and a failure code, not as a crash that would later be
    // offered as a crash report.
    int Result = 0;
    try
    {
        norva::client::TGameApplication Application(argc, argv);
        // A sanitized build: the OpenGL driver stays loaded past the application's end.
        const shared::TLoadedLibrariesKeeper KeepLoadedLibraries;
        Application.start();
        norva::client::TGameApplication::exec();
    }
    catch (const std::exception& Error)
    {
        qCritical().noquote() << "The client could not start:" << Error.what();
        Result = 1;
    }
    // The crash handler's thread ends before main returns, after the application's own end: no
    // thread of the program runs on while the process exits.
    ::shared::TCrashHandler::getInstance().uninstallExceptionHandler();
#if defined(NORVA_ADDRESS_SANITIZER)
    // A sanitized build looks for leaks now, while the one thread left, Qt's D-Bus connection
    // thread, waits in its event loop. At exit Qt ends that thread while it destroys its global
    // objects, right before the leak check would stop the world, and Qt's threads are detached:
    // the thread may still be in its last steps when the check's tracer stops it.
    __lsan_do_leak_check();
#endif
    return Result;
}
