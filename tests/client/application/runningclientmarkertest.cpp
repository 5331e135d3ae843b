#include "client/runningclientmarker.h"

#include <QUuid>

#include <gtest/gtest.h>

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

} // namespace
