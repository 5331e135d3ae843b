// One chat view on a real channel: rows that follow the channel's id range, the selection rule,
// plain texts, the formatting of lines from other players and the view's channel state.
#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatentry.h"
#include "chat/ui/chatchannelcontroller.h"

#include <QSignalSpy>
#include <QSize>

#include <gtest/gtest.h>

namespace
{

using namespace norva::chat;
using namespace norva::gamewindow;

const QDateTime NoonTime(QDate(2026, 3, 4), QTime(12, 5));

TChatEntry talk(const QString& Speaker, const QString& Text, uint16_t Level = 8, uint8_t Traded = 0)
{
    return makeTalkChatEntry(NoonTime, QColor(240, 240, 0), Speaker, Level, Traded, Text, 0);
}

class ChatChannelViewTest : public ::testing::Test
{
protected:
    ChatChannelViewTest()
    {
        m_View.onEntryFormatChanged(false, false);
    }

    void add(const QString& Text) { m_pChannel->addEntry(TChatEntry(NoonTime, Qt::white, Text)); }

    QStringList rowTexts() const
    {
        QStringList Texts;
        const QStringList Lines = m_View.allPlainText().split('\n');
        return Lines.mid(0, Lines.size() - 1);
    }

    std::pair<int, int> selection(int Row) const
    {
        const auto Index = m_View.index(Row);
        return {m_View.data(Index, TChatChannelController::SelectionStartIndexRole).toInt(),
                m_View.data(Index, TChatChannelController::SelectionEndIndexRole).toInt()};
    }

    std::shared_ptr<TChatChannel> m_pChannel =
        std::make_shared<TChatChannel>(5, std::make_shared<TChannelIDChatChannelIdentifier>(5, "Trade"));
    TChatChannelController m_View{nullptr, false};
};

TEST_F(ChatChannelViewTest, RowsFollowTheChannelNewestFirstAcrossTheLimit)
{
    add("one");
    add("two");
    m_View.setChatChannel(m_pChannel);
    EXPECT_EQ(rowTexts(), (QStringList{"two", "one"}));

    QSignalSpy Scroll(&m_View, &TChatChannelController::scrollViewToEnd);
    QSignalSpy Removed(&m_View, &QAbstractItemModel::rowsRemoved);
    QSignalSpy Inserted(&m_View, &QAbstractItemModel::rowsInserted);
    for (const char* Text : {"three", "four", "five", "six"})
    {
        add(Text);
    }
    // The sixth entry pushed "one" out of the channel: one row removed at the end, and each new
    // row inserted at 0 on its own, with a scroll after every step.
    EXPECT_EQ(rowTexts(), (QStringList{"six", "five", "four", "three", "two"}));
    ASSERT_EQ(Removed.count(), 1);
    EXPECT_EQ(Removed.at(0).at(1).toInt(), 4);
    EXPECT_EQ(Inserted.count(), 4);
    for (const auto& Insert : Inserted)
    {
        EXPECT_EQ(Insert.at(1).toInt(), 0);
        EXPECT_EQ(Insert.at(2).toInt(), 0);
    }
    EXPECT_EQ(Scroll.count(), 5);

    // Without auto-scroll the rows still follow but nothing asks the view to scroll.
    m_View.setAutoScrollToEnd(false);
    Scroll.clear();
    add("seven");
    EXPECT_EQ(rowTexts().first(), "seven");
    EXPECT_EQ(m_View.rowCount(), 5);
    EXPECT_EQ(Scroll.count(), 0);
}

TEST_F(ChatChannelViewTest, ClearingAndRefillingDropsTheOldRows)
{
    for (const char* Text : {"a", "b", "c"})
    {
        add(Text);
    }
    m_View.setChatChannel(m_pChannel);
    m_View.selectAll();
    ASSERT_TRUE(m_View.hasSelection());

    // An empty range removes every row and the selection.
    m_pChannel->clearEntries();
    EXPECT_EQ(m_View.rowCount(), 0);
    EXPECT_FALSE(m_View.hasSelection());

    // Entries after the clear start at the channel's next id.
    add("d");
    add("e");
    EXPECT_EQ(rowTexts(), (QStringList{"e", "d"}));
    EXPECT_EQ(m_View.getRow(0).entryId, m_pChannel->getAfterLastEntryId() - 1);
}

TEST_F(ChatChannelViewTest, SeveralEntriesDroppedAtOnceRemoveAsManyRows)
{
    TChatChannelController Follower{nullptr, false};
    Follower.onEntryFormatChanged(false, false);
    for (const char* Text : {"a", "b", "c", "d"})
    {
        add(Text);
    }
    Follower.setChatChannel(m_pChannel);
    // The view learns of the range only now: ids 0 to 3 are gone, 4 to 5 are new.
    const auto First = m_pChannel->getAfterLastEntryId();
    QObject::disconnect(m_pChannel.get(), nullptr, &Follower, nullptr);
    m_pChannel->clearEntries();
    add("e");
    add("f");
    QSignalSpy Removed(&Follower, &QAbstractItemModel::rowsRemoved);
    Follower.onIdRangeChanged(First, First + 2);
    EXPECT_EQ(Removed.count(), 4);
    EXPECT_EQ(Follower.rowCount(), 2);
    EXPECT_EQ(Follower.allPlainText(), "f\ne\n");
}

TEST_F(ChatChannelViewTest, SelectionSpansRowsFromTheAnchorToTheEnd)
{
    for (const char* Text : {"row four", "row three", "row two", "row one", "row zero"})
    {
        add(Text);
    }
    m_View.setChatChannel(m_pChannel);

    // Dragged from row 3 offset 5 to the newer row 1 offset 2.
    m_View.startNewSelection(3, 5);
    m_View.updateSelection(1, 2);
    EXPECT_EQ(selection(3), std::make_pair(5, 9));
    EXPECT_EQ(selection(2), std::make_pair(0, 7));
    EXPECT_EQ(selection(1), std::make_pair(0, 2));
    EXPECT_EQ(selection(0), std::make_pair(0, 0));
    EXPECT_EQ(selection(4), std::make_pair(0, 0));
    EXPECT_EQ(m_View.selectedText(), "hree\nrow two\nro");

    // Dragged the other way, to the older row 4 offset 4: the rows on the newer side lose theirs.
    m_View.updateSelection(4, 4);
    EXPECT_EQ(selection(4), std::make_pair(4, 8));
    EXPECT_EQ(selection(3), std::make_pair(0, 5));
    EXPECT_EQ(selection(2), std::make_pair(0, 0));
    EXPECT_EQ(selection(1), std::make_pair(0, 0));
    EXPECT_EQ(m_View.selectedText(), "four\nrow t");

    // Within one row the offsets are ordered; an empty selection is no selection.
    m_View.selectTextPassage(0, 6, 2);
    EXPECT_EQ(selection(0), std::make_pair(2, 6));
    EXPECT_EQ(selection(3), std::make_pair(0, 0));
    EXPECT_EQ(m_View.selectedText(), "w ze");
    m_View.startNewSelection(0, 0);
    EXPECT_FALSE(m_View.hasSelection());
}

TEST_F(ChatChannelViewTest, SelectAllCoversEveryRowAndSurvivesNewEntries)
{
    add("only");
    m_View.setChatChannel(m_pChannel);
    m_View.selectAll();
    EXPECT_EQ(selection(0), std::make_pair(0, 4));
    EXPECT_EQ(m_View.selectedText(), "only");

    add("later");
    // The selected entry moved to row 1 and keeps its selection; the new row is not selected.
    EXPECT_EQ(selection(1), std::make_pair(0, 4));
    EXPECT_EQ(selection(0), std::make_pair(0, 0));
    EXPECT_EQ(m_View.selectedText(), "only");
}

TEST_F(ChatChannelViewTest, LinesOfOtherPlayersAreEscapedAndPrefixedByTheFormat)
{
    const auto pLocal = std::make_shared<TChatChannel>(10, std::make_shared<TLocalChatChannelIdentifier>());
    pLocal->addEntry(talk("<b>Eve</b>", "<a href=\"http://x\">click</a> & {more}", 30, 1));
    m_View.setChatChannel(pLocal);

    const QString Html = m_View.data(m_View.index(0), TChatChannelController::ChatTextRole).toString();
    EXPECT_FALSE(Html.contains("<a href")) << Html.toStdString();
    EXPECT_FALSE(Html.contains("<b>")) << Html.toStdString();
    EXPECT_TRUE(Html.startsWith("<p style=\"margin-left:10px; text-indent:-10px\">")) << Html.toStdString();
    EXPECT_EQ(m_View.allPlainText(), "<b>Eve</b> (Traded): <a href=\"http://x\">click</a> & {more}\n");

    // Time and level switch on together; the rows are rebuilt and their selections cleared.
    m_View.selectAll();
    QSignalSpy Changed(&m_View, &QAbstractItemModel::dataChanged);
    m_View.onEntryFormatChanged(true, true);
    EXPECT_EQ(m_View.allPlainText(), "12:05 <b>Eve</b> (Traded) [30]: <a href=\"http://x\">click</a> & {more}\n");
    EXPECT_EQ(selection(0), std::make_pair(0, 0));
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_TRUE(Changed.at(0).at(2).value<QVector<int>>().contains(TChatChannelController::ChatTextRole));

    // A speaker text shows its keywords as links to the keyword itself.
    TChatChannelController Npc{nullptr, false};
    Npc.onEntryFormatChanged(false, false);
    const auto pNpc = std::make_shared<TChatChannel>(10, std::make_shared<TNpcChatChannelIdentifier>());
    pNpc->addEntry(makeTextChatEntry(NoonTime, Qt::cyan, "Trader", "Ask for a {trade}."));
    Npc.setChatChannel(pNpc);
    const QString NpcHtml = Npc.data(Npc.index(0), TChatChannelController::ChatTextRole).toString();
    EXPECT_TRUE(NpcHtml.contains("href=\"trade\"")) << NpcHtml.toStdString();
    EXPECT_EQ(Npc.allPlainText(), "Trader: Ask for a trade.\n");
}

TEST_F(ChatChannelViewTest, ChannelStateAndRequests)
{
    EXPECT_TRUE(m_View.writesToLocalChat());
    EXPECT_FALSE(m_View.canSubscribeToServerLog());
    EXPECT_EQ(m_View.getChannelName(), "");

    QSignalSpy Changed(&m_View, &TChatChannelController::chatChannelChanged);
    QSignalSpy Close(&m_View, &TChatChannelController::requestCloseChannel);
    m_View.closeChannel();
    EXPECT_EQ(Close.count(), 0);

    m_View.setChatChannel(m_pChannel);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(m_View.getChannelName(), "Trade");
    EXPECT_FALSE(m_View.writesToLocalChat());
    EXPECT_TRUE(m_View.canSubscribeToServerLog());
    m_pChannel->setClosed(true);
    EXPECT_TRUE(m_View.writesToLocalChat());
    m_View.closeChannel();
    ASSERT_EQ(Close.count(), 1);

    // The same channel again only scrolls.
    QSignalSpy Scroll(&m_View, &TChatChannelController::scrollViewToEnd);
    m_View.setChatChannel(m_pChannel);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Scroll.count(), 1);

    m_View.resetChatChannel();
    EXPECT_EQ(m_View.getChannelName(), "");
    add("after reset");
    EXPECT_EQ(m_View.rowCount(), 0);
}

TEST_F(ChatChannelViewTest, RowSizesAreMeasuredOnceUntilWidthOrFontChange)
{
    add("a line long enough to wrap when the view is narrow enough to need it");
    m_View.setChatChannel(m_pChannel);
    m_View.setChatWidth(600);
    const QSize Wide = m_View.data(m_View.index(0), Qt::SizeHintRole).toSize();
    EXPECT_EQ(m_View.getRow(0).cachedHeight, Wide.height());
    m_View.setChatWidth(80);
    EXPECT_EQ(m_View.getRow(0).cachedHeight, -1);
    const QSize Narrow = m_View.data(m_View.index(0), Qt::SizeHintRole).toSize();
    EXPECT_GT(Narrow.height(), Wide.height());
    EXPECT_LE(Narrow.width(), 80);
}

} // namespace
