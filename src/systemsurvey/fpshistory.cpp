#include "systemsurvey/fpshistory.h"

#include "shared/clockservice.h"
#include "systemsurvey/fpscounter.h"

namespace systemsurvey
{

TFPSHistory::TFPSHistory(std::shared_ptr<TFPSCounter> pCounter, std::shared_ptr<::shared::IClockService> pClock,
                         QObject* pParent)
    : QObject(pParent)
    , m_pCounter(std::move(pCounter))
    , m_pClock(std::move(pClock))
{
}

TFPSHistory::~TFPSHistory() = default;

void TFPSHistory::addSample(const QDateTime& Time)
{
    m_Samples.push_back(
        TFPSHistorySample{m_pCounter->getMaximumFPS(), m_pCounter->getMinimumFPS(), m_pCounter->getAverageFPS(), Time});
}

void TFPSHistory::clear()
{
    m_Samples.clear();
}

size_t TFPSHistory::size() const
{
    return m_Samples.size();
}

const std::vector<TFPSHistorySample>& TFPSHistory::getSamples() const
{
    return m_Samples;
}

std::shared_ptr<TFPSCounter> TFPSHistory::getFPSCounter() const
{
    return m_pCounter;
}

void TFPSHistory::sampleCurrentFPSInformationAndClearFPSCounter()
{
    addSample(m_pClock->currentDateTime());
    m_pCounter->reset();
}

} // namespace systemsurvey

#include "moc_fpshistory.cpp"
