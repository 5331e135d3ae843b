#pragma once

#include "shared/timerservice.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace norva::test
{

// A timer service on a clock that moves only when the test advances it: advance() runs the timers
// whose interval has passed, earliest first, so a test states exactly how much time went by.
class TManualTimerService : public norva::shared::ITimerService
{
public:
    std::unique_ptr<norva::shared::ISingleShotTimer> makeSingleShotTimer(int IntervalMilliseconds,
                                                                         std::function<void()> Timeout) override
    {
        return std::make_unique<TTimer>(m_pState, IntervalMilliseconds, std::move(Timeout));
    }

    void advance(int64_t Milliseconds)
    {
        const int64_t Target = m_pState->Now + Milliseconds;
        for (;;)
        {
            TTimer* pNext = nullptr;
            for (TTimer* pTimer : m_pState->Timers)
            {
                if (pTimer->m_Active && pTimer->m_Deadline <= Target &&
                    (!pNext || pTimer->m_Deadline < pNext->m_Deadline))
                {
                    pNext = pTimer;
                }
            }
            if (!pNext)
            {
                break;
            }
            m_pState->Now = pNext->m_Deadline;
            pNext->m_Active = false;
            pNext->m_Timeout();
        }
        m_pState->Now = Target;
    }

    int64_t now() const { return m_pState->Now; }

private:
    class TTimer;
    struct TState
    {
        int64_t Now = 0;
        std::vector<TTimer*> Timers;
    };

    class TTimer : public norva::shared::ISingleShotTimer
    {
    public:
        TTimer(std::shared_ptr<TState> pState, int IntervalMilliseconds, std::function<void()> Timeout)
            : m_pState(std::move(pState))
            , m_Interval(IntervalMilliseconds)
            , m_Timeout(std::move(Timeout))
        {
            m_pState->Timers.push_back(this);
        }
        ~TTimer() override
        {
            auto& Timers = m_pState->Timers;
            Timers.erase(std::remove(Timers.begin(), Timers.end(), this), Timers.end());
        }

        void start() override
        {
            m_Active = true;
            m_Deadline = m_pState->Now + m_Interval;
        }
        void stop() override { m_Active = false; }
        bool isActive() const override { return m_Active; }

        std::shared_ptr<TState> m_pState;
        int m_Interval = 0;
        std::function<void()> m_Timeout;
        bool m_Active = false;
        int64_t m_Deadline = 0;
    };

    // Shared with the timers, which may outlive the service in the objects that own them.
    std::shared_ptr<TState> m_pState = std::make_shared<TState>();
};

} // namespace norva::test
