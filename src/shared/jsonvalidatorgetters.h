#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace shared
{

// Typed reads of one member of an object: a missing member or one of another JSON type gives the
// default, numbers are clamped into their bounds (the default as well). Nothing throws.

bool getJsonBool(const QJsonObject& Object, const QString& Key, bool Default);
// A number that is not a whole 32-bit integer reads as 0 (Qt's own conversion), then is clamped.
int getJsonIntInRange(const QJsonObject& Object, const QString& Key, int Minimum, int Maximum, int Default);
double getJsonDoubleInRange(const QJsonObject& Object, const QString& Key, double Minimum, double Maximum,
                            double Default);
QString getJsonString(const QJsonObject& Object, const QString& Key);
QJsonObject getJsonObject(const QJsonObject& Object, const QString& Key);
QJsonArray getJsonArray(const QJsonObject& Object, const QString& Key);

// Qt's integer conversion of a JSON value without its undefined behaviour: a whole number within
// the 32-bit signed range gives its value, anything else the default.
int jsonValueToInt(const QJsonValue& Value, int Default = 0);

} // namespace shared
