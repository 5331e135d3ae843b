// One chat line's rich text, byte for byte, and the length of what the player reads of it: the
// time and speaker prefix by kind and setting, keyword links, colour markup, and every text and
// name from outside escaped.
#include "chat/chatentry.h"
#include "chat/ui/chatchannelcontroller.h"

#include <gtest/gtest.h>

namespace
{

using norva::chat::TChatEntry;
using norva::chat::TChatChannelController;
using norva::chat::TChatEntryRow;

const QDateTime ChatFormatTime(QDate(2026, 3, 4), QTime(9, 7, 42));
const QColor ChatFormatYellow(240, 240, 0);
const QString ChatFormatLineStart =
    QStringLiteral("<p style=\"margin-left:10px; text-indent:-10px\"><font color=\"#f0f000\">");
const QString ChatFormatLineEnd = QStringLiteral("</font></p>");
const QString ChatFormatLinkStart = QStringLiteral("<a href=\"%1\" style=\"color:#20a0ff; text-decoration:none\">");

TEST(ChatEntryFormat, EachKindGivesItsPrefixMarkupAndPlainLength)
{
    struct TCase
    {
        const char* name;
        TChatEntry entry;
        bool showTimestamp;
        bool showLevel;
        QString body;
        int plainLength;
    };
    const std::vector<TCase> Cases = {
        {"a traded talker at level 8 with time and level",
         norva::chat::makeTalkChatEntry(ChatFormatTime, ChatFormatYellow, "Eve", 8, 1, "hi", 0), true, true,
         "09:07 Eve (Traded) [8]: hi", 26},
        {"the same without time and level",
         norva::chat::makeTalkChatEntry(ChatFormatTime, ChatFormatYellow, "Eve", 8, 1, "hi", 0), false, false,
         "Eve (Traded): hi", 16},
        {"an untraded talker shows only the level",
         norva::chat::makeTalkChatEntry(ChatFormatTime, ChatFormatYellow, "Eve", 130, 0, "hi", 0), false, true,
         "Eve [130]: hi", 13},
        {"two braced keywords with a blank between become one link, and a speaker text never shows a level",
         norva::chat::makeTextChatEntry(ChatFormatTime, ChatFormatYellow, "Trader", "Say {fire} {sword}!"), true, true,
         "09:07 Trader: Say " + ChatFormatLinkStart.arg("fire sword") + "fire sword</a>!", 29},
        {"tags in a text stay visible while its keyword becomes a link",
         norva::chat::makeTextChatEntry(ChatFormatTime, ChatFormatYellow, "Trader", "<b>{x}</b> & <a href=\"y\">"),
         false, false,
         "Trader: &lt;b&gt;" + ChatFormatLinkStart.arg("x") + "x</a>&lt;/b&gt; &amp; &lt;a href=&quot;y&quot;&gt;", 31},
        {"colour markup becomes a font tag, other tags stay visible, no speaker",
         norva::chat::makeMarkupChatEntry(ChatFormatTime, ChatFormatYellow, "{#FF8000|Loot} <i>\nnext"), true, true,
         "09:07 <font color=\"#ff8000\">Loot</font> &lt;i&gt;<br>\nnext", 19},
        {"a speaker name with markup is shown as written",
         norva::chat::makeTalkChatEntry(ChatFormatTime, ChatFormatYellow, "<b>Eve</b>", 8, 0, "{no link}", 0), false,
         false, "&lt;b&gt;Eve&lt;/b&gt;: {no link}", 21},
        {"the prefix counts every character of the name, the text what its rich text shows",
         norva::chat::makeTalkChatEntry(ChatFormatTime, ChatFormatYellow, "Old  Joe", 8, 0, "  hi", 0), false, false,
         "Old  Joe:   hi", 12},
        {"a client text has no speaker and keeps its braces",
         TChatEntry(ChatFormatTime, ChatFormatYellow, "{#FF8000|x} {y}"), false, false, "{#FF8000|x} {y}", 15},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        TChatEntryRow Row;
        Row.selectionStart = 3;
        Row.selectionEnd = 5;
        Row.anchorOffset = 4;
        Row.cachedWidth = 100;
        Row.cachedHeight = 12;
        Row.entryId = 77;
        TChatChannelController::appendFormattedEntry(Row, Case.entry, Case.showTimestamp, Case.showLevel);
        EXPECT_EQ(Row.htmlText, ChatFormatLineStart + Case.body + ChatFormatLineEnd);
        EXPECT_EQ(Row.plainTextLength, Case.plainLength);
        EXPECT_EQ(Row.selectionStart, 0);
        EXPECT_EQ(Row.selectionEnd, 0);
        EXPECT_EQ(Row.anchorOffset, 0);
        EXPECT_EQ(Row.cachedWidth, -1);
        EXPECT_EQ(Row.cachedHeight, -1);
        EXPECT_EQ(Row.entryId, 77u);
    }
}

} // namespace
