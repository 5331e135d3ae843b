#pragma once

#include <QDateTime>
#include <QObject>

#include <memory>
#include <vector>

namespace shared
{
class IClockService;
}

namespace systemsurvey
{

class TFPSCounter;

// One sample of the frame-rate history.
struct TFPSHistorySample
{
    double maximumFPS = 0.0;
    double minimumFPS = 0.0;
    double averageFPS = 0.0;
    QDateTime time;
};

// Samples of the frame counter taken at a fixed rate, until they are uploaded.
class TFPSHistory : public QObject
{
    Q_OBJECT

public:
    TFPSHistory(std::shared_ptr<TFPSCounter> pCounter, std::shared_ptr<::shared::IClockService> pClock,
                QObject* pParent = nullptr);
    ~TFPSHistory() override;

    // Appends the counter's values at this moment with the given time.
    virtual void addSample(const QDateTime& Time);
    virtual void clear();
    virtual size_t size() const;
    virtual const std::vector<TFPSHistorySample>& getSamples() const;
    virtual std::shared_ptr<TFPSCounter> getFPSCounter() const;

public slots:
    void sampleCurrentFPSInformationAndClearFPSCounter();

private:
    std::vector<TFPSHistorySample> m_Samples;
    std::shared_ptr<TFPSCounter> m_pCounter;
    std::shared_ptr<::shared::IClockService> m_pClock;
};

} // namespace systemsurvey
