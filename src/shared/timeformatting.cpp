#include "shared/timeformatting.h"

#include "shared/textformatting.h"

#include <QLocale>

#include <cmath>

namespace shared
{

const QTimeZone SERVER_TIME_ZONE(QByteArrayLiteral("Europe/Berlin"));
const QTime DAILY_RESET_TIME(10, 0, 0, 0);

namespace
{

QDateTime fromUnixTime(quint32 UnixTime)
{
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(UnixTime), Qt::LocalTime);
}

QDateTime toServerTime(const QDateTime& DateTime)
{
    return DateTime.toTimeZone(QTimeZone(QByteArrayLiteral("Europe/Berlin")));
}

// The abbreviation is decided here, not taken from the zone, so it reads the same everywhere.
QString withServerZone(const QDateTime& ServerTime, const QString& DateText)
{
    const QString abbreviation = ServerTime.isDaylightTime() ? QStringLiteral("CEST") : QStringLiteral("CET");
    return qtTrId("%1 %2").arg(DateText, abbreviation);
}

QString number(qint64 Value)
{
    return QString::number(Value);
}

QString twoDigits(qint64 Value)
{
    return QStringLiteral("%1").arg(Value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString formatTimestamp(quint32 UnixTime, bool WithSeconds)
{
    return fromUnixTime(UnixTime).toString(WithSeconds ? QStringLiteral("yyyy-MM-dd, HH:mm:ss")
                                                       : QStringLiteral("yyyy-MM-dd, HH:mm"));
}

QString formatDateTimeLocal(quint32 UnixTime)
{
    return QLocale().toString(fromUnixTime(UnixTime), QStringLiteral("ddd yyyy-MM-dd, HH:mm"));
}

QString formatDate(quint32 UnixTime)
{
    return fromUnixTime(UnixTime).toString(QStringLiteral("yyyy-MM-dd"));
}

QString formatServerDateTime(const QDateTime& DateTime)
{
    return formatServerDateTime(DateTime, false);
}

QString formatServerDateTime(const QDateTime& DateTime, bool WithSeconds)
{
    const QDateTime serverTime = toServerTime(DateTime);
    return withServerZone(serverTime, serverTime.toString(WithSeconds ? QStringLiteral("yyyy-MM-dd, HH:mm:ss")
                                                                      : QStringLiteral("yyyy-MM-dd, HH:mm")));
}

QString formatServerMonthDayTime(const QDateTime& DateTime)
{
    const QDateTime serverTime = toServerTime(DateTime);
    return withServerZone(serverTime, QLocale().toString(serverTime, QStringLiteral("MMM dd, HH:mm")));
}

QString formatDateTimeServerTime(quint32 UnixTime)
{
    const QDateTime serverTime = toServerTime(fromUnixTime(UnixTime));
    return withServerZone(serverTime, QLocale().toString(serverTime, QStringLiteral("ddd yyyy-MM-dd, HH:mm")));
}

QDateTime lastDailyResetTime()
{
    return lastDailyResetTime(QDateTime::currentDateTimeUtc());
}

QDateTime lastDailyResetTime(const QDateTime& Now)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(Now.toSecsSinceEpoch(), SERVER_TIME_ZONE);
    const QDateTime reset(now.date(), DAILY_RESET_TIME, SERVER_TIME_ZONE);
    return now < reset ? reset.addDays(-1) : reset;
}

QString formatMinutesAsClock(qint32 Minutes)
{
    return QStringLiteral("%1:%2").arg(twoDigits(Minutes / 60), twoDigits(Minutes % 60));
}

QString formatHoursAndMinutes(qint32 Minutes)
{
    return qtTrId("time_hours_and_minutes").arg(number(Minutes / 60), number(Minutes % 60));
}

QString formatHoursAndMinutesShort(qint32 Minutes)
{
    if (Minutes / 60 <= 0)
    {
        return qtTrId("time_minutes_short").arg(number(Minutes % 60));
    }
    return qtTrId("time_hours_and_minutes_short").arg(number(Minutes / 60), number(Minutes % 60));
}

QString formatDaysHoursAndMinutesShort(qint32 Minutes)
{
    if (Minutes <= 1440)
    {
        return formatHoursAndMinutesShort(Minutes);
    }
    return qtTrId("time_days_hours_and_minutes_short")
        .arg(number(Minutes / 1440), number((Minutes % 1440) / 60), number(Minutes % 60));
}

QString formatSecondsAsClock(qint64 Seconds)
{
    return QStringLiteral("%1:%2").arg(twoDigits(Seconds / 3600), twoDigits((Seconds / 60) % 60));
}

QString formatSecondsAsClockWithSeconds(qint64 Seconds)
{
    return QStringLiteral("%1:%2").arg(formatSecondsAsClock(Seconds), twoDigits(Seconds % 60));
}

QString formatMinutesAndSecondsShort(qint64 Seconds)
{
    if (Seconds >= 60)
    {
        return qtTrId("time_minutes_and_seconds_short").arg(number(Seconds / 60), number(Seconds % 60));
    }
    return qtTrId("time_second_short").arg(number(Seconds));
}

QString formatDurationShort(qint64 Seconds)
{
    if (Seconds <= 3600)
    {
        return formatMinutesAndSecondsShort(Seconds);
    }
    return formatDaysHoursAndMinutesShort(static_cast<qint32>((Seconds + 30) / 60));
}

QString formatPreyRerollCountdown(qint64 Seconds)
{
    if (Seconds == 0)
    {
        return joinTextVariants({qtTrId("prey_list_reroll_is_free"), qtTrId("prey_list_reroll_is_free_short")});
    }
    if (Seconds > 60)
    {
        return formatMinutesAsClock(static_cast<qint32>(Seconds / 60));
    }
    return joinTextVariants({qtTrId("time_less_than_one_minute"), qtTrId("time_less_than_one_minute_short")});
}

QString formatMillisecondsAsMinutesAndSecondsShort(qint64 Milliseconds)
{
    return formatMinutesAndSecondsShort(Milliseconds / 1000);
}

QString formatRemainingTime(qint64 Milliseconds)
{
    // Callers pass no negative durations; one is shown as no time left rather than wrapped.
    const auto seconds =
        static_cast<quint32>(std::ceil(static_cast<double>(std::max<qint64>(Milliseconds, 0)) / 1000.0));
    if (seconds <= 60)
    {
        return qtTrId(seconds == 1 ? "time_second" : "time_seconds_plural").arg(number(seconds));
    }
    const auto minutes = static_cast<quint32>(std::ceil(static_cast<double>(seconds) / 60.0));
    return qtTrId("time_minutes").arg(number(minutes));
}

} // namespace shared
