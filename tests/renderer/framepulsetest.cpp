#include "renderer/framepulse.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using namespace norva::renderer;

TEST(FramePulseTest, SwingsBetweenItsBoundsWithTheFrameTime)
{
    struct TCase
    {
        ::shared::TMilliseconds Timestamp;
        float Expected;
    };
    const double QuarterTurn = std::acos(-1.0) * 50.0;
    const TCase Cases[] = {
        {0, 0.4875f},
        // sin(t / 100) at its top and bottom.
        {::shared::TMilliseconds(std::lround(QuarterTurn)), 0.6f},
        {::shared::TMilliseconds(std::lround(3 * QuarterTurn)), 0.375f},
    };
    for (const TCase& Case : Cases)
    {
        EXPECT_NEAR(framePulseValueAt(Case.Timestamp), Case.Expected, 1e-4) << Case.Timestamp;
    }

    // Negative and large times stay within the bounds.
    for (::shared::TMilliseconds Timestamp = -100000; Timestamp < 100000000; Timestamp += 99991)
    {
        const float Value = framePulseValueAt(Timestamp);
        EXPECT_GE(Value, 0.375f - 1e-6f) << Timestamp;
        EXPECT_LE(Value, 0.6f + 1e-6f) << Timestamp;
    }

    setFramePulseValue(0.42f);
    EXPECT_FLOAT_EQ(framePulseValue(), 0.42f);
}

} // namespace
