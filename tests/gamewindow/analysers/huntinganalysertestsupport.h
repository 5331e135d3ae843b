#pragma once

#include "cyclopedia/itempricestorage.h"
#include "shared/clockservice.h"

#include <QDateTime>

#include <cstdint>
#include <map>
#include <memory>

namespace norva::test
{

// A session clock that stands still at a moment (milliseconds since the epoch) until the test
// moves it.
class TStandingClock : public ::shared::TClockService
{
public:
    explicit TStandingClock(::shared::TMilliseconds Now)
        : m_Now(Now)
    {
    }

    int64_t elapsedNanoseconds() const override { return m_Now * 1000000; }
    void setNow(::shared::TMilliseconds Now) { m_Now = Now; }

private:
    ::shared::TMilliseconds m_Now;
};

// Item prices the test names per object type, for loot and waste alike.
class TFixedItemPrices : public norva::cyclopedia::TItemPriceStorage
{
public:
    TFixedItemPrices()
        : TItemPriceStorage(nullptr, nullptr)
    {
    }

    qint64 getLootValue(std::uint16_t ObjectType) override { return priceOf(ObjectType); }
    qint64 getWasteValue(std::uint16_t ObjectType) override { return priceOf(ObjectType); }

    std::map<std::uint16_t, qint64> prices;

private:
    qint64 priceOf(std::uint16_t ObjectType) const
    {
        const auto Found = prices.find(ObjectType);
        return Found == prices.end() ? 0 : Found->second;
    }
};

// Milliseconds since the epoch of a local date and time, so that its text reads the same in
// every time zone.
inline ::shared::TMilliseconds localTime(int Year, int Month, int Day, int Hour, int Minute, int Second)
{
    return QDateTime(QDate(Year, Month, Day), QTime(Hour, Minute, Second), Qt::LocalTime).toMSecsSinceEpoch();
}

} // namespace norva::test
