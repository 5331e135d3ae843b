#include "shared/clipboardhelper.h"
#include "shared/norvaclipboardhelper.h"
#include "shared/norvaurltools.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using norva::shared::TNorvaClipboardHelper;
using norva::shared::TNorvaUrlTools;
using shared::TClipboardHelper;

namespace
{

const QString CYRILLIC_E = QString(QChar(0x0435));

} // namespace

TEST(NorvaUrlTools, NeutralisesOnlyDottedWords)
{
    struct TCase
    {
        QString text;
        QString expected;
    };
    const TCase cases[] = {
        {"see abc.d" + CYRILLIC_E + "f.ghi now", "see abc.d?f.ghi now"},
        {"It weighs 12.50 oz.", "It weighs 12.50 oz."},
        {"a.b.c", "a.b.c"},
        {"x" + CYRILLIC_E + ".y" + CYRILLIC_E + ".z" + CYRILLIC_E, "x?.y?.z?"},
        // A Cyrillic word outside the chain stays; so does one behind ". " or "...".
        {CYRILLIC_E + "xo go.to", CYRILLIC_E + "xo go.to"},
        {"end. " + CYRILLIC_E + "x... " + CYRILLIC_E + "y", "end. " + CYRILLIC_E + "x... " + CYRILLIC_E + "y"},
        {"dot.", "dot."},
        {QString(), QString()},
    };
    TNorvaUrlTools tools;
    for (const TCase& testCase : cases)
    {
        EXPECT_EQ(tools.neutraliseDottedWords(testCase.text), testCase.expected) << testCase.text.toStdString();
    }
}

TEST(NorvaUrlTools, KnowsTheUrlCharacterSetAndDottedWords)
{
    TNorvaUrlTools tools;
    // Letters, digits, $ & = and the range from '+' to '_' are URL characters.
    EXPECT_FALSE(tools.containsNonUrlCharacter("azAZ09$&=+,-./:;<=>?@[\\]^_"));
    for (const QString& character :
         {QString(" "), QString("!"), QString("\""), QString("#"), QString("%"), QString("'"), QString("("),
          QString("*"), QString("`"), QString("{"), QString("|"), QString("~"), QString("\t"), CYRILLIC_E})
    {
        EXPECT_TRUE(tools.containsNonUrlCharacter("ab" + character)) << character.toStdString();
    }
    QString text = "a b!c" + CYRILLIC_E;
    tools.replaceNonUrlCharacters(text);
    EXPECT_EQ(text, "a?b?c?");

    EXPECT_TRUE(tools.containsDottedWord("visit example.org"));
    EXPECT_FALSE(tools.containsDottedWord("costs 3.25 oz and more"));
    EXPECT_TRUE(tools.containsDottedWord("costs 3.25 oz and 1.5"));
    EXPECT_FALSE(tools.containsDottedWord("no dots. here"));
}

TEST(ClipboardHelper, CarriesJsonObjectsAsBase64OfCbor)
{
    TClipboardHelper helper;
    EXPECT_EQ(helper.convertJsonObjectToBase64String(QJsonObject()), "oA");
    EXPECT_EQ(helper.convertBase64StringAsJsonObject("oA"), QJsonObject());

    const QJsonObject preset{{"name", "preset"}, {"slots", QJsonArray{1, 2, 3}}, {"on", true}};
    const QString text = helper.convertJsonObjectToBase64String(preset);
    EXPECT_FALSE(text.endsWith('='));
    EXPECT_EQ(helper.convertBase64StringAsJsonObject(text), preset);
    // Padding is optional when reading.
    const QString padded = text + QString((4 - text.size() % 4) % 4, QLatin1Char('='));
    EXPECT_EQ(helper.convertBase64StringAsJsonObject(padded), preset);
}

TEST(ClipboardHelper, ReadsEverythingElseAsAnEmptyObject)
{
    TClipboardHelper helper;
    const QString notObjects[] = {
        QString(),
        "not base64 at all!",
        QString::fromLatin1(QByteArray("plain words").toBase64()),
        // CBOR, but an array and a text rather than a map.
        QString::fromLatin1(QByteArray::fromHex("83010203").toBase64()),
        QString::fromLatin1(QByteArray::fromHex("6161").toBase64()),
        // A map cut short.
        QString::fromLatin1(QByteArray::fromHex("a2616101").toBase64()),
    };
    for (const QString& text : notObjects)
    {
        EXPECT_EQ(helper.convertBase64StringAsJsonObject(text), QJsonObject()) << text.toStdString();
    }
}

TEST(NorvaClipboardHelper, FiltersTextOfOtherPlayersOnly)
{
    auto clipboard = std::make_shared<TClipboardHelper>();
    TNorvaClipboardHelper helper(clipboard, std::make_shared<TNorvaUrlTools>());
    const QString text = "see abc.d" + CYRILLIC_E + "f.ghi now";

    helper.copyText(text);
    EXPECT_EQ(clipboard->getText(), "see abc.d?f.ghi now");
    helper.copyTrustedText(text);
    EXPECT_EQ(clipboard->getText(), text);

    const QJsonObject preset{{"id", 7}};
    clipboard->setJsonObjectAsBase64String(preset);
    EXPECT_EQ(clipboard->getBase64StringAsJsonObject(), preset);
}
