#include "client/runningclientmarker.h"

#include <QUuid>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace
{

using norva::client::TRunningClientMarker;

TEST(RunningClientMarker, SecondClientFindsTheMarkerAndStartsAnyway)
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

// Clients that start at the same moment all start, and exactly one of them keeps the marker,
// however their check for a running client and their creation of the marker interleave.
TEST(RunningClientMarker, ClientsStartingTogetherAllStart)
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
