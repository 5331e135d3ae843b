#pragma once

#include <QObject>
#include <QString>

namespace norva::qmlcomponents
{

// Number, duration, date and markup formatting for QML, giving QML the same texts as the rest of
// the client. Stateless; QML reaches it as the singleton "TextHelper".
class TTextHelperQmlService : public QObject
{
    Q_OBJECT

public:
    explicit TTextHelperQmlService(QObject* Parent = nullptr);

    Q_INVOKABLE QString formatNumberWithThousandSeparators(qlonglong Number) const;
    Q_INVOKABLE QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(qlonglong Number) const;
    Q_INVOKABLE QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        qlonglong Number, bool WithPlusForPositiveValues) const;
    // Four renderings joined by U+009C: with separators, plain, thousands with "k", millions with
    // "kk"; the divisions truncate toward zero.
    Q_INVOKABLE QString formatNumberWithThousandShortcutsAsMultiString(qlonglong Number) const;
    Q_INVOKABLE QString formatNumberWithThousandSeparatorsShortestShortcut(qlonglong Number) const;
    Q_INVOKABLE QString formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(int Seconds) const;
    Q_INVOKABLE QString formatSecondsToShortHoursMinutesSecondsTimeString(qlonglong Seconds) const;
    Q_INVOKABLE QString formatSecondsToMinutesTimeString(qlonglong Seconds) const;
    Q_INVOKABLE QString capitalizeEachWordInString(QString Text) const;
    // "{#rrggbb|text}" becomes a font element in that colour around the text.
    Q_INVOKABLE QString replaceColorCodingsWithHtmlTags(QString TextWithColorCodings) const;
    Q_INVOKABLE QString formatDateTime(int Timestamp, bool WithSeconds) const;
    Q_INVOKABLE QString formatDateTime(int Timestamp) const;
    Q_INVOKABLE QString formatDateTimeWithTimeZoneBerlin(int Timestamp, bool WithSeconds) const;
    Q_INVOKABLE QString formatDateTimeWithTimeZoneBerlin(int Timestamp) const;
};

} // namespace norva::qmlcomponents
