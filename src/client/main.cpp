#include "client/gameapplication.h"
#include "shared/loadedlibrarieskeeper.h"

#include <QDebug>

#include <exception>

int main(int argc, char** argv)
{
    // A start-up that cannot go on (a missing resource file, an unreadable main window) ends the
    // program with its reason in the log and a failure code, not as a crash that would later be
    // offered as a crash report.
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
        return 1;
    }
    return 0;
}
