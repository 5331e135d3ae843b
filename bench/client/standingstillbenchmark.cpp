// The real program in the local world with its character standing still, as a player leaves it:
// the frames the window draws per second and the processor time the program's process takes per
// second and per drawn frame, with the frame-rate limit off (the options' default), at 60 and at 30.
// The frames drawn are the frames the program presents: the swap counter library, loaded into the
// program, counts its buffer swaps in a file read here; the program logs nothing for them, so the
// count costs it nothing measurable. Qt's update interval is its default of 5 ms, as for a player
// (the tests' program draws at most 10 frames a second). The processor time is the process's, all
// its threads, from /proc, and the main thread's alone beside it.
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/clientprocess.h"
#include "support/display.h"
#include "support/localworldprocesses.h"
#include "support/programsignin.h"
#include "support/tempinstallation.h"
#include "support/windowdriver.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <unistd.h>

#include <exception>
#include <memory>

namespace
{

using namespace norva;

// Time the program gets after the world map shows, before the measurement: the sidebars, the
// minimap and the first textures settle.
constexpr int SettleMilliseconds = 5000;
// How long the character stands still while it is measured.
constexpr int MeasureMilliseconds = 15000;

// Processor time (user + system) of a process or of one of its threads, in seconds, from /proc.
double processorSeconds(const QString& StatPath)
{
    QFile Stat(StatPath);
    if (!Stat.open(QIODevice::ReadOnly))
    {
        return 0.0;
    }
    const QByteArray Text = Stat.readAll();
    // The fields after the program's name, which ends with the last ')'; utime and stime are the
    // 14th and 15th fields of the whole line.
    const QList<QByteArray> Fields = Text.mid(Text.lastIndexOf(')') + 2).split(' ');
    if (Fields.size() < 13)
    {
        return 0.0;
    }
    const double Ticks = Fields[11].toDouble() + Fields[12].toDouble();
    return Ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// The number of frames the program presented so far, from the swap counter's file.
qint64 presentedFrames(const QString& CounterFile)
{
    QFile File(CounterFile);
    quint64 Count = 0;
    if (File.open(QIODevice::ReadOnly))
    {
        File.read(reinterpret_cast<char*>(&Count), sizeof(Count));
    }
    return static_cast<qint64>(Count);
}

void writeFrameRateLimit(const test::TTempInstallation& Installation, int Limit)
{
    config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
        Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
    Options.setBoolOption(config::EClientOption::frameRateLimitEnabled, Limit > 0);
    if (Limit > 0)
    {
        Options.setIntOption(config::EClientOption::frameRateLimit, Limit);
    }
    Options.save();
}

// Argument: the frame-rate limit, 0 for none.
void BM_StandingStillInTheWorld(benchmark::State& State)
{
    const int Limit = static_cast<int>(State.range(0));
    double DrawnFramesPerSecond = 0.0;
    double ProcessorPerSecond = 0.0;
    double MainThreadPerSecond = 0.0;
    double ProcessorMillisecondsPerFrame = 0.0;
    for (auto _ : State)
    {
        test::TTempInstallation Installation;
        test::TClientProcess Client{Installation};
        test::TLocalWorldProcesses World{Installation};
        test::TWindowDriver Window;
        if (!Client.install())
        {
            State.SkipWithError("the program could not be installed");
            return;
        }
        writeFrameRateLimit(Installation, Limit);
        try
        {
            World.start();
        }
        catch (const std::exception& Error)
        {
            State.SkipWithError(Error.what());
            return;
        }
        // The program counts the frames it presents; the window driver's helpers started meanwhile
        // load the counter too, but present none.
        const QString CounterFile = Installation.path(QStringLiteral("presented-frames"));
        qputenv("NORVA_SWAP_COUNTER_FILE", CounterFile.toLocal8Bit());
        qputenv("LD_PRELOAD", NORVA_SWAP_COUNTER_LIBRARY);
        const auto StopCounting = qScopeGuard([] { qunsetenv("LD_PRELOAD"); });
        // Its log stays in its log file.
        Client.process().setStandardOutputFile(QProcess::nullDevice());
        const QString Failure = test::startProgramAndEnterWorld(Client, Window, World);
        if (!Failure.isEmpty())
        {
            State.SkipWithError(Failure.toLocal8Bit().constData());
            return;
        }
        const qint64 ProcessId = Client.process().processId();
        const QString ProcessStat = QStringLiteral("/proc/%1/stat").arg(ProcessId);
        const QString MainThreadStat = QStringLiteral("/proc/%1/task/%1/stat").arg(ProcessId);
        QTest::qWait(SettleMilliseconds);

        const qint64 FramesBefore = presentedFrames(CounterFile);
        const double ProcessorBefore = processorSeconds(ProcessStat);
        const double MainThreadBefore = processorSeconds(MainThreadStat);
        QElapsedTimer Clock;
        Clock.start();
        QTest::qWait(MeasureMilliseconds);
        const double Seconds = static_cast<double>(Clock.nsecsElapsed()) / 1e9;
        const double Processor = processorSeconds(ProcessStat) - ProcessorBefore;
        const double MainThread = processorSeconds(MainThreadStat) - MainThreadBefore;
        const qint64 DrawnFrames = presentedFrames(CounterFile) - FramesBefore;
        State.SetIterationTime(Seconds);

        DrawnFramesPerSecond = static_cast<double>(DrawnFrames) / Seconds;
        ProcessorPerSecond = Processor / Seconds;
        MainThreadPerSecond = MainThread / Seconds;
        ProcessorMillisecondsPerFrame = DrawnFrames > 0 ? 1000.0 * Processor / static_cast<double>(DrawnFrames) : 0.0;
        Client.quit();
    }
    State.counters["drawn_fps"] = DrawnFramesPerSecond;
    State.counters["cpu_per_s"] = ProcessorPerSecond;
    State.counters["main_thread_per_s"] = MainThreadPerSecond;
    State.counters["cpu_ms_per_frame"] = ProcessorMillisecondsPerFrame;
}

BENCHMARK(BM_StandingStillInTheWorld)
    ->ArgName("limit")
    ->Arg(0)
    ->Arg(60)
    ->Arg(30)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt's own update interval for the program.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "5");
    QApplication Application(argc, argv);
    try
    {
        test::requireDisplay();
    }
    catch (const std::exception& Error)
    {
        qCritical("%s", Error.what());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
