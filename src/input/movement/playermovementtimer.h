#pragma once

#include "shared/clockservice.h"

#include <QObject>
#include <QTimer>

#include <memory>

namespace norva::input
{

// The live session's single-shot movement timer: asked to fire at a time of the session's clock,
// it fires once that time has come, at once when it has passed. A new request replaces the one
// pending. GUI thread only.
class TPlayerMovementTimer : public QObject
{
    Q_OBJECT

public:
    explicit TPlayerMovementTimer(std::shared_ptr<::shared::IClockService> pClock);
    ~TPlayerMovementTimer() override;

    bool isActive() const { return m_Timer.isActive(); }
    // The interval of the last start, in milliseconds.
    int interval() const { return m_Timer.interval(); }

public slots:
    // Starts the timer with max(0, When - now) milliseconds.
    void startAt(::shared::TMilliseconds When);

signals:
    void timeout();

private:
    std::shared_ptr<::shared::IClockService> m_pClock;
    QTimer m_Timer;
};

} // namespace norva::input
