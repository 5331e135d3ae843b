#include "shared/jsonvalidator.h"
#include "shared/jsonvalidatorgetters.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace shared;

namespace
{

QJsonObject object(const char* Json)
{
    return QJsonDocument::fromJson(QByteArray(Json)).object();
}

} // namespace

TEST(JsonObjectValidator, MissingKeyInvalidatesTheRestOfTheChain)
{
    TJsonObjectValidator Validator(object(R"({"a": 1, "b": "x"})"));
    EXPECT_TRUE(Validator.value(QStringLiteral("a")).isInteger().isValid());
    EXPECT_FALSE(Validator.value(QStringLiteral("missing")).isValid());
    EXPECT_FALSE(Validator.isValid());
    EXPECT_FALSE(Validator.value(QStringLiteral("b")).isString().isValid()) << "stays invalid";

    TJsonObjectValidator Null(object(R"({"n": null})"));
    EXPECT_TRUE(Null.value(QStringLiteral("n")).isValid());
    EXPECT_FALSE(Null.value(QStringLiteral("x")).isObject().isValid());
    EXPECT_FALSE(TJsonObjectValidator(object("{}"), false).value(QStringLiteral("a")).isValid());
}

TEST(JsonObjectValidator, ArrayMember)
{
    TJsonObjectValidator Validator(object(R"({"list": [3], "text": "x"})"));
    TJsonArrayValidator List = Validator.array(QStringLiteral("list"));
    EXPECT_TRUE(List.isValid());
    EXPECT_TRUE(List.first().isInteger().isValid());
    EXPECT_FALSE(Validator.array(QStringLiteral("text")).isValid());
    EXPECT_FALSE(Validator.isValid());

    const TJsonArrayValidator Empty(QJsonArray{});
    TJsonValueValidator First = Empty.first();
    EXPECT_FALSE(First.isValid());
    EXPECT_EQ(First.jsonValue().type(), QJsonValue::Undefined);
    EXPECT_TRUE(Empty.isValid());
}

TEST(JsonValueValidator, TypeChecks)
{
    struct TCase
    {
        QJsonValue Value;
        bool Integer;
    };
    const TCase Cases[] = {{QJsonValue(7), true},
                           {QJsonValue(7.0), true},
                           {QJsonValue(7.5), false},
                           {QJsonValue(QStringLiteral("7")), false},
                           {QJsonValue(true), false},
                           {QJsonValue(2147483648.0), false},
                           {QJsonValue(-2147483648.0), true},
                           {QJsonValue(-2147483649.0), false}};
    for (const TCase& Case : Cases)
    {
        TJsonValueValidator Validator(Case.Value);
        EXPECT_EQ(Validator.isInteger().isValid(), Case.Integer) << Case.Value.toVariant().toString().toStdString();
    }
    TJsonValueValidator Chain(QJsonValue(true));
    EXPECT_FALSE(Chain.isBool().isString().isBool().isValid());
    EXPECT_TRUE(TJsonValueValidator(QJsonValue(1.5)).isDouble().isValid());
    EXPECT_TRUE(TJsonValueValidator(QJsonValue(QJsonObject())).isObject().isValid());
    EXPECT_TRUE(TJsonValueValidator(QJsonValue(QJsonArray())).isArray().isValid());
}

TEST(JsonValueValidator, ArrayOfLooksAtTheFirstElementOnly)
{
    EXPECT_FALSE(TJsonValueValidator(QJsonArray{}).isArrayOf(QJsonValue::Object).isValid());
    EXPECT_TRUE(TJsonValueValidator(QJsonArray{QJsonObject(), 1}).isArrayOf(QJsonValue::Object).isValid());
    EXPECT_TRUE(TJsonValueValidator(QJsonArray{}).isArrayOf(QJsonValue::Undefined).isValid());
    EXPECT_FALSE(TJsonValueValidator(QJsonValue(3)).isArrayOf(QJsonValue::Undefined).isValid());
}

TEST(JsonValueValidator, MemberOfAnObjectValue)
{
    TJsonValueValidator Outer(QJsonValue(object(R"({"inner": {"x": 1}})")));
    EXPECT_TRUE(Outer.value(QStringLiteral("inner")).value(QStringLiteral("x")).isInteger().isValid());
    EXPECT_TRUE(Outer.isValid());
    EXPECT_FALSE(Outer.value(QStringLiteral("missing")).isObject().isValid());

    TJsonValueValidator NotObject(QJsonValue(5));
    TJsonValueValidator Member = NotObject.value(QStringLiteral("x"));
    EXPECT_FALSE(NotObject.isValid());
    EXPECT_FALSE(Member.isValid());
    EXPECT_EQ(Member.jsonValue().type(), QJsonValue::Undefined);
}

TEST(JsonGetters, DefaultsAndClamps)
{
    const QJsonObject Object = object(R"({"half": 2.5, "three": "3", "one": 1, "zero": 0, "flag": true,
                                          "big": 1e12, "obj": {"a": 1}, "arr": [1, "x"]})");
    EXPECT_EQ(getJsonIntInRange(Object, QStringLiteral("half"), 0, 10, 5), 0);
    EXPECT_EQ(getJsonIntInRange(Object, QStringLiteral("missing"), 0, 10, 5), 5);
    EXPECT_EQ(getJsonIntInRange(Object, QStringLiteral("three"), 0, 10, 5), 5);
    EXPECT_EQ(getJsonIntInRange(Object, QStringLiteral("missing"), 1, 10, 0), 1);
    EXPECT_EQ(getJsonIntInRange(Object, QStringLiteral("big"), -5, 10, 7), 0);
    EXPECT_EQ(getJsonIntInRange(Object, QStringLiteral("one"), 5, 2, 0), 2) << "minimum above maximum";
    EXPECT_DOUBLE_EQ(getJsonDoubleInRange(Object, QStringLiteral("zero"), 0.1, 999999999.9, 100), 0.1);
    EXPECT_DOUBLE_EQ(getJsonDoubleInRange(Object, QStringLiteral("half"), 0, 2, 1), 2);
    EXPECT_DOUBLE_EQ(getJsonDoubleInRange(Object, QStringLiteral("three"), 0, 10, 4), 4);
    EXPECT_FALSE(getJsonBool(Object, QStringLiteral("one"), false));
    EXPECT_TRUE(getJsonBool(Object, QStringLiteral("flag"), false));
    EXPECT_EQ(getJsonString(Object, QStringLiteral("three")), QStringLiteral("3"));
    EXPECT_TRUE(getJsonString(Object, QStringLiteral("one")).isEmpty());
    EXPECT_EQ(getJsonObject(Object, QStringLiteral("obj")).value(QStringLiteral("a")), QJsonValue(1));
    EXPECT_TRUE(getJsonObject(Object, QStringLiteral("arr")).isEmpty());
    EXPECT_EQ(getJsonArray(Object, QStringLiteral("arr")).size(), 2);
    EXPECT_TRUE(getJsonArray(Object, QStringLiteral("obj")).isEmpty());
}
