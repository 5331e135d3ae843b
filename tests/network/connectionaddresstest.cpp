// The world's addresses and their retry schedule.
#include "network/dualconnectionurlinfo.h"

#include <gtest/gtest.h>

using namespace norva::network;

namespace
{

const QUrl PROTECTED("tcp://protected.example:7172");
const QUrl UNPROTECTED("tcp://direct.example:7172");

TDualConnectionUrlInfo worldAddresses()
{
    TDualConnectionUrlInfo urls;
    urls.addUrl(PROTECTED, true);
    urls.addUrl(UNPROTECTED, false);
    return urls;
}

} // namespace

TEST(DualConnectionUrlInfo, SchedulesTheProtectedAddressFirst)
{
    TDualConnectionUrlInfo urls = worldAddresses();
    urls.scheduleAll(500);
    EXPECT_EQ(urls.getNextDueUrl(499), QUrl());
    EXPECT_EQ(urls.getNextDueUrl(500), PROTECTED);
    // A millisecond later both are due; the first in URL order wins.
    const QUrl first = PROTECTED < UNPROTECTED ? PROTECTED : UNPROTECTED;
    EXPECT_EQ(urls.getNextDueUrl(501), first);
    urls.markConnected(PROTECTED);
    EXPECT_EQ(urls.getNextDueUrl(501), UNPROTECTED);
    urls.markConnected(UNPROTECTED);
    EXPECT_EQ(urls.getNextDueUrl(100000), QUrl());
}

TEST(DualConnectionUrlInfo, BacksOffExponentiallyUpToSixteenSeconds)
{
    TDualConnectionUrlInfo urls = worldAddresses();
    urls.scheduleAll(0);
    urls.markConnected(UNPROTECTED);
    int64_t now = 0;
    for (const int64_t expectedDelay : {1000, 2000, 4000, 8000, 16000, 16000, 16000})
    {
        urls.markDisconnected(PROTECTED, now, true);
        EXPECT_EQ(urls.getEntries().at(PROTECTED).nextAttempt, now + expectedDelay);
        EXPECT_EQ(urls.getNextDueUrl(now + expectedDelay - 1), QUrl());
        EXPECT_EQ(urls.getNextDueUrl(now + expectedDelay), PROTECTED);
        now += expectedDelay;
    }
    EXPECT_EQ(urls.getFailureCount(), 7);
    // A logged-in connection resets the schedule: the next failure waits 1000 ms again.
    urls.resetRetryDelay(PROTECTED, now);
    EXPECT_EQ(urls.getFailureCount(), 0);
    urls.markDisconnected(PROTECTED, now, true);
    EXPECT_EQ(urls.getEntries().at(PROTECTED).nextAttempt, now + 1000);
    // Without back-off the address is due at once.
    urls.markDisconnected(UNPROTECTED, now, false);
    EXPECT_EQ(urls.getNextDueUrl(now), UNPROTECTED);
    EXPECT_EQ(urls.getEntries().at(UNPROTECTED).nextAttempt, now);
    EXPECT_EQ(urls.getFailureCount(), 2);
}

TEST(DualConnectionUrlInfo, ReportsWhichConnectionsAreUsed)
{
    TDualConnectionUrlInfo urls = worldAddresses();
    EXPECT_EQ(urls.getConnectionsUsed(), ConnectionsUsedNone);
    urls.markConnected(UNPROTECTED);
    EXPECT_EQ(urls.getConnectionsUsed(), ConnectionsUsedUnprotected);
    urls.markConnected(PROTECTED);
    EXPECT_EQ(urls.getConnectionsUsed(), ConnectionsUsedBoth);
    urls.markDisconnected(UNPROTECTED, 0, true);
    EXPECT_EQ(urls.getConnectionsUsed(), ConnectionsUsedProtected);
}

TEST(DualConnectionUrlInfo, IgnoresAddressesOutsideTheTable)
{
    TDualConnectionUrlInfo urls = worldAddresses();
    urls.scheduleAll(0);
    const QUrl stranger("tcp://elsewhere.example:1");
    EXPECT_FALSE(urls.isProtectedUrl(stranger));
    EXPECT_TRUE(urls.isProtectedUrl(PROTECTED));
    EXPECT_FALSE(urls.isProtectedUrl(UNPROTECTED));
    urls.markConnected(stranger);
    urls.markDisconnected(stranger, 0, true);
    urls.resetRetryDelay(stranger, 50);
    EXPECT_EQ(urls.getEntries().size(), 2u);
    EXPECT_EQ(urls.getFailureCount(), 0);
    EXPECT_EQ(urls.getConnectionsUsed(), ConnectionsUsedNone);
}
