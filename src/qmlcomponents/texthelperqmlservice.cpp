#include "qmlcomponents/texthelperqmlservice.h"

#include "shared/textformatting.h"
#include "shared/timeformatting.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <cstdlib>

namespace norva::qmlcomponents
{

namespace
{

const QLocale& englishLocale()
{
    static const QLocale locale(QLocale::English, QLocale::AnyCountry);
    return locale;
}

QString withSeparators(qlonglong Number)
{
    return englishLocale().toString(Number);
}

// The full amount, then for every power of 1000 that the amount reaches the shortened amount with
// as many "k" as the power has thousands, once with and once without a space before the letters.
QString amountRenderings(qlonglong Number, bool WithPlusForPositiveValues)
{
    const QString plus = WithPlusForPositiveValues && Number > 0 ? QStringLiteral("+") : QString();
    QStringList renderings{plus + withSeparators(Number)};
    // The absolute value as unsigned, so that the lowest amount does not overflow.
    const unsigned long long magnitude =
        Number < 0 ? 0ULL - static_cast<unsigned long long>(Number) : static_cast<unsigned long long>(Number);
    unsigned long long power = 1;
    for (int thousands = 1; thousands <= 6; ++thousands)
    {
        power *= 1000;
        if (magnitude < power)
        {
            break;
        }
        const QString shortened = withSeparators(static_cast<qlonglong>(Number / static_cast<qlonglong>(power)));
        const QString letters(thousands, QLatin1Char('k'));
        renderings << plus + shortened + QLatin1Char(' ') + letters << plus + shortened + letters;
    }
    return ::shared::joinTextVariants(renderings);
}

QString formatTimestampText(const QDateTime& DateTime, bool WithSeconds)
{
    return DateTime.toString(WithSeconds ? QStringLiteral("yyyy-MM-dd, HH:mm:ss") : QStringLiteral("yyyy-MM-dd, HH:mm"));
}

} // namespace

TTextHelperQmlService::TTextHelperQmlService(QObject* Parent)
    : QObject(Parent)
{
}

QString TTextHelperQmlService::formatNumberWithThousandSeparators(qlonglong Number) const
{
    return withSeparators(Number);
}

QString TTextHelperQmlService::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
    qlonglong Number) const
{
    return amountRenderings(Number, false);
}

QString TTextHelperQmlService::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
    qlonglong Number, bool WithPlusForPositiveValues) const
{
    return amountRenderings(Number, WithPlusForPositiveValues);
}

QString TTextHelperQmlService::formatNumberWithThousandShortcutsAsMultiString(qlonglong Number) const
{
    return ::shared::joinTextVariants({withSeparators(Number), QString::number(Number),
                                       QString::number(Number / 1000) + QStringLiteral("k"),
                                       QString::number(Number / 1000000) + QStringLiteral("kk")});
}

QString TTextHelperQmlService::formatNumberWithThousandSeparatorsShortestShortcut(qlonglong Number) const
{
    // Compared on the quotient so that the lowest amount needs no absolute value.
    if (Number / 1000000 != 0)
    {
        return withSeparators(Number / 1000000) + QStringLiteral(" kk");
    }
    if (Number / 10000 != 0)
    {
        return withSeparators(Number / 1000) + QStringLiteral(" k");
    }
    return withSeparators(Number);
}

QString TTextHelperQmlService::formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(
    int Seconds) const
{
    if (Seconds <= 3600)
    {
        return ::shared::formatMinutesAndSecondsShort(Seconds);
    }
    const qint32 minutes = static_cast<qint32>((static_cast<qint64>(Seconds) + 30) / 60);
    return ::shared::formatDaysHoursAndMinutesShort(minutes);
}

QString TTextHelperQmlService::formatSecondsToShortHoursMinutesSecondsTimeString(qlonglong Seconds) const
{
    return ::shared::formatSecondsAsClockWithSeconds(Seconds);
}

QString TTextHelperQmlService::formatSecondsToMinutesTimeString(qlonglong Seconds) const
{
    if (Seconds < 60)
    {
        return qtTrId("time_less_than_one_minute");
    }
    return qtTrId("time_minutes").arg(QString::number((Seconds + 30) / 60));
}

QString TTextHelperQmlService::capitalizeEachWordInString(QString Text) const
{
    return ::shared::capitalizeWords(Text);
}

QString TTextHelperQmlService::replaceColorCodingsWithHtmlTags(QString TextWithColorCodings) const
{
    ::shared::replaceColorMarkup(TextWithColorCodings, &::shared::fontColorReplacement);
    return TextWithColorCodings;
}

QString TTextHelperQmlService::formatDateTime(int Timestamp, bool WithSeconds) const
{
    return formatTimestampText(QDateTime::fromSecsSinceEpoch(Timestamp, Qt::LocalTime), WithSeconds);
}

QString TTextHelperQmlService::formatDateTime(int Timestamp) const
{
    return formatDateTime(Timestamp, true);
}

QString TTextHelperQmlService::formatDateTimeWithTimeZoneBerlin(int Timestamp, bool WithSeconds) const
{
    return ::shared::formatServerDateTime(QDateTime::fromSecsSinceEpoch(Timestamp, Qt::UTC), WithSeconds);
}

QString TTextHelperQmlService::formatDateTimeWithTimeZoneBerlin(int Timestamp) const
{
    return formatDateTimeWithTimeZoneBerlin(Timestamp, false);
}

} // namespace norva::qmlcomponents

#include "moc_texthelperqmlservice.cpp"
