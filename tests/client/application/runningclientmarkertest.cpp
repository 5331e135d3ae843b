#include "client/runningclientmarker.h"

#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace
{

using norva::client::TRunningClientMarker;

// Keeps the markers the tests make in a folder of their own.
class RunningClientMarker : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_RuntimeFolder.isValid());
        m_PreviousRuntimeFolder = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", m_RuntimeFolder.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", m_PreviousRuntimeFolder); }

private:
    QTemporaryDir m_RuntimeFolder;
    QByteArray m_PreviousRuntimeFolder;
};

TEST_F(RunningClientMarker, SecondClientFindsTheMarkerAndStartsAnyway)
{
    const QString Name = "NorvaTest-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    EXPECT_FALSE(TRunningClientMarker::isClientRunning(Name));
    {
        TRunningClientMarker First(Name);
        EXPECT_TRUE(First.ownsMarker());
        EXPECT_TRUE(TRunningClientMarker::isClientRunning(Name));
        TRunningClientMarker Second(Name);
        EXPECT_FALSE(Second.ownsMarker()) << "the second client keeps no marker of its own";
    }
    EXPECT_FALSE(TRunningClientMarker::isClientRunning(Name)) << "the marker ends with its owner";
    EXPECT_EQ(TRunningClientMarker::defaultName().size(), 42);
}

// A client that dies without cleaning up leaves no marker behind to fool the next start.
TEST_F(RunningClientMarker, TheMarkerEndsWithAKilledClient)
{
    const QString Name = "NorvaTest-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    int Pipe[2];
    ASSERT_EQ(pipe(Pipe), 0);
    const pid_t Child = fork();
    ASSERT_GE(Child, 0);
    if (Child == 0)
    {
        TRunningClientMarker Marker(Name);
        const char Owned = Marker.ownsMarker() ? '1' : '0';
        (void)!write(Pipe[1], &Owned, 1);
        pause();
        _exit(0);
    }
    char Owned = 0;
    ASSERT_EQ(read(Pipe[0], &Owned, 1), 1);
    EXPECT_EQ(Owned, '1');
    EXPECT_TRUE(TRunningClientMarker::isClientRunning(Name));
    {
        TRunningClientMarker Second(Name);
        EXPECT_FALSE(Second.ownsMarker());
    }
    kill(Child, SIGKILL);
    waitpid(Child, nullptr, 0);
    close(Pipe[0]);
    close(Pipe[1]);
    EXPECT_FALSE(TRunningClientMarker::isClientRunning(Name));
    TRunningClientMarker Next(Name);
    EXPECT_TRUE(Next.ownsMarker());
}

// Clients that start at the same moment all start, and exactly one of them keeps the marker,
// however their check for a running client and their creation of the marker interleave.
TEST_F(RunningClientMarker, ClientsStartingTogetherAllStart)
{
    constexpr int Rounds = 40;
    constexpr int Clients = 6;
    for (int Round = 0; Round < Rounds; ++Round)
    {
        const QString Name = "NorvaTest-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
        std::atomic<int> Ready{0};
        std::atomic<int> Failures{0};
        std::vector<std::unique_ptr<TRunningClientMarker>> Markers(Clients);
        std::vector<std::thread> Threads;
        for (int Client = 0; Client < Clients; ++Client)
        {
            Threads.emplace_back(
                [&, Client]
                {
                    ++Ready;
                    while (Ready.load() < Clients)
                    {
                    }
                    try
                    {
                        Markers[Client] = std::make_unique<TRunningClientMarker>(Name);
                    }
                    catch (const std::exception&)
                    {
                        ++Failures;
                    }
                });
        }
        for (auto& Thread : Threads)
        {
            Thread.join();
        }
        ASSERT_EQ(Failures.load(), 0) << "round " << Round;
        int Owners = 0;
        for (const auto& pMarker : Markers)
        {
            Owners += pMarker && pMarker->ownsMarker() ? 1 : 0;
        }
        EXPECT_EQ(Owners, 1) << "round " << Round;
    }
}

} // namespace
