#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace shared
{

// Chained shape checks over JSON. None of them throws: a failed check only clears the validity
// flag, which then stays false for the rest of the chain. The three validators are one unit (each
// hands out the others), so they share this header.

class TJsonValueValidator
{
public:
    explicit TJsonValueValidator(const QJsonValue& Value, bool Valid = true);
    virtual ~TJsonValueValidator() = default;
    TJsonValueValidator(const TJsonValueValidator&) = default;
    TJsonValueValidator& operator=(const TJsonValueValidator&) = default;

    bool isValid() const { return m_Valid; }
    const QJsonValue& jsonValue() const { return m_Value; }

    TJsonValueValidator& isBool();
    TJsonValueValidator& isDouble();
    TJsonValueValidator& isString();
    TJsonValueValidator& isArray();
    TJsonValueValidator& isObject();
    // A number that is a whole 32-bit signed integer.
    TJsonValueValidator& isInteger();
    // An array whose first element has the type; QJsonValue::Undefined accepts any array, even an
    // empty one.
    TJsonValueValidator& isArrayOf(QJsonValue::Type ElementType);
    // The member of an object value; an invalid Undefined value when this is not a valid object.
    TJsonValueValidator value(const QString& Key);

private:
    TJsonValueValidator& require(bool Condition);

    QJsonValue m_Value;
    bool m_Valid;
};

class TJsonArrayValidator
{
public:
    explicit TJsonArrayValidator(const QJsonArray& Array, bool Valid = true);
    virtual ~TJsonArrayValidator() = default;
    TJsonArrayValidator(const TJsonArrayValidator&) = default;
    TJsonArrayValidator& operator=(const TJsonArrayValidator&) = default;

    bool isValid() const { return m_Valid; }
    const QJsonArray& jsonArray() const { return m_Array; }
    // Element 0; invalid and Undefined when this validator is invalid or the array is empty.
    TJsonValueValidator first() const;

private:
    QJsonArray m_Array;
    bool m_Valid;
};

class TJsonObjectValidator
{
public:
    explicit TJsonObjectValidator(const QJsonObject& Object, bool Valid = true);
    virtual ~TJsonObjectValidator() = default;
    TJsonObjectValidator(const TJsonObjectValidator&) = default;
    TJsonObjectValidator& operator=(const TJsonObjectValidator&) = default;

    bool isValid() const { return m_Valid; }
    const QJsonObject& jsonObject() const { return m_Object; }
    // The member; a missing key makes this object validator invalid from now on.
    TJsonValueValidator value(const QString& Key);
    // The member as an array; a missing or non-array member makes this validator invalid.
    TJsonArrayValidator array(const QString& Key);

private:
    QJsonObject m_Object;
    bool m_Valid;
};

} // namespace shared
