#include "worldmap/nextframetimestamppredictor.h"

namespace norva::worldmap
{

TNextFrameTimestampPredictor::TNextFrameTimestampPredictor(std::shared_ptr<::shared::IClockService> pClockService)
    : m_pDefaultClockService(pClockService)
    , m_pClockService(std::move(pClockService))
{
}

TNextFrameTimestampPredictor::~TNextFrameTimestampPredictor() = default;

::shared::TMilliseconds TNextFrameTimestampPredictor::predictNextFrameTimestamp() const
{
    return (m_pClockService->elapsedMicroseconds() + m_ExpectedFrameDuration) / 1000;
}

void TNextFrameTimestampPredictor::setExpectedFrameDuration(int64_t ExpectedFrameDurationMicroseconds)
{
    m_ExpectedFrameDuration = ExpectedFrameDurationMicroseconds;
}

void TNextFrameTimestampPredictor::setGameSessionClock(std::shared_ptr<::shared::IClockService> pSessionClock)
{
    m_pClockService = pSessionClock ? std::move(pSessionClock) : m_pDefaultClockService;
}

} // namespace norva::worldmap
