#include "shared/queuedcalls.h"
#include "shared/threadpooltask.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace
{

// Runs events until Condition holds or ten seconds pass.
bool runEventsUntil(const std::function<bool()>& Condition)
{
    const QDeadlineTimer Deadline(10000);
    while (!Condition())
    {
        if (Deadline.hasExpired())
        {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

TEST(ThreadPoolTask, TasksOfAOneThreadPoolRunInOrderAndAreAllDoneAfterTheWait)
{
    QThreadPool Pool;
    Pool.setMaxThreadCount(1);
    std::vector<int> Order;
    std::atomic_int Running{0};
    bool SawTwoAtOnce = false;
    for (int Index = 0; Index < 50; ++Index)
    {
        shared::startOnThreadPool(Pool,
                                  [&, Index]
                                  {
                                      SawTwoAtOnce = SawTwoAtOnce || ++Running > 1;
                                      Order.push_back(Index);
                                      --Running;
                                  });
    }
    shared::waitForThreadPool(Pool);
    ASSERT_EQ(Order.size(), 50u);
    for (int Index = 0; Index < 50; ++Index)
    {
        EXPECT_EQ(Order[size_t(Index)], Index);
    }
    EXPECT_FALSE(SawTwoAtOnce);
}

TEST(ThreadPoolTask, WhatATaskHoldsIsReleasedBeforeTheWaitReturns)
{
    QThreadPool Pool;
    auto pHeld = std::make_shared<int>(7);
    const std::weak_ptr<int> Watch = pHeld;
    shared::startOnThreadPool(Pool, [pHeld] { EXPECT_EQ(*pHeld, 7); });
    pHeld.reset();
    shared::waitForThreadPool(Pool);
    EXPECT_TRUE(Watch.expired());
}

TEST(QueuedCalls, CallsFromOtherThreadsRunOnTheOwnersThreadInPostingOrder)
{
    shared::TQueuedCalls Calls;
    std::vector<int> Seen;
    std::vector<QThread*> Threads;
    constexpr int PerThread = 200;
    std::vector<std::thread> Posters;
    for (int Poster = 0; Poster < 3; ++Poster)
    {
        Posters.emplace_back(
            [&, Poster]
            {
                for (int Index = 0; Index < PerThread; ++Index)
                {
                    Calls.post(
                        [&, Poster, Index]
                        {
                            Threads.push_back(QThread::currentThread());
                            Seen.push_back(Poster * PerThread + Index);
                        });
                }
            });
    }
    for (std::thread& Poster : Posters)
    {
        Poster.join();
    }
    EXPECT_TRUE(Seen.empty()) << "nothing runs before the owner's thread runs its events";
    ASSERT_TRUE(runEventsUntil([&] { return Seen.size() == 3u * PerThread; }));
    for (QThread* pThread : Threads)
    {
        EXPECT_EQ(pThread, QThread::currentThread());
    }
    // Each poster's calls keep their order among the others'.
    std::vector<int> Last(3, -1);
    for (const int Value : Seen)
    {
        const int Poster = Value / PerThread;
        EXPECT_GT(Value % PerThread, Last[size_t(Poster)]);
        Last[size_t(Poster)] = Value % PerThread;
    }
}

TEST(QueuedCalls, CallsWaitingWhenTheOwnerGoesAreDroppedAndLaterPostsDoNothing)
{
    auto pCalls = std::make_unique<shared::TQueuedCalls>();
    const shared::TQueuedCalls::TPoster Poster = pCalls->poster();
    int Ran = 0;
    auto pHeld = std::make_shared<int>(1);
    const std::weak_ptr<int> Watch = pHeld;
    Poster.post([&Ran, pHeld] { ++Ran; });
    pHeld.reset();
    pCalls.reset();
    EXPECT_TRUE(Watch.expired()) << "a dropped call lets go of what it holds";
    std::thread Late([&] { Poster.post([&Ran] { ++Ran; }); });
    Late.join();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(Ran, 0);
}

TEST(QueuedCalls, ACallThatEndsTheOwnerStopsTheCallsAfterIt)
{
    auto* pCalls = new shared::TQueuedCalls();
    int Ran = 0;
    pCalls->post([&] { ++Ran; });
    pCalls->post(
        [&]
        {
            ++Ran;
            delete pCalls;
        });
    pCalls->post([&] { ++Ran; });
    ASSERT_TRUE(runEventsUntil([&] { return Ran >= 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(Ran, 2);
}

} // namespace
