#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

class QEvent;
class QTimer;
class QWindow;

namespace norva::config
{
class TClientOptions;
}

namespace norva::client
{

class TFramePacer;

// The gate of a window's frame requests under the frame-rate limit: with the limit on, the window
// draws a frame only after a frame step has prepared one, and a request that comes earlier waits
// for the step that the limiter's timer runs (the gate arms the timer when it is idle). Without
// the limit every request passes.
class TFrameRequestGate : public QObject
{
public:
    // Pacer and LimiterTimer are the frame step's; Options holds the frame-rate limit (read at each
    // request; the pointer lives as long as the gate); Now gives the frame step's clock in
    // microseconds.
    TFrameRequestGate(TFramePacer& Pacer, QTimer& LimiterTimer,
                      const std::shared_ptr<norva::config::TClientOptions>& Options, std::function<int64_t()> Now);

    // The window's frame requests pass the gate from now on.
    void watch(QWindow* pWindow);
    // A frame step went on: its frame is the next one the window draws.
    void framePrepared() { m_FramePrepared = true; }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // Whether the window may draw a frame now; with the limit on and no frame prepared it arms the
    // limiter's timer for the next step instead, when it is not armed yet.
    bool admitsFrame();

    TFramePacer& m_Pacer;
    QTimer& m_LimiterTimer;
    const std::shared_ptr<norva::config::TClientOptions>& m_Options;
    std::function<int64_t()> m_Now;
    bool m_FramePrepared = false;
};

} // namespace norva::client
