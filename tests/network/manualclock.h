#pragma once

#include "shared/clockservice.h"

#include <QDateTime>

#include <cstdint>

namespace norva::test
{

// A session clock that moves only when a test moves it.
class TManualClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return m_Milliseconds * 1000000; }
    QDateTime currentDateTime() const override { return QDateTime::fromMSecsSinceEpoch(m_Milliseconds, Qt::UTC); }

    void set(int64_t Milliseconds) { m_Milliseconds = Milliseconds; }
    void advance(int64_t Milliseconds) { m_Milliseconds += Milliseconds; }
    int64_t now() const { return m_Milliseconds; }

private:
    int64_t m_Milliseconds = 0;
};

} // namespace norva::test
