#include "shared/timerservice.h"

#include <QObject>
#include <QTimer>

namespace norva::shared
{

namespace
{

class TQtSingleShotTimer : public ISingleShotTimer
{
public:
    TQtSingleShotTimer(int IntervalMilliseconds, std::function<void()> Timeout)
    {
        m_Timer.setSingleShot(true);
        m_Timer.setInterval(IntervalMilliseconds);
        QObject::connect(&m_Timer, &QTimer::timeout, [Timeout = std::move(Timeout)] { Timeout(); });
    }

    void start() override { m_Timer.start(); }
    void stop() override { m_Timer.stop(); }
    bool isActive() const override { return m_Timer.isActive(); }

private:
    QTimer m_Timer;
};

} // namespace

std::unique_ptr<ISingleShotTimer> TQtTimerService::makeSingleShotTimer(int IntervalMilliseconds,
                                                                       std::function<void()> Timeout)
{
    return std::make_unique<TQtSingleShotTimer>(IntervalMilliseconds, std::move(Timeout));
}

std::shared_ptr<ITimerService> TQtTimerService::instance()
{
    static const auto pService = std::make_shared<TQtTimerService>();
    return pService;
}

} // namespace norva::shared
