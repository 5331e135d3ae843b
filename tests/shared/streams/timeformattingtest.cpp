#include "idechotranslator.h"

#include "shared/textformatting.h"
#include "shared/timeformatting.h"
#include "support/localtimezone.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace
{

QDateTime utc(int Year, int Month, int Day, int Hour, int Minute, int Second = 0)
{
    return QDateTime(QDate(Year, Month, Day), QTime(Hour, Minute, Second), Qt::UTC);
}

// Duration texts show which id was used and with which values.
class TimeFormattingTest : public testing::Test
{
protected:
    TIdEchoTranslator m_Translator{{
        {"time_hours_and_minutes", 2},
        {"time_minutes_short", 1},
        {"time_hours_and_minutes_short", 2},
        {"time_days_hours_and_minutes_short", 3},
        {"time_minutes_and_seconds_short", 2},
        {"time_second_short", 1},
        {"time_second", 1},
        {"time_seconds_plural", 1},
        {"time_minutes", 1},
        {"time_less_than_one_minute", 0},
        {"time_less_than_one_minute_short", 0},
        {"prey_list_reroll_is_free", 0},
        {"prey_list_reroll_is_free_short", 0},
    }};
};

// Local-time texts follow the computer's zone; the tests pin it.
using norva::test::TLocalTimeZone;

} // namespace

TEST_F(TimeFormattingTest, ShowsServerTimeWithItsZone)
{
    const QLocale previousLocale;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(shared::formatServerDateTime(utc(2021, 7, 1, 8, 0)), "2021-07-01, 10:00 CEST");
    EXPECT_EQ(shared::formatServerDateTime(utc(2021, 1, 15, 9, 0)), "2021-01-15, 10:00 CET");
    EXPECT_EQ(shared::formatServerDateTime(utc(2021, 1, 15, 9, 0, 7), true), "2021-01-15, 10:00:07 CET");
    // Either side of the autumn change: 00:59:59 UTC is still summer time, 01:00 UTC is not.
    EXPECT_EQ(shared::formatServerDateTime(utc(2021, 10, 31, 0, 59, 59), true), "2021-10-31, 02:59:59 CEST");
    EXPECT_EQ(shared::formatServerDateTime(utc(2021, 10, 31, 1, 0, 0), true), "2021-10-31, 02:00:00 CET");
    EXPECT_EQ(shared::formatServerMonthDayTime(utc(2021, 7, 1, 8, 5)), "Jul 01, 10:05 CEST");
    const auto unixTime = static_cast<quint32>(utc(2021, 1, 4, 12, 30).toSecsSinceEpoch());
    EXPECT_EQ(shared::formatDateTimeServerTime(unixTime), "Mon 2021-01-04, 13:30 CET");
    QLocale::setDefault(previousLocale);
}

TEST_F(TimeFormattingTest, ShowsUnixTimesInLocalTime)
{
    const QLocale previousLocale;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    TLocalTimeZone zone("UTC");
    const auto unixTime = static_cast<quint32>(utc(2021, 1, 4, 12, 30, 45).toSecsSinceEpoch());
    EXPECT_EQ(shared::formatTimestamp(unixTime, false), "2021-01-04, 12:30");
    EXPECT_EQ(shared::formatTimestamp(unixTime, true), "2021-01-04, 12:30:45");
    EXPECT_EQ(shared::formatDateTimeLocal(unixTime), "Mon 2021-01-04, 12:30");
    EXPECT_EQ(shared::formatDate(unixTime), "2021-01-04");
    QLocale::setDefault(previousLocale);
}

TEST_F(TimeFormattingTest, FindsTheLastDailyResetAcrossDaylightSavingChanges)
{
    struct TCase
    {
        QDateTime now;
        QDateTime expected;
    };
    const TCase cases[] = {
        // Winter: 10:00 CET is 09:00 UTC.
        {utc(2021, 1, 15, 8, 59, 59), utc(2021, 1, 14, 9, 0)},
        {utc(2021, 1, 15, 9, 0, 0), utc(2021, 1, 15, 9, 0)},
        // Spring change (2021-03-28): the reset before it is 10:00 CET, the one after 10:00 CEST.
        {utc(2021, 3, 28, 0, 30), utc(2021, 3, 27, 9, 0)},
        {utc(2021, 3, 28, 7, 59, 59), utc(2021, 3, 27, 9, 0)},
        {utc(2021, 3, 28, 8, 0, 0), utc(2021, 3, 28, 8, 0)},
        {utc(2021, 3, 29, 7, 0), utc(2021, 3, 28, 8, 0)},
        // Autumn change (2021-10-31): back from 10:00 CEST to 10:00 CET.
        {utc(2021, 10, 31, 8, 59, 59), utc(2021, 10, 30, 8, 0)},
        {utc(2021, 10, 31, 9, 0, 0), utc(2021, 10, 31, 9, 0)},
    };
    for (const TCase& testCase : cases)
    {
        const QDateTime reset = shared::lastDailyResetTime(testCase.now);
        EXPECT_EQ(reset.toUTC(), testCase.expected) << testCase.now.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(reset.timeZone(), shared::SERVER_TIME_ZONE);
        EXPECT_EQ(reset.time(), QTime(10, 0));
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime reset = shared::lastDailyResetTime();
    EXPECT_LE(reset, now);
    EXPECT_GT(reset, now.addDays(-1));
}

TEST_F(TimeFormattingTest, FormatsMinutes)
{
    const std::pair<qint32, QString> clocks[] = {{307, "05:07"}, {6000, "100:00"}, {0, "00:00"}};
    for (const auto& [minutes, expected] : clocks)
    {
        EXPECT_EQ(shared::formatMinutesAsClock(minutes), expected);
    }
    EXPECT_EQ(shared::formatHoursAndMinutes(125), "time_hours_and_minutes:2:5");
    const std::pair<qint32, QString> texts[] = {
        {59, "time_minutes_short:59"},
        {60, "time_hours_and_minutes_short:1:0"},
        {1440, "time_hours_and_minutes_short:24:0"},
        {1441, "time_days_hours_and_minutes_short:1:0:1"},
        {3000, "time_days_hours_and_minutes_short:2:2:0"},
    };
    for (const auto& [minutes, expected] : texts)
    {
        EXPECT_EQ(shared::formatDaysHoursAndMinutesShort(minutes), expected) << minutes;
    }
}

TEST_F(TimeFormattingTest, FormatsSeconds)
{
    EXPECT_EQ(shared::formatSecondsAsClock(3725), "01:02");
    EXPECT_EQ(shared::formatSecondsAsClockWithSeconds(3725), "01:02:05");
    EXPECT_EQ(shared::formatSecondsAsClockWithSeconds(360000), "100:00:00");
    const std::pair<qint64, QString> texts[] = {
        {59, "time_second_short:59"},
        {60, "time_minutes_and_seconds_short:1:0"},
        {3600, "time_minutes_and_seconds_short:60:0"},
        {3601, "time_hours_and_minutes_short:1:0"},
        {3629, "time_hours_and_minutes_short:1:0"},
        {3630, "time_hours_and_minutes_short:1:1"},
        {90000, "time_days_hours_and_minutes_short:1:1:0"},
    };
    for (const auto& [seconds, expected] : texts)
    {
        EXPECT_EQ(shared::formatDurationShort(seconds), expected) << seconds;
    }
    EXPECT_EQ(shared::formatMillisecondsAsMinutesAndSecondsShort(61999), "time_minutes_and_seconds_short:1:1");
}

TEST_F(TimeFormattingTest, FormatsRemainingTimeAndRerollCountdowns)
{
    const std::pair<qint64, QString> remaining[] = {
        {0, "time_seconds_plural:0"},      {1, "time_second:1"},
        {1000, "time_second:1"},           {1001, "time_seconds_plural:2"},
        {60000, "time_seconds_plural:60"}, {60001, "time_minutes:2"},
    };
    for (const auto& [milliseconds, expected] : remaining)
    {
        EXPECT_EQ(shared::formatRemainingTime(milliseconds), expected) << milliseconds;
    }
    const QString separator = shared::TEXT_VARIANT_SEPARATOR;
    EXPECT_EQ(shared::formatPreyRerollCountdown(0),
              "prey_list_reroll_is_free" + separator + "prey_list_reroll_is_free_short");
    EXPECT_EQ(shared::formatPreyRerollCountdown(60),
              "time_less_than_one_minute" + separator + "time_less_than_one_minute_short");
    EXPECT_EQ(shared::formatPreyRerollCountdown(61), "00:01");
    EXPECT_EQ(shared::formatPreyRerollCountdown(3600), "01:00");
}
