#include "chat/ui/chatinputhistory.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace
{

using norva::chat::appendChatInputHistory;
using norva::chat::stepToNewerChatInputHistoryEntry;
using norva::chat::stepToOlderChatInputHistoryEntry;
using norva::chat::TChatInputHistory;

QStringList entriesOf(const TChatInputHistory& History)
{
    return QStringList(History.entries.begin(), History.entries.end());
}

TChatInputHistory historyAfter(std::uint32_t MaximumCount, const QStringList& Sent)
{
    TChatInputHistory History(MaximumCount);
    for (const QString& Text : Sent)
    {
        appendChatInputHistory(History, Text);
    }
    return History;
}

TEST(ChatInputHistory, SentTextsAreKeptNewestFirst)
{
    struct TCase
    {
        const char* name;
        std::uint32_t maximumCount;
        QStringList sent;
        QStringList entries;
    };
    const TCase Cases[] = {
        {"a repeat right after is stored once", 10, {"hi", "hi"}, {"hi"}},
        {"letter case makes texts differ", 10, {"hi", "Hi"}, {"Hi", "hi"}},
        {"only the newest entry is compared", 10, {"a", "b", "a"}, {"a", "b", "a"}},
        {"an empty text is not stored", 10, {"a", "", "b", ""}, {"b", "a"}},
        {"a full history drops its oldest entry", 3, {"a", "b", "c", "d"}, {"d", "c", "b"}},
        {"a full history drops its oldest entry also for a repeat", 3, {"a", "b", "c", "c"}, {"c", "b"}},
        {"one entry at most, repeated", 1, {"x", "x"}, {"x"}},
        {"one entry at most, replaced", 1, {"x", "y"}, {"y"}},
        {"a maximum count of 0 keeps one entry", 0, {"x", "y"}, {"y"}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        EXPECT_EQ(entriesOf(historyAfter(Case.maximumCount, Case.sent)), Case.entries);
    }
}

TEST(ChatInputHistory, BrowsingStepsThroughTheEntriesWithinTheirBounds)
{
    TChatInputHistory History = historyAfter(10, {"first", "second", "third"});
    EXPECT_EQ(History.browsePosition, 0);

    EXPECT_EQ(stepToNewerChatInputHistoryEntry(History), QString());
    EXPECT_EQ(History.browsePosition, 0);
    EXPECT_EQ(stepToOlderChatInputHistoryEntry(History), "third");
    EXPECT_EQ(stepToOlderChatInputHistoryEntry(History), "second");
    EXPECT_EQ(stepToOlderChatInputHistoryEntry(History), "first");
    // The oldest entry is as far as it goes.
    EXPECT_EQ(stepToOlderChatInputHistoryEntry(History), "first");
    EXPECT_EQ(History.browsePosition, 3);
    EXPECT_EQ(stepToNewerChatInputHistoryEntry(History), "second");
    EXPECT_EQ(stepToNewerChatInputHistoryEntry(History), "third");
    EXPECT_EQ(stepToNewerChatInputHistoryEntry(History), QString());
    EXPECT_EQ(History.browsePosition, 0);

    TChatInputHistory Empty(10);
    EXPECT_EQ(stepToOlderChatInputHistoryEntry(Empty), QString());
    EXPECT_EQ(Empty.browsePosition, 0);
}

TEST(ChatInputHistory, SendingResetsBrowsingButAnEmptyTextDoesNot)
{
    TChatInputHistory History = historyAfter(10, {"a", "b"});
    stepToOlderChatInputHistoryEntry(History);
    stepToOlderChatInputHistoryEntry(History);
    ASSERT_EQ(History.browsePosition, 2);

    appendChatInputHistory(History, QString());
    EXPECT_EQ(History.browsePosition, 2);
    EXPECT_EQ(entriesOf(History), (QStringList{"b", "a"}));

    // A repeat of the newest entry adds nothing and still starts browsing again.
    appendChatInputHistory(History, "b");
    EXPECT_EQ(History.browsePosition, 0);
    EXPECT_EQ(entriesOf(History), (QStringList{"b", "a"}));

    stepToOlderChatInputHistoryEntry(History);
    appendChatInputHistory(History, "c");
    EXPECT_EQ(History.browsePosition, 0);
    EXPECT_EQ(stepToOlderChatInputHistoryEntry(History), "c");
}

} // namespace
