#include "shared/crashreportdata.h"

#include <QJsonObject>
#include <QJsonParseError>

namespace shared
{

QJsonDocument TCrashReportData::toJsonDocument() const
{
    QJsonObject Object;
    for (auto It = constBegin(); It != constEnd(); ++It)
    {
        Object.insert(It.key(), It.value());
    }
    return QJsonDocument(Object);
}

TCrashReportData stringMapFromJson(const QByteArray& Json)
{
    TCrashReportData Data;
    QJsonParseError Error;
    const QJsonDocument Document = QJsonDocument::fromJson(Json, &Error);
    if (Error.error != QJsonParseError::NoError)
    {
        return Data;
    }
    const QJsonObject Object = Document.object();
    for (auto It = Object.constBegin(); It != Object.constEnd(); ++It)
    {
        Data.insert(It.key(), It.value().toString());
    }
    return Data;
}

} // namespace shared
