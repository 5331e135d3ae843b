#include "shared/randomhints/randomhints.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace
{

const QString STYLE = "<style>a { color: #c0c0c0; }</style>";

QByteArray document(const QJsonArray& Hints)
{
    return QJsonDocument(Hints).toJson(QJsonDocument::Compact);
}

QDateTime at(const char* IsoText)
{
    return QDateTime::fromString(IsoText, Qt::ISODate);
}

class TWarningCounter
{
public:
    TWarningCounter()
    {
        s_Count = 0;
        m_Previous = qInstallMessageHandler(
            [](QtMsgType Type, const QMessageLogContext&, const QString& Message)
            {
                if (Type == QtWarningMsg && Message.startsWith("Could not parse hints file at offset"))
                {
                    ++s_Count;
                }
            });
    }
    ~TWarningCounter() { qInstallMessageHandler(m_Previous); }
    int count() const { return s_Count; }

private:
    static inline int s_Count = 0;
    QtMessageHandler m_Previous;
};

} // namespace

TEST(RandomHints, ParsesTheHintsDocument)
{
    const QByteArray bytes = document({
        QJsonObject{{"title", "First"},
                    {"richText", "one"},
                    {"displayAfter", "2021-05-01T10:00:00Z"},
                    {"displayUntil", "not a date"},
                    {"emergency", false}},
        QJsonObject{{"title", "Dropped"}},
        QJsonObject{{"title", "Dropped too"}, {"richText", ""}},
        QJsonObject{{"richText", "only text"}, {"emergency", "yes"}},
        "not an object",
    });
    TWarningCounter warnings;
    const std::vector<shared::THint> hints = shared::parseHints(bytes);
    EXPECT_EQ(warnings.count(), 0);
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(hints[0].title, "First");
    EXPECT_EQ(hints[0].richText, STYLE + "one");
    EXPECT_EQ(hints[0].displayAfter, at("2021-05-01T10:00:00Z"));
    EXPECT_FALSE(hints[0].displayUntil.isValid());
    EXPECT_TRUE(hints[0].hasEmergency);
    EXPECT_FALSE(hints[0].emergency);
    EXPECT_EQ(hints[1].title, QString());
    EXPECT_EQ(hints[1].richText, STYLE + "only text");
    EXPECT_TRUE(hints[1].hasEmergency);
    EXPECT_FALSE(hints[1].emergency);
}

TEST(RandomHints, BrokenDocumentsGiveNoHints)
{
    TWarningCounter warnings;
    EXPECT_TRUE(shared::parseHints("[{\"richText\": \"x\"}").empty());
    EXPECT_EQ(warnings.count(), 1);
    EXPECT_TRUE(shared::parseHints("{\"richText\": \"x\"}").empty());
    EXPECT_EQ(warnings.count(), 1);
}

TEST(RandomHints, ChoosesEmergenciesThenDatedThenUndatedHints)
{
    const auto hint = [](const QString& Title, const char* After, const char* Until, int Emergency)
    {
        shared::THint result;
        result.title = Title;
        result.richText = STYLE + Title;
        result.displayAfter = After ? at(After) : QDateTime();
        result.displayUntil = Until ? at(Until) : QDateTime();
        result.hasEmergency = Emergency >= 0;
        result.emergency = Emergency == 1;
        return result;
    };
    const std::vector<shared::THint> undated{hint("u0", nullptr, nullptr, -1), hint("u1", nullptr, nullptr, -1),
                                             hint("u2", nullptr, nullptr, -1)};
    // The low 32 bits of 1,000,000,000,005 are 3,567,587,333, which leaves 2 modulo 3.
    const QDateTime clock = QDateTime::fromMSecsSinceEpoch(1000000000005LL, Qt::UTC);
    EXPECT_EQ(shared::selectRandomHint(undated, clock)->title, "u2");
    EXPECT_EQ(shared::selectRandomHint(undated, clock.addMSecs(1))->title, "u0");

    std::vector<shared::THint> hints = undated;
    hints.push_back(hint("dated", "2021-06-01T00:00:00Z", "2021-06-30T00:00:00Z", -1));
    hints.push_back(hint("never", nullptr, nullptr, 0));
    EXPECT_EQ(shared::selectRandomHint(hints, at("2021-05-31T23:59:59Z"))->title.at(0), 'u');
    EXPECT_EQ(shared::selectRandomHint(hints, at("2021-06-01T00:00:00Z"))->title, "dated");
    EXPECT_EQ(shared::selectRandomHint(hints, at("2021-06-30T00:00:00Z"))->title, "dated");
    EXPECT_EQ(shared::selectRandomHint(hints, at("2021-06-30T00:00:01Z"))->title.at(0), 'u');

    hints.push_back(hint("first emergency", nullptr, "2000-01-01T00:00:00Z", 1));
    hints.push_back(hint("second emergency", nullptr, nullptr, 1));
    EXPECT_EQ(shared::selectRandomHint(hints, at("2021-06-10T00:00:00Z"))->title, "first emergency");

    const std::vector<shared::THint> none{hint("never", nullptr, nullptr, 0),
                                          hint("expired", nullptr, "2000-01-01T00:00:00Z", -1)};
    EXPECT_EQ(shared::selectRandomHint(none, clock), nullptr);
    EXPECT_EQ(shared::selectRandomHint({}, clock), nullptr);
}

TEST(RandomHints, ReadsOnlyIsoDates)
{
    const QDateTime fallback = at("2000-01-01T00:00:00Z");
    EXPECT_EQ(shared::hintDateFromJson(QJsonValue("2021-05-01T10:00:00+02:00"), fallback), at("2021-05-01T08:00:00Z"));
    EXPECT_EQ(shared::hintDateFromJson(QJsonValue("01.05.2021"), fallback), fallback);
    EXPECT_EQ(shared::hintDateFromJson(QJsonValue(12), fallback), fallback);
    EXPECT_EQ(shared::hintDateFromJson(QJsonValue(), fallback), fallback);
}
