// The text and clipboard services that QML formats and copies with.
#include "qmlcomponents/clipboardhelperqmlservice.h"
#include "qmlcomponents/texthelperqmlservice.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace
{

using norva::qmlcomponents::TClipboardHelperQmlService;
using norva::qmlcomponents::TTextHelperQmlService;

const QChar Separator(0x9C);

QString variants(const QStringList& Parts)
{
    return Parts.join(Separator);
}

struct TFormatCase
{
    const char* Name;
    std::function<QString(const TTextHelperQmlService&)> Format;
    QString Expected;
};

// Without loaded translations qtTrId answers the id itself, so durations show which text they chose
// and the arguments it would carry are checked through the id's placeholders staying unfilled.
TEST(TextHelperQmlServiceTest, FormatsNumbersDurationsDatesAndMarkup)
{
    qputenv("TZ", "UTC");
    const TTextHelperQmlService Helper;
    const std::vector<TFormatCase> Cases = {
        {"separators", [](auto& H) { return H.formatNumberWithThousandSeparators(1234567); }, "1,234,567"},
        {"negative separators", [](auto& H) { return H.formatNumberWithThousandSeparators(-1000); }, "-1,000"},
        {"four renderings", [](auto& H) { return H.formatNumberWithThousandShortcutsAsMultiString(1234567); },
         variants({"1,234,567", "1234567", "1234k", "1kk"})},
        {"four renderings truncate toward zero",
         [](auto& H) { return H.formatNumberWithThousandShortcutsAsMultiString(-1999); },
         variants({"-1,999", "-1999", "-1k", "0kk"})},
        {"amount renderings", [](auto& H)
         { return H.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(1234567); },
         variants({"1,234,567", "1,234 k", "1,234k", "1 kk", "1kk"})},
        {"amount renderings with plus", [](auto& H)
         { return H.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(2500, true); },
         variants({"+2,500", "+2 k", "+2k"})},
        {"negative amount has no plus", [](auto& H)
         { return H.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(-999, true); }, "-999"},
        {"shortest below ten thousand", [](auto& H) { return H.formatNumberWithThousandSeparatorsShortestShortcut(9999); }, "9,999"},
        {"shortest at ten thousand", [](auto& H) { return H.formatNumberWithThousandSeparatorsShortestShortcut(10000); }, "10 k"},
        {"shortest millions", [](auto& H) { return H.formatNumberWithThousandSeparatorsShortestShortcut(1234567890); }, "1,234 kk"},
        {"shortest negative small", [](auto& H) { return H.formatNumberWithThousandSeparatorsShortestShortcut(-9999); }, "-9,999"},
        {"shortest negative large", [](auto& H) { return H.formatNumberWithThousandSeparatorsShortestShortcut(-10000); }, "-10 k"},
        {"seconds only", [](auto& H)
         { return H.formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(59); }, "time_second_short"},
        {"one hour is minutes and seconds", [](auto& H)
         { return H.formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(3600); },
         "time_minutes_and_seconds_short"},
        {"above one hour is hours and minutes", [](auto& H)
         { return H.formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(3601); },
         "time_hours_and_minutes_short"},
        {"a day rounds to hours and minutes", [](auto& H)
         { return H.formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(86429); },
         "time_hours_and_minutes_short"},
        {"one day and a half minute is days", [](auto& H)
         { return H.formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(86430); },
         "time_days_hours_and_minutes_short"},
        {"clock with seconds", [](auto& H) { return H.formatSecondsToShortHoursMinutesSecondsTimeString(3725); }, "01:02:05"},
        {"less than a minute", [](auto& H) { return H.formatSecondsToMinutesTimeString(59); }, "time_less_than_one_minute"},
        {"negative is less than a minute", [](auto& H) { return H.formatSecondsToMinutesTimeString(-5); }, "time_less_than_one_minute"},
        {"capitalised words", [](auto& H) { return H.capitalizeEachWordInString("big  old rat"); }, "Big  Old Rat"},
        {"colour markup", [](auto& H) { return H.replaceColorCodingsWithHtmlTags("{#FF0000|Danger} ahead"); },
         "<font color=\"#ff0000\">Danger</font> ahead"},
        {"two colour markups", [](auto& H) { return H.replaceColorCodingsWithHtmlTags("{#00ff00|a}{#0000FF|b}"); },
         "<font color=\"#00ff00\">a</font><font color=\"#0000ff\">b</font>"},
        {"short colour stays", [](auto& H) { return H.replaceColorCodingsWithHtmlTags("{#FFF|x}"); }, "{#FFF|x}"},
        {"unclosed colour stays", [](auto& H) { return H.replaceColorCodingsWithHtmlTags("{#FF0000|x"); }, "{#FF0000|x"},
        {"epoch with seconds", [](auto& H) { return H.formatDateTime(0); }, "1970-01-01, 00:00:00"},
        {"local without seconds", [](auto& H) { return H.formatDateTime(1622556345, false); }, "2021-06-01, 14:05"},
        {"summer in the server zone", [](auto& H) { return H.formatDateTimeWithTimeZoneBerlin(1622556300); },
         "2021-06-01, 16:05 CEST"},
        {"winter in the server zone with seconds",
         [](auto& H) { return H.formatDateTimeWithTimeZoneBerlin(1609459207, true); }, "2021-01-01, 01:00:07 CET"},
    };
    for (const TFormatCase& Case : Cases)
    {
        EXPECT_EQ(Case.Format(Helper), Case.Expected) << Case.Name;
    }
}

// The minutes text rounds to the nearest minute, halves up.
TEST(TextHelperQmlServiceTest, MinutesRoundHalfUp)
{
    const TTextHelperQmlService Helper;
    EXPECT_EQ(Helper.formatSecondsToMinutesTimeString(89), qtTrId("time_minutes").arg("1"));
    EXPECT_EQ(Helper.formatSecondsToMinutesTimeString(90), qtTrId("time_minutes").arg("2"));
}

TEST(ClipboardHelperQmlServiceTest, DecodingAnythingButAnEncodedObjectGivesAnEmptyObject)
{
    const TClipboardHelperQmlService Helper;
    for (const QString& Text : {QString(), QString("not base64 !"), QString("AAAA"), QString("////")})
    {
        EXPECT_TRUE(Helper.convertBase64StringAsJsonObject(Text).isEmpty()) << Text.toStdString();
    }
    const QJsonObject Object{{"a", 1}, {"list", QJsonArray{true, "x", QJsonValue()}}};
    const QString Encoded = Helper.convertJsonObjectToBase64String(Object);
    EXPECT_FALSE(Encoded.endsWith('='));
    EXPECT_EQ(Helper.convertBase64StringAsJsonObject(Encoded), Object);
}

TEST(ClipboardHelperQmlServiceTest, ObjectsAndTextsRoundTripThroughTheSystemClipboard)
{
    TClipboardHelperQmlService Helper;
    const QJsonObject Object{{"name", "Rat"},
                             {"count", 3},
                             {"ratio", 0.25},
                             {"alive", false},
                             {"nothing", QJsonValue()},
                             {"inner", QJsonObject{{"list", QJsonArray{1, "two", QJsonObject{{"k", "v"}}}}}}};
    Helper.setJsonObjectAsBase64String(Object);
    EXPECT_EQ(Helper.getBase64StringAsJsonObject(), Object);
    EXPECT_EQ(Helper.getTextFromClipboard(), Helper.convertJsonObjectToBase64String(Object));

    Helper.setTextInClipboard("plain text");
    EXPECT_EQ(Helper.getTextFromClipboard(), "plain text");
    EXPECT_TRUE(Helper.getBase64StringAsJsonObject().isEmpty());
}

} // namespace
