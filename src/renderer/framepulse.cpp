#include "renderer/framepulse.h"

#include <atomic>
#include <cmath>

namespace norva::renderer
{

namespace
{
std::atomic<float> FramePulseValue{0.75f * 0.65f};
}

float framePulseValue()
{
    return FramePulseValue.load(std::memory_order_relaxed);
}

void setFramePulseValue(float Value)
{
    FramePulseValue.store(Value, std::memory_order_relaxed);
}

float framePulseValueAt(::shared::TMilliseconds FrameTimestamp)
{
    return float(0.75 * (0.65 + 0.15 * std::sin(double(FrameTimestamp) / 100.0)));
}

} // namespace norva::renderer
