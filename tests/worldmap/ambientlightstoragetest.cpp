#include "worldmap/ambientlightstorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using norva::worldmap::TAmbientLightStorage;
using TLight = TAmbientLightStorage::TLight;

TLight light(int Intensity, const QColor& Color)
{
    TLight Light;
    Light.intensity = std::uint8_t(Intensity);
    Light.color = Color;
    return Light;
}

TEST(AmbientLightStorage, StartsDarkAndTheFirstLightAppliesAtOnce)
{
    TAmbientLightStorage Storage(10200);
    EXPECT_EQ(Storage.getAmbientLight().intensity, 0);
    EXPECT_FALSE(Storage.getAmbientLight().color.isValid());
    EXPECT_EQ(Storage.getAmbientColour(), QColor(0, 0, 0, 255));

    Storage.setAmbientLight(light(200, QColor(10, 20, 30)));
    EXPECT_EQ(Storage.getAmbientLight().intensity, 200);
    EXPECT_EQ(Storage.getAmbientLight().color, QColor(10, 20, 30));
}

TEST(AmbientLightStorage, LaterLightsFadeOneStepPerFortyMilliseconds)
{
    TAmbientLightStorage Storage(10200);
    Storage.setAmbientLight(light(200, QColor(100, 100, 100)));
    Storage.setAmbientLight(light(100, QColor(95, 110, 100)));
    Storage.update(400);
    EXPECT_EQ(Storage.getAmbientLight().intensity, 190);
    // Each channel moves one unit per step and stops at its target.
    EXPECT_EQ(Storage.getAmbientLight().color, QColor(95, 110, 100));

    // 30 ms make no step yet; 10 more complete one with the carried time.
    Storage.update(430);
    EXPECT_EQ(Storage.getAmbientLight().intensity, 190);
    Storage.update(440);
    EXPECT_EQ(Storage.getAmbientLight().intensity, 189);
}

TEST(AmbientLightStorage, TimeGoingBackSpendsNothingAndAGapCountsAsOneChangeAtMost)
{
    TAmbientLightStorage Storage(10200);
    Storage.setAmbientLight(light(0, QColor(0, 0, 0)));
    Storage.setAmbientLight(light(255, QColor(255, 255, 255)));
    Storage.update(400);
    EXPECT_EQ(Storage.getAmbientLight().intensity, 10);
    Storage.update(300);
    EXPECT_EQ(Storage.getAmbientLight().intensity, 10);
    // The earlier time is kept: 40 ms after it make one step.
    Storage.update(340);
    EXPECT_EQ(Storage.getAmbientLight().intensity, 11);

    Storage.setAmbientLight(light(0, QColor(0, 0, 0)));
    // A minute counts as 10.2 seconds: the whole way down, and no steps left over for later.
    Storage.update(60340);
    EXPECT_EQ(Storage.getAmbientLight().intensity, 0);
    EXPECT_EQ(Storage.getAmbientLight().color, QColor(0, 0, 0));
    Storage.setAmbientLight(light(255, QColor(255, 255, 255)));
    Storage.update(60340);
    EXPECT_EQ(Storage.getAmbientLight().intensity, 0);
    Storage.update(60380);
    EXPECT_EQ(Storage.getAmbientLight().intensity, 1);
}

TEST(AmbientLightStorage, WithoutAChangeDurationEveryLightAppliesAtOnce)
{
    TAmbientLightStorage Storage(0);
    Storage.setAmbientLight(light(200, QColor(1, 2, 3)));
    Storage.update(100);
    Storage.setAmbientLight(light(50, QColor(200, 100, 0)));
    EXPECT_EQ(Storage.getAmbientLight().intensity, 50);
    EXPECT_EQ(Storage.getAmbientLight().color, QColor(200, 100, 0));
    Storage.update(5000);
    EXPECT_EQ(Storage.getAmbientLight().intensity, 50);

    TAmbientLightStorage Negative(-40);
    Negative.setAmbientLight(light(200, QColor(1, 2, 3)));
    Negative.setAmbientLight(light(20, QColor(1, 2, 3)));
    Negative.update(100);
    EXPECT_EQ(Negative.getAmbientLight().intensity, 20);
}

TEST(AmbientLightStorage, TheColourIsScaledByTheIntensity)
{
    TAmbientLightStorage Storage(10200);
    Storage.setAmbientLight(light(128, QColor(255, 255, 255)));
    EXPECT_EQ(Storage.getAmbientColour(), QColor(128, 128, 128, 255));
    TAmbientLightStorage Tinted(10200);
    Tinted.setAmbientLight(light(255, QColor(51, 102, 204, 10)));
    EXPECT_EQ(Tinted.getAmbientColour(), QColor(51, 102, 204, 255));
}

TEST(AmbientLightStorage, TheTimeOfDayRunsOnFromTheLastUpdate)
{
    TAmbientLightStorage Storage(10200);
    QSignalSpy WasChanged(&Storage, &TAmbientLightStorage::normalizedNorvaTimeOfDayWasChanged);
    Storage.update(50000);
    Storage.setNormalizedTimeOfDay(0.75f);
    EXPECT_EQ(WasChanged.count(), 1);
    EXPECT_FLOAT_EQ(Storage.getInterpolatedTimeOfDay(), 0.75f);
    Storage.update(50000 + 900000);
    EXPECT_FLOAT_EQ(Storage.getInterpolatedTimeOfDay(), 1.0f);
    // Not wrapped: another half hour reads 1.5.
    Storage.update(50000 + 900000 + 1800000);
    EXPECT_FLOAT_EQ(Storage.getInterpolatedTimeOfDay(), 1.5f);
}

TEST(AmbientLightStorage, TheRefreshTimerAnnouncesTheRunningTimeOfDay)
{
    TAmbientLightStorage Storage(10200);
    QSignalSpy Interpolated(&Storage, &TAmbientLightStorage::interpolatedNorvaTimeOfDayChanged);
    auto* pTimer = Storage.findChild<QTimer*>();
    ASSERT_NE(pTimer, nullptr);
    EXPECT_TRUE(pTimer->isActive());
    EXPECT_FALSE(pTimer->isSingleShot());
    EXPECT_EQ(pTimer->interval(), 10000);
    // Sooner, so that the test need not wait ten seconds.
    pTimer->setInterval(5);
    EXPECT_TRUE(Interpolated.wait(20000));
}

} // namespace
