#pragma once

#include "shared/clockservice.h"

namespace norva::test
{

// A clock the test moves by hand.
class TFakeClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return m_Nanoseconds; }
    QDateTime currentDateTime() const override { return m_DateTime.addMSecs(m_Nanoseconds / 1000000); }

    void advanceMilliseconds(int64_t Milliseconds) { m_Nanoseconds += Milliseconds * 1000000; }
    void advanceNanoseconds(int64_t Nanoseconds) { m_Nanoseconds += Nanoseconds; }
    void setMilliseconds(int64_t Milliseconds) { m_Nanoseconds = Milliseconds * 1000000; }

private:
    int64_t m_Nanoseconds = 0;
    QDateTime m_DateTime = QDateTime(QDate(2024, 5, 17), QTime(14, 3, 9, 250));
};

} // namespace norva::test
