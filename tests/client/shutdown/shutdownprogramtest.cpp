// The real program in the local world ends every thread it started before its main returns: the
// asset loader's workers, the sprite sheets' decoding and the pictures' saving on Qt's global
// pool, the minimap's and the news' disk pools, the crash handler's thread and the scene graph's
// render thread where the options choose it. A thread still running at that point runs on while
// the process exits and LeakSanitizer stops the world to look at the heap.
#include "support/programinlocalworld.h"
#include "support/programsignin.h"

#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QStringList>

#include <gtest/gtest.h>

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

TEST_F(ShutDownInTheProgram, NoThreadOutlivesMainWithEitherRenderLoop)
{
    ASSERT_NO_THROW(World.start());
    const QString Report = Installation.path(QStringLiteral("threads-at-exit.txt"));
    qputenv("LD_PRELOAD", NORVA_THREADS_AT_EXIT_LIBRARY);
    qputenv("NORVA_THREADS_AT_EXIT_FILE", Report.toLocal8Bit());
    const auto Restore = qScopeGuard(
        []
        {
            qunsetenv("LD_PRELOAD");
            qunsetenv("NORVA_THREADS_AT_EXIT_FILE");
        });
    for (const char* RenderLoop : {"basic", "threaded"})
    {
        SCOPED_TRACE(RenderLoop);
        {
            QSettings Config(Installation.path(QStringLiteral("conf/config.ini")), QSettings::IniFormat);
            Config.setValue(QStringLiteral("GRAPHICS/renderLoopType"), QString::fromLatin1(RenderLoop));
        }
        QFile::remove(Report);
        const QString Problem = norva::test::startProgramAndEnterWorld(Client, Window, World);
        ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
        ASSERT_TRUE(Client.waitForLog(QStringLiteral("Player creature Local Knight")))
            << Client.logOfThisRun().toStdString();
        const qint64 ProcessId = Client.process().processId();
        ASSERT_TRUE(Client.quit());
        EXPECT_EQ(Client.process().exitCode(), 0) << Client.logOfThisRun().toStdString();

        // The main thread alone: its id is the process's.
        const QStringList Threads = threadsAtTheEndOfMain(Report);
        EXPECT_EQ(Threads.join(QLatin1String(", ")), QStringLiteral("%1 client").arg(ProcessId));
    }
}

} // namespace
