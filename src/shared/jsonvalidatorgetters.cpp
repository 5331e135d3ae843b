#include "shared/jsonvalidatorgetters.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace shared
{

bool getJsonBool(const QJsonObject& Object, const QString& Key, bool Default)
{
    const QJsonValue Value = Object.value(Key);
    return Value.isBool() ? Value.toBool() : Default;
}

int jsonValueToInt(const QJsonValue& Value, int Default)
{
    if (!Value.isDouble())
    {
        return Default;
    }
    const double Number = Value.toDouble();
    if (Number >= double(std::numeric_limits<int>::min()) && Number <= double(std::numeric_limits<int>::max()) &&
        std::trunc(Number) == Number)
    {
        return int(Number);
    }
    return Default;
}

int getJsonIntInRange(const QJsonObject& Object, const QString& Key, int Minimum, int Maximum, int Default)
{
    const QJsonValue Value = Object.value(Key);
    const int Read = Value.isDouble() ? jsonValueToInt(Value, 0) : Default;
    return std::min(Maximum, std::max(Minimum, Read));
}

double getJsonDoubleInRange(const QJsonObject& Object, const QString& Key, double Minimum, double Maximum,
                            double Default)
{
    const QJsonValue Value = Object.value(Key);
    double Read = Value.isDouble() ? Value.toDouble() : Default;
    Read = Read > Minimum ? Read : Minimum;
    return Read > Maximum ? Maximum : Read;
}

QString getJsonString(const QJsonObject& Object, const QString& Key)
{
    const QJsonValue Value = Object.value(Key);
    return Value.isString() ? Value.toString() : QString();
}

QJsonObject getJsonObject(const QJsonObject& Object, const QString& Key)
{
    const QJsonValue Value = Object.value(Key);
    return Value.isObject() ? Value.toObject() : QJsonObject();
}

QJsonArray getJsonArray(const QJsonObject& Object, const QString& Key)
{
    const QJsonValue Value = Object.value(Key);
    return Value.isArray() ? Value.toArray() : QJsonArray();
}

} // namespace shared
