#include "worldmap/nextframetimestamppredictor.h"

namespace norva::worldmap
{

TNextFrameTimestampPredictor::TNextFrameTimestampPredictor(std::shared_ptr<::shared::IClockService> pClockService)
    : m_pClockService(std::move(pClockService))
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

void TNextFrameTimestampPredictor::setClockService(std::shared_ptr<::shared::IClockService> pClockService)
{
    if (pClockService)
    {
        m_pClockService = std::move(pClockService);
    }
}

} // namespace norva::worldmap
