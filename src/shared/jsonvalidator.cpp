#include "shared/jsonvalidator.h"

#include <cmath>
#include <limits>

namespace shared
{

TJsonValueValidator::TJsonValueValidator(const QJsonValue& Value, bool Valid)
    : m_Value(Value)
    , m_Valid(Valid)
{
}

TJsonValueValidator& TJsonValueValidator::require(bool Condition)
{
    m_Valid = m_Valid && Condition;
    return *this;
}

TJsonValueValidator& TJsonValueValidator::isBool()
{
    return require(m_Value.type() == QJsonValue::Bool);
}

TJsonValueValidator& TJsonValueValidator::isDouble()
{
    return require(m_Value.type() == QJsonValue::Double);
}

TJsonValueValidator& TJsonValueValidator::isString()
{
    return require(m_Value.type() == QJsonValue::String);
}

TJsonValueValidator& TJsonValueValidator::isArray()
{
    return require(m_Value.type() == QJsonValue::Array);
}

TJsonValueValidator& TJsonValueValidator::isObject()
{
    return require(m_Value.type() == QJsonValue::Object);
}

TJsonValueValidator& TJsonValueValidator::isInteger()
{
    bool Integer = false;
    if (m_Value.type() == QJsonValue::Double)
    {
        const double Number = m_Value.toDouble();
        // Compared before converting: a conversion of an out-of-range double is undefined.
        Integer = Number >= double(std::numeric_limits<qint32>::min()) &&
                  Number <= double(std::numeric_limits<qint32>::max()) && std::trunc(Number) == Number;
    }
    return require(Integer);
}

TJsonValueValidator& TJsonValueValidator::isArrayOf(QJsonValue::Type ElementType)
{
    bool Matches = m_Value.type() == QJsonValue::Array;
    if (Matches && ElementType != QJsonValue::Undefined)
    {
        const QJsonArray Array = m_Value.toArray();
        Matches = !Array.isEmpty() && Array.first().type() == ElementType;
    }
    return require(Matches);
}

TJsonValueValidator TJsonValueValidator::value(const QString& Key)
{
    if (m_Valid && m_Value.type() == QJsonValue::Object)
    {
        return TJsonValueValidator(m_Value.toObject().value(Key), true);
    }
    m_Valid = false;
    return TJsonValueValidator(QJsonValue(QJsonValue::Undefined), false);
}

TJsonArrayValidator::TJsonArrayValidator(const QJsonArray& Array, bool Valid)
    : m_Array(Array)
    , m_Valid(Valid)
{
}

TJsonValueValidator TJsonArrayValidator::first() const
{
    if (!m_Valid || m_Array.isEmpty())
    {
        return TJsonValueValidator(QJsonValue(QJsonValue::Undefined), false);
    }
    return TJsonValueValidator(m_Array.first(), m_Valid);
}

TJsonObjectValidator::TJsonObjectValidator(const QJsonObject& Object, bool Valid)
    : m_Object(Object)
    , m_Valid(Valid)
{
}

TJsonValueValidator TJsonObjectValidator::value(const QString& Key)
{
    const bool Present = m_Object.contains(Key);
    m_Valid = m_Valid && Present;
    // A missing key yields a null value, which fails every later type check.
    return TJsonValueValidator(Present ? m_Object.value(Key) : QJsonValue(), m_Valid);
}

TJsonArrayValidator TJsonObjectValidator::array(const QString& Key)
{
    if (m_Valid)
    {
        m_Valid = m_Object.value(Key).type() == QJsonValue::Array;
    }
    return TJsonArrayValidator(m_Object.value(Key).toArray(), m_Valid);
}

} // namespace shared
