#include "idechotranslator.h"

#include "chat/chatentry.h"
#include "shared/textformatting.h"

#include <gtest/gtest.h>

#include <vector>

TEST(TextFormatting, TurnsBracedKeywordsIntoLinks)
{
    const QString link = "<a href=\"%1\" style=\"color:#c0c0c0; text-decoration:none\">%1</a>";
    const std::pair<QString, QString> cases[] = {
        {"{a} {b} and {c}", link.arg("a b") + " and " + link.arg("c")},
        {"a lone { stays", "a lone { stays"},
        {"so } does {x", "so } does {x"},
    };
    for (const auto& [text, expected] : cases)
    {
        QString converted = text;
        shared::convertBracedKeywordsToLinks(converted, QColor("#c0c0c0"));
        EXPECT_EQ(converted.toStdString(), expected.toStdString());
    }
}

TEST(TextFormatting, ReplacesNumberedMarkupWithoutRescanningReplacements)
{
    std::vector<std::pair<quint16, QString>> calls;
    QString text = "A {12|x}{34|y} B {99999|z} {|e} {7|open";
    shared::replaceNumberMarkup(text,
                                [&calls](quint16 Number, const QString& Inner)
                                {
                                    calls.emplace_back(Number, Inner);
                                    // Looks like markup again, but must not be replaced a second time.
                                    return QStringLiteral("{5|%1}").arg(Inner);
                                });
    EXPECT_EQ(text, "A {5|x}{5|y} B {5|z} {|e} {7|open");
    const std::vector<std::pair<quint16, QString>> expected{{12, "x"}, {34, "y"}, {34463, "z"}};
    EXPECT_EQ(calls, expected);
}

TEST(TextFormatting, ReplacesColouredMarkupWithFontTags)
{
    QString text = "{#ff0000|red} {#GG0000|no} {#00FF00|green {#0000ff|x}";
    shared::replaceColorMarkup(text, shared::fontColorReplacement);
    // The inner text runs to the first closing brace, and returned text is not scanned again.
    EXPECT_EQ(text, "<font color=\"#ff0000\">red</font> {#GG0000|no} "
                    "<font color=\"#00ff00\">green {#0000ff|x</font>");

    std::vector<QColor> colors;
    QString nested = "{#102030|{#405060|a}}";
    shared::replaceColorMarkup(nested,
                               [&colors](const QColor& Color, const QString& Inner)
                               {
                                   colors.push_back(Color);
                                   return "[" + Inner + "]";
                               });
    EXPECT_EQ(nested, "[{#405060|a]}");
    EXPECT_EQ(colors, std::vector<QColor>{QColor(0x10, 0x20, 0x30)});
}

TEST(TextFormatting, BuildsHtmlFragments)
{
    EXPECT_EQ(shared::fontColorReplacement(Qt::red, "50%1"), "<font color=\"#ff0000\">50%1</font>");
    QString text = "line 1\nline 2";
    shared::convertNewlinesToHtmlBreaks(text);
    EXPECT_EQ(text, "line 1<br>\nline 2");
    shared::wrapInFontColor(text, QColor(1, 2, 3));
    EXPECT_EQ(text, "<font color=\"#010203\">line 1<br>\nline 2</font>");
    EXPECT_EQ(shared::formatBulletLine("item"), "&bull; item<br>");
    EXPECT_EQ(shared::HTML_HANGING_INDENT_PARAGRAPH_BEGIN.arg(10), "<p style=\"margin-left:10px; text-indent:-10px\">");
}

TEST(TextFormatting, CapitalizesWordsKeepingBlanks)
{
    const std::pair<QString, QString> cases[] = {
        {"  two  words", "  Two  Words"},
        {"   ", "   "},
        {"", ""},
        {"mcDonald", "McDonald"},
        {QString::fromUtf8("\xC3\xA9t\xC3\xA9 x"), QString::fromUtf8("\xC3\x89t\xC3\xA9 X")},
    };
    for (const auto& [text, expected] : cases)
    {
        EXPECT_EQ(shared::capitalizeWords(text), expected) << text.toStdString();
    }
}

TEST(TextFormatting, FormatsCountsVersionsAndVariants)
{
    const std::pair<unsigned, QString> counts[] = {
        {0, "0"},       {9999, "9999"},  {10000, "10k"},        {10999, "10k"},
        {64999, "64k"}, {65000, "65k+"}, {4000000000u, "65k+"},
    };
    for (const auto& [count, expected] : counts)
    {
        EXPECT_EQ(shared::formatCompactCount(count), expected) << count;
    }
    EXPECT_EQ(shared::versionWithBuildNumber("12.85"), "12.85.11525");
    EXPECT_EQ(shared::TEXT_VARIANT_SEPARATOR, QString(QChar(0x9C)));
    EXPECT_EQ(shared::joinTextVariants({"long", "short"}), QString("long") + QChar(0x9C) + "short");
}

TEST(TextFormatting, ShortensHotkeyLabels)
{
    const std::pair<QKeySequence, QString> cases[] = {
        {QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_F1), "CSF1"},
        {QKeySequence(Qt::ALT + Qt::Key_Q), "AQ"},
        {QKeySequence(Qt::CTRL + Qt::Key_Plus), "C+"},
        {QKeySequence(Qt::Key_F5), "F5"},
        {QKeySequence(Qt::Key_Plus), "+"},
    };
    for (const auto& [sequence, expected] : cases)
    {
        EXPECT_EQ(shared::keySequenceShortText(sequence), expected) << sequence.toString().toStdString();
    }
    EXPECT_TRUE(shared::keySequenceShortText(QKeySequence()).isNull());
}

TEST(TextFormatting, NamesDamageTypesThroughTranslationIds)
{
    const char* ids[] = {"damagetype_physical", "damagetype_fire",      "damagetype_earth",    "damagetype_energy",
                         "damagetype_ice",      "damagetype_holy",      "damagetype_death",    "damagetype_healing",
                         "damagetype_drowning", "damagetype_lifeleech", "damagetype_manadrain"};
    QMap<QString, int> placeholders;
    for (const char* id : ids)
    {
        placeholders.insert(id, 0);
    }
    TIdEchoTranslator translator(placeholders);
    for (unsigned type = 0; type <= 10; ++type)
    {
        EXPECT_EQ(shared::damageTypeText(type), ids[type]) << type;
    }
    EXPECT_EQ(shared::damageTypeText(11), "damagetype_physical");
    EXPECT_EQ(shared::damageTypeText(0xFFFFFFFFu), "damagetype_physical");
}

TEST(ChatEntry, BuildsEachKindWithItsFields)
{
    const QDateTime time = QDateTime::fromSecsSinceEpoch(1000, Qt::UTC);
    const QColor color(10, 20, 30);

    const norva::chat::TChatEntry client(time, color, "closed");
    EXPECT_EQ(client.kind, 0);
    EXPECT_EQ(client.text, "closed");
    EXPECT_TRUE(client.speakerName.isEmpty());

    const auto text = norva::chat::makeTextChatEntry(time, color, "Npc", "hello");
    EXPECT_EQ(text.kind, 1);
    EXPECT_EQ(text.speakerName, "Npc");
    EXPECT_EQ(text.speakerLevel, 0);

    const auto talk = norva::chat::makeTalkChatEntry(time, color, "Player", 150, 1, "hi", 77);
    EXPECT_EQ(talk.kind, 2);
    EXPECT_EQ(talk.speakerLevel, 150);
    EXPECT_EQ(talk.traded, 1);
    EXPECT_EQ(talk.statementId, 77);
    EXPECT_EQ(talk.timestamp, time);
    EXPECT_EQ(talk.color, color);

    const auto markup = norva::chat::makeMarkupChatEntry(time, color, "{#ff0000|x}");
    EXPECT_EQ(markup.kind, 3);
    EXPECT_EQ(markup.statementId, 0);
    EXPECT_TRUE(markup.speakerName.isEmpty());
}
