// The chat tab row on a real channel storage: current tab, removal, next and previous, flashing,
// the start-up rule for new tabs, moving and the scroll buttons; and the tab strip's real QML in a
// shown window, dragged and scrolled with the mouse.
#include "dialogtestwindow.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatentry.h"
#include "chat/ui/chatchanneltabcontroller.h"
#include "support/manualtimerservice.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using namespace norva::chat;
using namespace norva::gamewindow;
using norva::test::TDialogTestWindow;

class ChatChannelTabTest : public ::testing::Test
{
protected:
    ChatChannelTabTest()
    {
        m_Tabs.setTimerService(m_pTimers);
        m_Tabs.setChatChannelStorage(m_pStorage);
        m_Tabs.setMakeNewTabsCurrent(true);
    }

    std::shared_ptr<TChatChannelIdentifierBase> open(quint16 Id, const QString& Name)
    {
        auto pIdentifier = std::make_shared<TChannelIDChatChannelIdentifier>(Id, Name);
        m_pStorage->openChannel(pIdentifier);
        return pIdentifier;
    }

    QStringList names() const
    {
        QStringList Names;
        for (int Row = 0; Row < m_Tabs.rowCount(); ++Row)
        {
            Names << m_Tabs.data(m_Tabs.index(Row), TChatChannelTabController::ChannelNameRole).toString();
        }
        return Names;
    }

    int highlight(int Row) const
    {
        return m_Tabs.data(m_Tabs.index(Row), TChatChannelTabController::TabHighlightRole).toInt();
    }

    void addEntry(const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier)
    {
        m_pStorage->findChannel(*pIdentifier)->addEntry(TChatEntry(QDateTime::currentDateTime(), Qt::white, "x"));
    }

    std::shared_ptr<TChatChannelStorage> m_pStorage = std::make_shared<TChatChannelStorage>();
    std::shared_ptr<norva::test::TManualTimerService> m_pTimers = std::make_shared<norva::test::TManualTimerService>();
    TChatChannelTabController m_Tabs;
};

TEST_F(ChatChannelTabTest, FollowsTheStorageAndMakesTheFirstTabCurrent)
{
    EXPECT_EQ(names(), (QStringList{TLocalChatChannelIdentifier().getDisplayName(),
                                    TServerLogChannelIdentifier().getDisplayName()}));
    EXPECT_EQ(m_Tabs.getCurrentRowId(), 0);
    EXPECT_EQ(highlight(0), TabHighlightCurrent);
    EXPECT_EQ(m_Tabs.data(m_Tabs.index(5), TChatChannelTabController::ChannelNameRole), QVariant());

    QSignalSpy Current(&m_Tabs, &TChatChannelTabController::currentChatChannelChanged);
    const auto pTrade = open(5, "Trade");
    EXPECT_EQ(names().last(), "Trade");
    EXPECT_EQ(m_Tabs.getCurrentRowId(), 2);
    ASSERT_EQ(Current.count(), 1);
    EXPECT_EQ(*Current.last().at(0).value<std::shared_ptr<TChatChannelIdentifierBase>>(), *pTrade);
    EXPECT_EQ(highlight(0), TabHighlightNone);

    // Re-opening an existing channel brings its tab to the front instead of adding one.
    m_Tabs.onMakeChannelWithRowIdCurrent(0);
    open(5, "Trade");
    EXPECT_EQ(m_Tabs.rowCount(), 3);
    EXPECT_EQ(m_Tabs.getCurrentRowId(), 2);

    m_Tabs.setChatChannelStorage(nullptr);
    EXPECT_EQ(m_Tabs.rowCount(), 0);
    EXPECT_EQ(m_Tabs.getCurrentRowId(), -1);
}

TEST_F(ChatChannelTabTest, DuringStartUpNewTabsDoNotTakeTheFocus)
{
    m_Tabs.setMakeNewTabsCurrent(false);
    open(5, "Trade");
    EXPECT_EQ(m_Tabs.rowCount(), 3);
    EXPECT_EQ(m_Tabs.getCurrentRowId(), 0);
    m_Tabs.setMakeNewTabsCurrent(true);
    open(6, "Help me");
    EXPECT_EQ(m_Tabs.getCurrentRowId(), 3);
}

TEST_F(ChatChannelTabTest, RemovalKeepsAValidCurrentTab)
{
    const auto pA = open(10, "A");
    const auto pB = open(11, "B");
    const auto pC = open(12, "C");
    // Tabs: local, log, A, B, C.

    // Removing a tab left of the current one keeps the same channel current.
    m_Tabs.onMakeChannelWithRowIdCurrent(3);
    m_pStorage->removeChannel(pA);
    EXPECT_EQ(names().mid(2), (QStringList{"B", "C"}));
    EXPECT_EQ(m_Tabs.getCurrentRowId(), 2);
    EXPECT_EQ(*m_Tabs.getCurrentIdentifier(), *pB);

    // Removing the current tab makes its right neighbour current...
    m_pStorage->removeChannel(pB);
    EXPECT_EQ(*m_Tabs.getCurrentIdentifier(), *pC);
    EXPECT_EQ(highlight(m_Tabs.getCurrentRowId()), TabHighlightCurrent);
    // ...and removing the current last tab the one before it.
    QSignalSpy Current(&m_Tabs, &TChatChannelTabController::currentChatChannelChanged);
    m_pStorage->removeChannel(pC);
    EXPECT_EQ(m_Tabs.getCurrentRowId(), 1);
    ASSERT_EQ(Current.count(), 1);
    EXPECT_EQ(Current.last().at(0).value<std::shared_ptr<TChatChannelIdentifierBase>>()->getType(),
              EChatChannelIdentifierType::ServerLog);

    // A tab after the current one goes without changing it.
    const auto pD = open(13, "D");
    m_Tabs.onMakeChannelWithRowIdCurrent(0);
    m_pStorage->removeChannel(pD);
    EXPECT_EQ(m_Tabs.getCurrentRowId(), 0);
}

TEST_F(ChatChannelTabTest, RemovingTheOnlyTabLeavesNoCurrentTab)
{
    TChatChannelTabController Tabs;
    const auto pOnly = std::make_shared<TChannelIDChatChannelIdentifier>(5, "Only");
    Tabs.onAddNewChatChannelTab(pOnly);
    Tabs.onMakeChannelWithRowIdCurrent(0);
    QSignalSpy Current(&Tabs, &TChatChannelTabController::currentChatChannelChanged);
    Tabs.onChatChannelRemoved(pOnly);
    EXPECT_EQ(Tabs.getCurrentRowId(), -1);
    ASSERT_EQ(Current.count(), 1);
    EXPECT_EQ(Current.last().at(0).value<std::shared_ptr<TChatChannelIdentifierBase>>(), nullptr);
}

TEST_F(ChatChannelTabTest, NextAndPreviousWrapAround)
{
    open(5, "Trade");
    // Rows: local, log, Trade; Trade is current.
    m_Tabs.onMakeNextChannelCurrent();
    EXPECT_EQ(m_Tabs.getCurrentRowId(), 0);
    m_Tabs.onMakePreviousChannelCurrent();
    EXPECT_EQ(m_Tabs.getCurrentRowId(), 2);
    m_Tabs.onMakePreviousChannelCurrent();
    EXPECT_EQ(m_Tabs.getCurrentRowId(), 1);

    TChatChannelTabController Empty;
    Empty.onMakeNextChannelCurrent();
    EXPECT_EQ(Empty.getCurrentRowId(), -1);
}

TEST_F(ChatChannelTabTest, EntriesFlashABackgroundTabUntilASecondAfterTheLastThenItStaysUnread)
{
    const auto pTrade = open(5, "Trade");
    m_Tabs.onMakeChannelWithRowIdCurrent(0);
    const int Row = m_Tabs.indexOfChannel(*pTrade);

    for (int Entry = 0; Entry < 3; ++Entry)
    {
        addEntry(pTrade);
        EXPECT_EQ(highlight(Row), TabHighlightNewEntry);
        m_pTimers->advance(400);
    }
    // 400 ms after the third entry (1200 ms after the first) the tab still flashes; 1000 ms after
    // it, it is unread.
    EXPECT_EQ(highlight(Row), TabHighlightNewEntry);
    m_pTimers->advance(599);
    EXPECT_EQ(highlight(Row), TabHighlightNewEntry);
    m_pTimers->advance(1);
    EXPECT_EQ(highlight(Row), TabHighlightUnread);
    m_Tabs.onMakeChannelWithRowIdCurrent(Row);
    EXPECT_EQ(highlight(Row), TabHighlightCurrent);

    // An entry in the current tab changes nothing, neither now nor when its timer ends.
    addEntry(pTrade);
    EXPECT_EQ(highlight(Row), TabHighlightCurrent);
    m_pTimers->advance(1100);
    EXPECT_EQ(highlight(Row), TabHighlightCurrent);

    // A channel shown in the secondary view does not flash its tab.
    m_Tabs.onMakeChannelWithRowIdCurrent(0);
    m_pStorage->findChannel(*pTrade)->setShownAsSecondary(true);
    addEntry(pTrade);
    EXPECT_EQ(highlight(Row), TabHighlightNone);
}

TEST_F(ChatChannelTabTest, ScrollButtonsShowTheHighlightOfHiddenTabs)
{
    const auto pA = open(10, "A");
    const auto pB = open(11, "B");
    m_Tabs.onMakeChannelWithRowIdCurrent(2);
    // Tabs: local, log, A (current), B.
    m_Tabs.setNumberOfHiddenTabs(9, 1);
    EXPECT_EQ(m_Tabs.getLeftButtonHighlight(), 0u);

    QSignalSpy Right(&m_Tabs, &TChatChannelTabController::rightButtonHighlightChanged);
    addEntry(pB);
    EXPECT_EQ(Right.count(), 1);
    EXPECT_EQ(m_Tabs.getRightButtonHighlight(), static_cast<uint>(TabHighlightNewEntry));
    m_pTimers->advance(999);
    EXPECT_EQ(m_Tabs.getRightButtonHighlight(), static_cast<uint>(TabHighlightNewEntry));
    m_pTimers->advance(1);
    EXPECT_EQ(m_Tabs.getRightButtonHighlight(), static_cast<uint>(TabHighlightUnread));

    // Hiding more tabs than exist counts all of them.
    m_Tabs.setNumberOfHiddenTabs(9, 9);
    EXPECT_EQ(m_Tabs.getLeftButtonHighlight(), static_cast<uint>(TabHighlightUnread));
    m_Tabs.setNumberOfHiddenTabs(0, 0);
    EXPECT_EQ(m_Tabs.getLeftButtonHighlight(), 0u);
    Q_UNUSED(pA);
}

TEST_F(ChatChannelTabTest, MovingATabMakesItCurrentAtItsNewPlace)
{
    TChatChannelTabController Tabs;
    for (const char* Name : {"A", "B", "C"})
    {
        Tabs.onAddNewChatChannelTab(std::make_shared<TMessageToChatChannelIdentifier>(Name));
    }
    Tabs.onMakeChannelWithRowIdCurrent(1);
    Tabs.moveTab(0, 2);
    QStringList Names;
    for (int Row = 0; Row < 3; ++Row)
    {
        Names << Tabs.getIdentifierOfRow(Row)->getDisplayName();
    }
    EXPECT_EQ(Names, (QStringList{"B", "C", "A"}));
    EXPECT_EQ(Tabs.getCurrentRowId(), 2);
    EXPECT_EQ(Tabs.getTab(2)->getHighlight(), TabHighlightCurrent);
    // The tab that was current before the move is current no more.
    EXPECT_EQ(Tabs.getTab(0)->getHighlight(), TabHighlightNone);

    Tabs.moveTab(2, 0);
    EXPECT_EQ(Tabs.getIdentifierOfRow(0)->getDisplayName(), "A");
    EXPECT_EQ(Tabs.getCurrentRowId(), 0);
}

TEST_F(ChatChannelTabTest, ClicksOnATabCarryItsIdentifier)
{
    QStringList Clicks;
    QObject::connect(&m_Tabs, &TChatChannelTabController::chatChannelTabClicked,
                     [&Clicks](const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier,
                               Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers)
                     {
                         Clicks << QString("%1 %2 %3")
                                       .arg(static_cast<int>(pIdentifier->getType()))
                                       .arg(static_cast<int>(Button))
                                       .arg(static_cast<int>(Modifiers));
                     });
    m_Tabs.onChannelTabClicked(1, Qt::RightButton, Qt::ShiftModifier);
    m_Tabs.onChannelTabClicked(7, Qt::LeftButton, 0);
    EXPECT_EQ(Clicks, QStringList{QString("1 %1 %2").arg(int(Qt::RightButton)).arg(int(Qt::ShiftModifier))});
}

// The strip's QML on the tab row of a storage with more channels than its 300 pixels hold.
class ChatChannelTabStripTest : public ChatChannelTabTest
{
protected:
    ChatChannelTabStripTest()
    {
        for (quint16 Id = 10; Id < 20; ++Id)
        {
            m_Channels.push_back(open(Id, QStringLiteral("Channel %1").arg(Id)));
        }
        m_Tabs.onMakeChannelWithRowIdCurrent(0);
        QQmlComponent Component(m_Window.engine(), QUrl(QStringLiteral("qrc:/qml/ChatChannelTabStrip.qml")));
        m_pStrip.reset(qobject_cast<QQuickItem*>(Component.create()));
        EXPECT_NE(m_pStrip, nullptr) << Component.errorString().toStdString();
        if (m_pStrip)
        {
            m_pStrip->setParentItem(m_Window.contentItem());
            m_pStrip->setSize(QSizeF(300, 20));
            m_pStrip->setProperty("tabModel", QVariant::fromValue<QObject*>(&m_Tabs));
        }
        settle();
    }

    ~ChatChannelTabStripTest() override
    {
        m_pStrip.reset();
        TDialogTestWindow::settle();
        EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
    }

    static void settle()
    {
        TDialogTestWindow::settle();
        QTest::qWait(20);
        TDialogTestWindow::settle();
    }

    QPoint centreOf(QQuickItem* pItem) const
    {
        return pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint();
    }

    // The shown tab of row Row (the strip's tabs stand in row order).
    QQuickItem* tab(int Row) const
    {
        const auto Tabs = norva::test::findItems(m_pStrip.get(), QStringLiteral("chatTab"));
        for (QQuickItem* pTab : Tabs)
        {
            if (pTab->property("caption").toString() ==
                m_Tabs.data(m_Tabs.index(Row), TChatChannelTabController::ChannelNameRole).toString())
            {
                return pTab;
            }
        }
        return nullptr;
    }

    void clickOn(QQuickItem* pItem)
    {
        ASSERT_NE(pItem, nullptr);
        QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, centreOf(pItem));
        settle();
    }

    norva::test::TDialogTestWindow m_Window;
    std::vector<std::shared_ptr<TChatChannelIdentifierBase>> m_Channels;
    std::unique_ptr<QQuickItem> m_pStrip;
};

TEST_F(ChatChannelTabStripTest, TheButtonsAtTheEndsShowTheHighlightOfTheTabsTheyHide)
{
    ASSERT_NE(m_pStrip, nullptr);
    QQuickItem* pLeft = norva::test::findItem(m_pStrip.get(), QStringLiteral("chatTabsLeftButton"));
    QQuickItem* pRight = norva::test::findItem(m_pStrip.get(), QStringLiteral("chatTabsRightButton"));
    ASSERT_NE(pLeft, nullptr);
    ASSERT_NE(pRight, nullptr);
    ASSERT_TRUE(pRight->isVisible()) << "twelve tabs do not fit into 300 pixels";

    // An entry in the last channel, hidden at the right end, lights the right button; the left
    // button hides nothing.
    addEntry(m_Channels.back());
    settle();
    EXPECT_EQ(m_Tabs.getRightButtonHighlight(), static_cast<uint>(TabHighlightNewEntry));
    EXPECT_EQ(m_Tabs.getLeftButtonHighlight(), static_cast<uint>(TabHighlightNone));
    const QColor Flashing = pRight->property("color").value<QColor>();
    EXPECT_NE(Flashing, pLeft->property("color").value<QColor>());

    // Scrolled to the end with the right button, the last tab shows whole: nothing lit is hidden
    // at the right any more, and the first tabs went out of sight at the left.
    for (int Click = 0; Click < 20 && m_Tabs.getRightButtonHighlight() != TabHighlightNone; ++Click)
    {
        clickOn(pRight);
    }
    EXPECT_EQ(m_Tabs.getRightButtonHighlight(), static_cast<uint>(TabHighlightNone));
    QQuickItem* pLast = tab(m_Tabs.rowCount() - 1);
    ASSERT_NE(pLast, nullptr);
    const QRectF LastInStrip = pLast->mapRectToItem(m_pStrip.get(), QRectF(0, 0, pLast->width(), pLast->height()));
    EXPECT_LE(LastInStrip.right(), m_pStrip->width());
    // The first channel's tab, now hidden at the left, flashes on the left button and then
    // stays unread there.
    addEntry(m_Channels.front());
    settle();
    EXPECT_EQ(m_Tabs.getLeftButtonHighlight(), static_cast<uint>(TabHighlightNewEntry));
    m_pTimers->advance(1000);
    settle();
    EXPECT_EQ(m_Tabs.getLeftButtonHighlight(), static_cast<uint>(TabHighlightUnread));
    EXPECT_NE(pLeft->property("color").value<QColor>(), pRight->property("color").value<QColor>());

    // Scrolling back to the start brings the tab into sight and changes no current tab.
    QSignalSpy Current(&m_Tabs, &TChatChannelTabController::currentRowIdChanged);
    for (int Click = 0; Click < 20 && m_Tabs.getLeftButtonHighlight() != TabHighlightNone; ++Click)
    {
        clickOn(pLeft);
    }
    EXPECT_EQ(m_Tabs.getLeftButtonHighlight(), static_cast<uint>(TabHighlightNone));
    EXPECT_EQ(Current.count(), 0);
}

TEST_F(ChatChannelTabStripTest, AChannelOpenedAtTheEndIsScrolledIntoSightAsItBecomesCurrent)
{
    ASSERT_NE(m_pStrip, nullptr);
    open(30, QStringLiteral("Latest"));
    settle();
    const int Row = m_Tabs.rowCount() - 1;
    ASSERT_EQ(m_Tabs.getCurrentRowId(), Row);
    QQuickItem* pLatest = tab(Row);
    ASSERT_NE(pLatest, nullptr);
    QQuickItem* pView = norva::test::findItem(m_pStrip.get(), QStringLiteral("chatTabsView"));
    ASSERT_NE(pView, nullptr);
    const QRectF InView = pLatest->mapRectToItem(pView, QRectF(0, 0, pLatest->width(), pLatest->height()));
    EXPECT_GE(InView.left(), 0.0);
    EXPECT_LE(InView.right(), pView->width());
    EXPECT_EQ(m_Tabs.getRightButtonHighlight(), static_cast<uint>(TabHighlightNone));
    // No tab shows as a sliver at the view's ends: each one is drawn whole or not at all.
    int Drawn = 0;
    for (QQuickItem* pTab : norva::test::findItems(m_pStrip.get(), QStringLiteral("chatTab")))
    {
        const QRectF Place = pTab->mapRectToItem(pView, QRectF(0, 0, pTab->width(), pTab->height()));
        const bool Whole = Place.left() >= -0.5 && Place.right() <= pView->width() + 0.5;
        EXPECT_EQ(pTab->opacity() > 0, Whole) << pTab->property("caption").toString().toStdString();
        Drawn += Whole ? 1 : 0;
    }
    EXPECT_GT(Drawn, 1);
}

TEST_F(ChatChannelTabStripTest, ATabDraggedAlongTheRowMovesThereAndBecomesCurrent)
{
    ASSERT_NE(m_pStrip, nullptr);
    const QStringList Before = names();
    int Clicks = 0;
    QObject::connect(&m_Tabs, &TChatChannelTabController::chatChannelTabClicked, [&Clicks] { ++Clicks; });
    QQuickItem* pFirst = tab(0);
    QQuickItem* pThird = tab(2);
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pThird, nullptr);

    // The first tab is pressed, dragged past the second to the right half of the third, and let go.
    const QPoint From = centreOf(pFirst);
    const QPoint To = pThird->mapToScene(QPointF(pThird->width() - 3, pThird->height() / 2)).toPoint();
    QTest::mousePress(m_Window.window(), Qt::LeftButton, Qt::NoModifier, From);
    for (int Step = 1; Step <= 10; ++Step)
    {
        QTest::mouseMove(m_Window.window(), From + (To - From) * Step / 10);
        settle();
    }
    QTest::mouseRelease(m_Window.window(), Qt::LeftButton, Qt::NoModifier, To);
    settle();

    QStringList Expected = Before;
    Expected.move(0, 2);
    EXPECT_EQ(names(), Expected);
    EXPECT_EQ(m_Tabs.getCurrentRowId(), 2);
    // A drag is no click: the tab's menu was not asked for.
    EXPECT_EQ(Clicks, 0);

    // A plain click on another tab still makes it current, and moves nothing; a right click asks
    // for the tab's menu.
    clickOn(tab(1));
    EXPECT_EQ(m_Tabs.getCurrentRowId(), 1);
    EXPECT_EQ(names(), Expected);
    QTest::mouseClick(m_Window.window(), Qt::RightButton, Qt::NoModifier, centreOf(tab(1)));
    settle();
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(m_Tabs.getCurrentRowId(), 1);
}

} // namespace
