#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>
#include <QTimeZone>

namespace shared
{

// The game world's time: Europe/Berlin, shown as "CET" or "CEST".
extern const QTimeZone SERVER_TIME_ZONE;
// Daily features reset at this time of the server's day.
extern const QTime DAILY_RESET_TIME;

// Points in time. Plain Unix times are shown in the computer's local time.
QString formatTimestamp(quint32 UnixTime, bool WithSeconds);
QString formatDateTimeLocal(quint32 UnixTime);
QString formatDate(quint32 UnixTime);
QString formatServerDateTime(const QDateTime& DateTime);
QString formatServerDateTime(const QDateTime& DateTime, bool WithSeconds);
QString formatServerMonthDayTime(const QDateTime& DateTime);
QString formatDateTimeServerTime(quint32 UnixTime);
// The most recent daily reset, in server time.
QDateTime lastDailyResetTime();
QDateTime lastDailyResetTime(const QDateTime& Now);

// Durations in minutes.
QString formatMinutesAsClock(qint32 Minutes);
QString formatHoursAndMinutes(qint32 Minutes);
QString formatHoursAndMinutesShort(qint32 Minutes);
QString formatDaysHoursAndMinutesShort(qint32 Minutes);

// Durations in seconds.
QString formatSecondsAsClock(qint64 Seconds);
QString formatSecondsAsClockWithSeconds(qint64 Seconds);
QString formatMinutesAndSecondsShort(qint64 Seconds);
QString formatDurationShort(qint64 Seconds);
QString formatPreyRerollCountdown(qint64 Seconds);

// Durations in milliseconds.
QString formatMillisecondsAsMinutesAndSecondsShort(qint64 Milliseconds);
QString formatRemainingTime(qint64 Milliseconds);

} // namespace shared
