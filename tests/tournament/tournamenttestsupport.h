#pragma once

#include "shared/clockservice.h"

#include <QDateTime>

#include <memory>

namespace norva::test
{

// A clock whose elapsed milliseconds the test moves by hand.
class TTournamentTestClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return m_Milliseconds * 1000000; }
    QDateTime currentDateTime() const override
    {
        return QDateTime::fromMSecsSinceEpoch(1700000000000 + m_Milliseconds, Qt::UTC);
    }
    void setMilliseconds(int64_t Milliseconds) { m_Milliseconds = Milliseconds; }

private:
    int64_t m_Milliseconds = 0;
};

} // namespace norva::test
