#pragma once

#include <functional>
#include <memory>

namespace norva::shared
{

// A single-shot timer made by a timer service: start() (re)arms it for its interval, stop()
// disarms it. Destroying it disarms it.
class ISingleShotTimer
{
public:
    virtual ~ISingleShotTimer() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// Makes the single-shot timers of flashes and settle delays; replaceable, so that tests run them
// on a clock of their own instead of racing the event loop.
class ITimerService
{
public:
    virtual ~ITimerService() = default;
    // Timeout runs on the owner's thread each time the armed timer's interval has passed.
    virtual std::unique_ptr<ISingleShotTimer> makeSingleShotTimer(int IntervalMilliseconds,
                                                                  std::function<void()> Timeout) = 0;
};

// The program's timer service: QTimers on the thread's event loop.
class TQtTimerService : public ITimerService
{
public:
    std::unique_ptr<ISingleShotTimer> makeSingleShotTimer(int IntervalMilliseconds,
                                                          std::function<void()> Timeout) override;

    // One shared instance for owners that are given no service.
    static std::shared_ptr<ITimerService> instance();
};

} // namespace norva::shared
