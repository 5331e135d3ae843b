#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QMap>
#include <QString>

namespace shared
{

// The crash information: text keys to text values, ordered by key (UTF-16 code-unit order).
class TCrashReportData : public QMap<QString, QString>
{
public:
    using QMap<QString, QString>::QMap;

    // One JSON object with one string member per entry, in key order.
    QJsonDocument toJsonDocument() const;
};

// Every member of the top-level object as text (a member that is not a string becomes empty);
// an empty map when the text is no JSON document.
TCrashReportData stringMapFromJson(const QByteArray& Json);

} // namespace shared
