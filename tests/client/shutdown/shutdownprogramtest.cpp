// The real program in the local world ends every thread it started before its main returns: the
// asset loader's workers, the sprite sheets' decoding and the pictures' saving on Qt's global
// pool, the minimap's and the news' disk pools, the crash handler's thread and the scene graph's
// render thread where the options choose it. A thread still running at that point runs on while
// the process exits and LeakSanitizer stops the world to look at the heap.
#include "support/programinlocalworld.h"
#include "support/programsignin.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstring>

namespace
{

using ShutDownInTheProgram = norva::test::TProgramInLocalWorldTest;

// The threads that ran when the program's main returned, as "<id> <name>" lines, without Qt's
// D-Bus connection thread: the platform plug-in's accessibility bridge starts it, and Qt ends it
// only when it destroys its global objects after main.
QStringList threadsAtTheEndOfMain(const QString& File)
{
    QFile Report(File);
    if (!Report.open(QIODevice::ReadOnly))
    {
        return {QStringLiteral("no report")};
    }
    QStringList Threads;
    for (const QString& Thread : QString::fromUtf8(Report.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    {
        if (!Thread.endsWith(QLatin1String(" QDBusConnection")))
        {
            Threads.append(Thread);
        }
    }
    return Threads;
}

// The names of the program's threads while it runs.
QStringList threadNamesOf(qint64 ProcessId)
{
    const QDir Tasks(QStringLiteral("/proc/%1/task").arg(ProcessId));
    QStringList Names;
    for (const QString& Id : Tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        QFile Name(Tasks.filePath(Id + QStringLiteral("/comm")));
        if (Name.open(QIODevice::ReadOnly))
        {
            Names.append(QString::fromUtf8(Name.readAll()).trimmed());
        }
    }
    return Names;
}

// The files that only the minimap's and the news' disk pools write: the map tiles the character
// saw, and the news state, both saved as the program quits.
QStringList filesOfTheDiskPools(const norva::test::TTempInstallation& Installation)
{
    QStringList Files =
        QDir(Installation.path(QStringLiteral("minimap"))).entryList({QStringLiteral("Minimap_Color_*")}, QDir::Files);
    if (QFile::exists(Installation.path(QStringLiteral("cache/compendium.json"))))
    {
        Files.append(QStringLiteral("compendium.json"));
    }
    return Files;
}

TEST_F(ShutDownInTheProgram, NoThreadOutlivesMainWithEitherRenderLoop)
{
    ASSERT_NO_THROW(World.start());
    const QString Report = Installation.path(QStringLiteral("threads-at-exit.txt"));
    // Into the program's environment alone: xdotool, which the test starts to find and drive the
    // window, would write the report too, and in a sanitized build could not even load the library.
    Client.setEnvironmentValue(QStringLiteral("LD_PRELOAD"), QStringLiteral(NORVA_THREADS_AT_EXIT_LIBRARY));
    Client.setEnvironmentValue(QStringLiteral("NORVA_THREADS_AT_EXIT_FILE"), Report);
    for (const char* RenderLoop : {"basic", "threaded"})
    {
        SCOPED_TRACE(RenderLoop);
        {
            QSettings Config(Installation.path(QStringLiteral("conf/config.ini")), QSettings::IniFormat);
            Config.setValue(QStringLiteral("GRAPHICS/renderLoopType"), QString::fromLatin1(RenderLoop));
        }
        QFile::remove(Report);
        QDir(Installation.path(QStringLiteral("minimap"))).removeRecursively();
        QFile::remove(Installation.path(QStringLiteral("cache/compendium.json")));
        const QString Problem = norva::test::startProgramAndEnterWorld(Client, Window, World);
        ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
        ASSERT_TRUE(Client.waitForLog(QStringLiteral("Player creature Local Knight")))
            << Client.logOfThisRun().toStdString();
        const qint64 ProcessId = Client.process().processId();
        // The session used the threads the end must wait for: the asset loader's workers, the
        // sprite sheets' decoding on Qt's pool (the map is drawn) and, where chosen, the render
        // thread.
        const QStringList Running = threadNamesOf(ProcessId);
        EXPECT_TRUE(Running.contains(QStringLiteral("AssetLoader0"))) << Running.join(", ").toStdString();
        EXPECT_EQ(Running.contains(QStringLiteral("QSGRenderThread")), std::strcmp(RenderLoop, "threaded") == 0)
            << Running.join(", ").toStdString();
        ASSERT_TRUE(Client.quit());
        EXPECT_EQ(Client.process().exitCode(), 0) << Client.logOfThisRun().toStdString();
        // ... and the minimap's and the news' disk pools.
        const QStringList Written = filesOfTheDiskPools(Installation);
        EXPECT_TRUE(Written.contains(QStringLiteral("compendium.json"))) << Written.join(", ").toStdString();
        EXPECT_GE(Written.size(), 2) << Written.join(", ").toStdString();

        // The main thread alone: its id is the process's.
        const QStringList Threads = threadsAtTheEndOfMain(Report);
        EXPECT_EQ(Threads.join(QLatin1String(", ")), QStringLiteral("%1 client").arg(ProcessId));
    }
}

} // namespace
