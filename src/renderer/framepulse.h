#pragma once

#include "shared/clockservice.h"

namespace norva::renderer
{

// The alpha of sprite highlights in the frame being prepared: 0.75 * (0.65 + 0.15 * sin(t / 100))
// for the frame timestamp t in milliseconds, so it swings between 0.375 and 0.6. The client's
// per-frame step sets it before the session prepares the frame; the scene-graph nodes read it
// while they synchronise, with the GUI thread blocked.
float framePulseValue();
void setFramePulseValue(float Value);
float framePulseValueAt(::shared::TMilliseconds FrameTimestamp);

} // namespace norva::renderer
