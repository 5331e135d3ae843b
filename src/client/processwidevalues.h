#pragma once

#include "shared/clockservice.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace norva::client
{

// Values that per-frame drawing and effect code reads without going through the game client or
// the options: written on the GUI thread when the client initialises or an option changes (the
// highlight pulse once per frame), read from any thread. Each is one atomic value.
struct TProcessWideValues
{
    static std::atomic<float> highlightPulse;

    static std::atomic<int64_t> numericalEffectDisplayDuration;
    static std::atomic<bool> showSpeechBubbleBoundingRect;

    // The client's clock; replaced by the step that creates it. Set and read on the GUI thread.
    static std::shared_ptr<::shared::TClockService> getClockService();
    static void setClockService(std::shared_ptr<::shared::TClockService> pClockService);
};

} // namespace norva::client
