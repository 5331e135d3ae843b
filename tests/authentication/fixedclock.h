#pragma once

#include "shared/clockservice.h"

#include <QDateTime>

namespace norva::test
{

// A clock that stands at a wall-clock time the test sets.
class TFixedClock : public ::shared::IClockService
{
public:
    explicit TFixedClock(qint64 SecondsSinceEpoch = 1700000000)
        : m_Now(QDateTime::fromSecsSinceEpoch(SecondsSinceEpoch, Qt::UTC))
    {
    }

    int64_t elapsedNanoseconds() const override { return 0; }
    QDateTime currentDateTime() const override { return m_Now; }
    void setSecondsSinceEpoch(qint64 Seconds) { m_Now = QDateTime::fromSecsSinceEpoch(Seconds, Qt::UTC); }

private:
    QDateTime m_Now;
};

} // namespace norva::test
