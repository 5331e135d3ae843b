#include "client/framerequestgate.h"

#include "client/framepacer.h"
#include "config/clientoptions.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace norva::client
{

TFrameRequestGate::TFrameRequestGate(TFramePacer& Pacer, QTimer& LimiterTimer,
                                     const std::shared_ptr<norva::config::TClientOptions>& Options,
                                     std::function<int64_t()> Now)
    : m_Pacer(Pacer)
    , m_LimiterTimer(LimiterTimer)
    , m_Options(Options)
    , m_Now(std::move(Now))
{
}

void TFrameRequestGate::watch(QWindow* pWindow)
{
    pWindow->installEventFilter(this);
}

bool TFrameRequestGate::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // A request that does not pass stays with the render loop: the window draws it with the next
    // frame that passes.
    if (pEvent->type() == QEvent::UpdateRequest && !admitsFrame())
    {
        return true;
    }
    return QObject::eventFilter(pWatched, pEvent);
}

bool TFrameRequestGate::admitsFrame()
{
    if (!m_Options->getBoolOption(norva::config::EClientOption::frameRateLimitEnabled))
    {
        return true;
    }
    if (m_FramePrepared)
    {
        m_FramePrepared = false;
        return true;
    }
    // Animations and items ask for frames of their own; under the limit they wait for the next
    // frame step, which the limiter's timer runs.
    if (m_LimiterTimer.isActive())
    {
        return false;
    }
    const TFramePacer::TDecision Decision = m_Pacer.check(m_Now(), m_Options->getIntOption(norva::config::EClientOption::frameRateLimit));
    if (Decision.rearmMilliseconds >= 0)
    {
        m_LimiterTimer.start(static_cast<int>(Decision.rearmMilliseconds));
        return false;
    }
    return true;
}

} // namespace norva::client
