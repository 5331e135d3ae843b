// How a column of the real sidebar QML shares its height among real framed widgets in a shown
// window: every widget keeps at least its least height, a column too short for them scrolls, a
// widget that leaves gives its room back, a maximized widget takes free room and gives it up to a
// newcomer, and the free height a column reports sends a widget that does not fit to another column.
#include "sidebarmanagerfixture.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using norva::contracts::ESidebarSide;
using norva::contracts::TSidebarID;
using norva::test::TDialogTestWindow;
using norva::test::TTestSidebarWidget;

int intOf(const QQuickItem* pItem, const char* Name)
{
    return pItem->property(Name).toInt();
}

class SidebarColumnLayoutTest : public norva::test::TSidebarManagerFixture
{
protected:
    void SetUp() override { norva::test::registerSidebarTestQmlTypes(); }

    // InitialContent: the content height the widget's options give it (0: the QML's own).
    TTestSidebarWidget& open(const QString& Name, TSidebarID Column, bool Maximized = false, int InitialContent = 0)
    {
        m_Widgets.push_back(
            std::make_unique<TTestSidebarWidget>(QUrl(QStringLiteral("qrc:/test/FramedSidebarWidget.qml")),
                                                 m_Window.contentItem(), m_Window.engine(), Name));
        TTestSidebarWidget& Widget = *m_Widgets.back();
        if (Maximized)
        {
            Widget.maximize();
        }
        Widget.setInitialContentHeight(InitialContent);
        m_Manager.addWidget(Column, Widget);
        return Widget;
    }

    void close(const TTestSidebarWidget& Widget)
    {
        const auto Found = std::find_if(m_Widgets.begin(), m_Widgets.end(),
                                        [&Widget](const auto& pOpen) { return pOpen.get() == &Widget; });
        ASSERT_NE(Found, m_Widgets.end());
        m_Widgets.erase(Found);
        TDialogTestWindow::settle();
    }

    QQuickItem* column(TSidebarID Id) { return m_Manager.getSidebar(Id)->getSidebarItem(); }

    QQuickItem* scroller(TSidebarID Id) { return norva::test::findItem(column(Id), QStringLiteral("sidebarScroller")); }

    // The widget's part that the column shows now, in the column's own coordinates.
    QRectF shownPart(TTestSidebarWidget& Widget, TSidebarID Id)
    {
        QQuickItem* pItem = Widget.getWidgetItem();
        const QRectF Box = pItem->mapRectToItem(column(Id), QRectF(0, 0, pItem->width(), pItem->height()));
        return Box.intersected(QRectF(0, 0, column(Id)->width(), column(Id)->height()));
    }

    std::vector<int> heights() const
    {
        std::vector<int> Heights;
        for (const auto& pWidget : m_Widgets)
        {
            Heights.push_back(static_cast<int>(pWidget->getWidgetItem()->height()));
        }
        return Heights;
    }

    // A fixed panel 40 pixels high in column 0; its item, or null.
    QQuickItem* addPanel()
    {
        m_Panel = norva::test::makeTestPanelFactory(QStringLiteral("panel"), std::make_shared<QStringList>())(
            {m_Window.engine(), m_Window.contentItem(), nullptr, nullptr, nullptr});
        if (m_Panel.pController == nullptr)
        {
            return nullptr;
        }
        m_Manager.addPanel(*m_Panel.pController);
        return m_Panel.pController->getPanelItem();
    }

    std::vector<std::unique_ptr<TTestSidebarWidget>> m_Widgets;
    norva::gamewindow::TSidebarPanel m_Panel;
};

// Four widgets whose least heights together pass the column: none is squeezed below its least
// height or cut off, the column scrolls and shows the last one that came; once one closes the rest
// fit and grow back towards the height each asks for.
TEST_F(SidebarColumnLayoutTest, AShortColumnScrollsRatherThanSqueezingAndItsWidgetsGrowBackWhenOneCloses)
{
    const int Least = 54;
    column(0)->setHeight(200);
    open(QStringLiteral("first"), 0);
    open(QStringLiteral("second"), 0);
    TTestSidebarWidget& Third = open(QStringLiteral("third"), 0);
    TTestSidebarWidget& Last = open(QStringLiteral("last"), 0);
    TDialogTestWindow::settle();
    ASSERT_EQ(intOf(Last.getWidgetItem(), "minHeight"), Least);
    ASSERT_EQ(intOf(Last.getWidgetItem(), "initialHeight"), 104);

    EXPECT_EQ(heights(), std::vector<int>(4, Least));
    EXPECT_EQ(m_Manager.getSidebar(0)->getRemainingHeight(), 0);
    QQuickItem* pScroller = scroller(0);
    ASSERT_NE(pScroller, nullptr);
    EXPECT_EQ(intOf(pScroller, "scrollRange"), 4 * Least - 200);
    QQuickItem* pBar = norva::test::findItem(column(0), QStringLiteral("sidebarScrollBar"));
    EXPECT_TRUE(pBar->isVisible());
    // The widgets leave the bar its room, so that no figure at their right edge runs under it.
    for (const auto& pWidget : m_Widgets)
    {
        QQuickItem* pItem = pWidget->getWidgetItem();
        EXPECT_LE(pItem->mapRectToItem(column(0), QRectF(0, 0, pItem->width(), 1)).right(), pBar->x())
            << pWidget->objectName().toStdString();
    }
    // The newcomer stands wholly in view; the first scrolled away stays whole above it.
    EXPECT_EQ(shownPart(Last, 0).height(), Least);
    pScroller->setProperty("contentY", 0);
    EXPECT_EQ(shownPart(*m_Widgets.front(), 0).height(), Least);

    // Three fit and share the room they leave evenly, the odd pixels going to the upper ones.
    close(Third);
    EXPECT_EQ(heights(), (std::vector<int>{67, 67, 66}));
    EXPECT_EQ(intOf(pScroller, "scrollRange"), 0);
    EXPECT_EQ(pScroller->property("contentY").toInt(), 0);
    EXPECT_FALSE(norva::test::findItem(column(0), QStringLiteral("sidebarScrollBar"))->isVisible());
    EXPECT_EQ(m_Widgets.front()->getWidgetItem()->width(), column(0)->width()) << "without the bar, the whole width";

    // Two share the column alike; grown, it gives each the height it asks for and reports the rest
    // as free.
    close(Last);
    EXPECT_EQ(heights(), (std::vector<int>{100, 100}));
    EXPECT_EQ(m_Manager.getSidebar(0)->getRemainingHeight(), 0);
    column(0)->setHeight(300);
    EXPECT_EQ(heights(), (std::vector<int>{104, 104}));
    EXPECT_EQ(m_Manager.getSidebar(0)->getRemainingHeight(), 92);
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

// Five widgets below a fixed panel in a column whose room below the panel holds each of them but
// not all: the newcomer is scrolled into view beneath the panel, which stays where it stands, and
// stays wholly in view as it settles at a larger least height after it arrived.
TEST_F(SidebarColumnLayoutTest, ANewcomerStaysWhollyInViewBeneathPanelsThatKeepTheirPlace)
{
    QQuickItem* pPanel = addPanel();
    ASSERT_NE(pPanel, nullptr);
    column(0)->setHeight(300);
    TDialogTestWindow::settle();
    const QRectF PanelBox = pPanel->mapRectToItem(column(0), QRectF(0, 0, pPanel->width(), pPanel->height()));
    ASSERT_GT(PanelBox.height(), 0);
    ASSERT_EQ(PanelBox.top(), 0);

    for (int Index = 0; Index < 4; ++Index)
    {
        open(QStringLiteral("widget %1").arg(Index), 0);
    }
    TTestSidebarWidget& Newcomer = open(QStringLiteral("newcomer"), 0);
    TDialogTestWindow::settle();
    ASSERT_GT(intOf(scroller(0), "scrollRange"), 0) << "the widgets fit without scrolling";
    const auto expectInViewBelowThePanel = [&](const char* When)
    {
        const QQuickItem* pItem = Newcomer.getWidgetItem();
        const QRectF Shown = shownPart(Newcomer, 0);
        EXPECT_EQ(Shown.height(), pItem->height()) << When;
        EXPECT_GE(Shown.top() + 0.5, PanelBox.bottom()) << When;
        // The scroll bar narrows the panel; it keeps its place.
        EXPECT_EQ(pPanel->mapToItem(column(0), QPointF(0, 0)), PanelBox.topLeft()) << When << ": the panel moved";
    };
    expectInViewBelowThePanel("on arrival");

    Newcomer.getWidgetItem()->setProperty("minContentHeight", 120);
    TDialogTestWindow::settle();
    ASSERT_EQ(intOf(Newcomer.getWidgetItem(), "height"), 144);
    expectInViewBelowThePanel("settled");
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

// The column scrolled so that the fixed panel stands over the first widget's top: its caption shows
// whole just below the panel, over its content, and once the widget has gone beneath the panel the
// next one's caption stands there.
TEST_F(SidebarColumnLayoutTest, AWidgetPartlyBeneathThePanelsKeepsItsCaptionInViewBelowThem)
{
    QQuickItem* pPanel = addPanel();
    ASSERT_NE(pPanel, nullptr);
    column(0)->setHeight(300);
    for (int Index = 0; Index < 7; ++Index)
    {
        open(QStringLiteral("widget %1").arg(Index), 0);
    }
    TDialogTestWindow::settle();
    const double PanelBottom = pPanel->mapToItem(column(0), QPointF(0, pPanel->height())).y();
    const auto captionTop = [&](int Index)
    {
        QQuickItem* pCaption =
            norva::test::findItem(m_Widgets[static_cast<size_t>(Index)]->getWidgetItem(), QStringLiteral("captionBar"));
        return pCaption != nullptr ? pCaption->mapToItem(column(0), QPointF(0, 0)).y() : -1.0;
    };
    ASSERT_GE(intOf(scroller(0), "scrollRange"), 64);

    const int Least = intOf(m_Widgets.front()->getWidgetItem(), "minHeight");
    for (const auto& [ContentY, Shown] : std::vector<std::pair<int, int>>{{0, 0}, {30, 0}, {Least + 10, 1}})
    {
        SCOPED_TRACE(ContentY);
        scroller(0)->setProperty("contentY", ContentY);
        TDialogTestWindow::settle();
        ASSERT_EQ(pPanel->mapToItem(column(0), QPointF(0, pPanel->height())).y(), PanelBottom);
        EXPECT_EQ(captionTop(Shown), PanelBottom);
        // The widgets below the edge keep their captions at their tops.
        for (int Index = Shown + 1; Index < 7; ++Index)
        {
            const QQuickItem* pItem = m_Widgets[static_cast<size_t>(Index)]->getWidgetItem();
            EXPECT_EQ(captionTop(Index), pItem->mapToItem(column(0), QPointF(0, 0)).y()) << Index;
        }
    }
    // A widget that leaves the column takes its caption back to its top.
    const QQuickItem* pFirst = m_Widgets.front()->getWidgetItem();
    scroller(0)->setProperty("contentY", 30);
    TDialogTestWindow::settle();
    m_Manager.getSidebar(0)->removeWidget(*m_Widgets.front());
    TDialogTestWindow::settle();
    EXPECT_EQ(intOf(pFirst, "captionOffset"), 0);
}

// A widget opened maximized grows into the column's free room; that room still counts as free, and
// a newcomer takes the height it asks for out of it.
TEST_F(SidebarColumnLayoutTest, AMaximizedWidgetTakesTheFreeRoomAndGivesItUpToANewcomer)
{
    column(0)->setHeight(300);
    TTestSidebarWidget& Maximized = open(QStringLiteral("maximized"), 0, true);
    EXPECT_EQ(heights(), std::vector<int>{intOf(Maximized.getWidgetItem(), "maximizedHeight")});
    EXPECT_EQ(heights(), std::vector<int>{184});
    EXPECT_EQ(m_Manager.getSidebar(0)->getRemainingHeight(), 300 - 104);

    open(QStringLiteral("newcomer"), 255);
    EXPECT_EQ(heights(), (std::vector<int>{184, 104}));
    EXPECT_EQ(m_Manager.getSidebar(0)->getRemainingHeight(), 300 - 2 * 104);
    // Where the room runs short, the newcomer keeps the height it asks for and the maximized one gives
    // up what it grew into.
    column(0)->setHeight(250);
    EXPECT_EQ(heights(), (std::vector<int>{250 - 104, 104}));
    EXPECT_TRUE(Maximized.isMaximized());
}

// A widget whose whole content is shorter than the height it opens with asks for no more than its
// content: the room below it goes to a maximized neighbour that would otherwise be cut.
TEST_F(SidebarColumnLayoutTest, AWidgetAsksForNoMoreThanItsWholeContent)
{
    column(0)->setHeight(250);
    TTestSidebarWidget& Short = open(QStringLiteral("short"), 0);
    Short.getWidgetItem()->setProperty("maximizedContentHeight", 40);
    TTestSidebarWidget& Long = open(QStringLiteral("long"), 0, true);
    TDialogTestWindow::settle();
    ASSERT_FALSE(Short.isMaximized());
    ASSERT_EQ(intOf(Short.getWidgetItem(), "initialHeight"), 104);
    EXPECT_EQ(heights(), (std::vector<int>{64, intOf(Long.getWidgetItem(), "maximizedHeight")}));
    EXPECT_EQ(heights(), (std::vector<int>{64, 184}));
    EXPECT_EQ(m_Manager.getSidebar(0)->getRemainingHeight(), 250 - 64 - 104);
}

// Column 0 was squeezed while the window was small; grown again, its widgets take back the height
// they ask for, so the free height it reports is what is truly left, and a widget that needs more
// (its options give it 84 pixels) goes to the next column.
TEST_F(SidebarColumnLayoutTest, AWidgetThatDoesNotFitBesideTheGrownBackWidgetsGoesToTheNextColumn)
{
    m_Manager.setNumberOfSidebars(ESidebarSide::RIGHT_SIDE, 2);
    column(0)->setHeight(250);
    column(1)->setHeight(250);
    open(QStringLiteral("upper"), 0);
    open(QStringLiteral("lower"), 0);
    column(0)->setHeight(150);
    column(0)->setHeight(250);
    EXPECT_EQ(heights(), (std::vector<int>{104, 104}));
    EXPECT_EQ(m_Manager.getSidebar(0)->getRemainingHeight(), 250 - 208);

    TTestSidebarWidget& Newcomer = open(QStringLiteral("newcomer"), 255, false, 60);
    ASSERT_EQ(Newcomer.getMinimumHeight(), 84);
    EXPECT_EQ(Newcomer.getParentSidebarId(), 1);
    EXPECT_EQ(heights(), (std::vector<int>{104, 104, 84}));
}

} // namespace

// Widgets that arrived while the column held them all: a window that then shrinks the column scrolls
// nothing into view, so the first widget stays whole at the top where the player left it, and the
// column's scroll bar reaches the rest.
TEST_F(SidebarColumnLayoutTest, AColumnThatAResizeShortensKeepsItsTopInView)
{
    column(0)->setHeight(400);
    for (int Index = 0; Index < 4; ++Index)
    {
        open(QStringLiteral("widget %1").arg(Index), 0);
    }
    TDialogTestWindow::settle();
    QQuickItem* pScroller = scroller(0);
    ASSERT_NE(pScroller, nullptr);
    ASSERT_EQ(intOf(pScroller, "scrollRange"), 0);

    column(0)->setHeight(150);
    TDialogTestWindow::settle();
    const int Least = intOf(m_Widgets.front()->getWidgetItem(), "minHeight");
    ASSERT_EQ(intOf(pScroller, "scrollRange"), 4 * Least - 150);
    EXPECT_EQ(intOf(pScroller, "contentY"), 0);
    EXPECT_EQ(shownPart(*m_Widgets.front(), 0).top(), 0);
    EXPECT_EQ(shownPart(*m_Widgets.front(), 0).height(), Least);
    EXPECT_EQ(intOf(m_Widgets.front()->getWidgetItem(), "captionOffset"), 0);

    // A widget opened now, at the column's new height, is brought into view as before.
    TTestSidebarWidget& Newcomer = open(QStringLiteral("newcomer"), 0);
    TDialogTestWindow::settle();
    EXPECT_EQ(shownPart(Newcomer, 0).height(), Least);
}
