#include "client/processwidevalues.h"

namespace norva::client
{

namespace
{

std::shared_ptr<::shared::TClockService>& clockServiceInstance()
{
    static std::shared_ptr<::shared::TClockService> Instance;
    return Instance;
}

} // namespace

std::atomic<float> TProcessWideValues::highlightPulse{0.0f};
std::atomic<int64_t> TProcessWideValues::numericalEffectDisplayDuration{1000};
std::atomic<bool> TProcessWideValues::showSpeechBubbleBoundingRect{false};

std::shared_ptr<::shared::TClockService> TProcessWideValues::getClockService()
{
    return clockServiceInstance();
}

void TProcessWideValues::setClockService(std::shared_ptr<::shared::TClockService> pClockService)
{
    clockServiceInstance() = std::move(pClockService);
}

} // namespace norva::client
