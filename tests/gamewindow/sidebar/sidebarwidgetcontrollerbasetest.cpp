// The widget controller base on a real QML item: its answers with and without an item, the
// coalesced content-size notification and save, and the move and drag requests.
#include "dialogtestwindow.h"
#include "sidebarfixtures.h"

#include "config/clientoptions.h"
#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "gamewindow/mousecursorcontroller.h"
#include "support/clientprocess.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

using norva::contracts::TSidebarID;
using norva::contracts::TSidebarWidgetControllerBase;
using norva::test::TDialogTestWindow;
using norva::test::TTestSidebarWidget;

class SidebarWidgetControllerBaseTest : public testing::Test
{
protected:
    SidebarWidgetControllerBaseTest()
        : m_Widget(QUrl(QStringLiteral("qrc:/test/PlainSidebarWidget.qml")), m_Window.contentItem(), m_Window.engine(),
                   QStringLiteral("plain"))
    {
    }

    QQuickItem* item() const { return m_Widget.getWidgetItem(); }

    TDialogTestWindow m_Window;
    TTestSidebarWidget m_Widget;
};

TEST_F(SidebarWidgetControllerBaseTest, TheMinimumHeightIsTheInitialHeightElseTheMinimumElse57)
{
    struct TCase
    {
        int InitialHeight;
        int MinHeight;
        int Expected;
    };
    for (const TCase& Case : {TCase{0, 0, 57}, TCase{0, 80, 80}, TCase{120, 80, 120}, TCase{-5, -1, 57}})
    {
        item()->setProperty("initialHeight", Case.InitialHeight);
        item()->setProperty("minHeight", Case.MinHeight);
        EXPECT_EQ(m_Widget.getMinimumHeight(), Case.Expected) << Case.InitialHeight << " " << Case.MinHeight;
    }
}

TEST_F(SidebarWidgetControllerBaseTest, HeightsAreWrittenOnlyWhenPositiveAndTheyApplyTheInitialHeight)
{
    m_Widget.setInitialContentHeight(0);
    m_Widget.setInitialContentHeight(-10);
    EXPECT_EQ(item()->property("initialContentHeight").toInt(), 0);
    EXPECT_EQ(item()->property("applyCount").toInt(), 0);

    m_Widget.setInitialContentHeight(90);
    EXPECT_EQ(item()->property("initialContentHeight").toInt(), 90);
    EXPECT_EQ(item()->property("applyCount").toInt(), 1);

    m_Widget.setInitialContentHeightAndMaximized(70, true);
    EXPECT_EQ(item()->property("initialContentHeight").toInt(), 70);
    EXPECT_TRUE(item()->property("maximized").toBool());
    EXPECT_EQ(item()->property("applyCount").toInt(), 2);

    // Minimise and maximise write the flag alone.
    m_Widget.minimize();
    EXPECT_FALSE(m_Widget.isMaximized());
    EXPECT_EQ(item()->property("applyCount").toInt(), 2);
    m_Widget.setMinContentHeight(11);
    m_Widget.setMaxContentHeight(222);
    EXPECT_EQ(item()->property("minContentHeight").toInt(), 11);
    EXPECT_EQ(item()->property("maxContentHeight").toInt(), 222);
}

TEST_F(SidebarWidgetControllerBaseTest, ResizeStepsGiveOneContentSizeChangeAfterTheLastAndOneSave)
{
    QSignalSpy ContentSize(&m_Widget, &TSidebarWidgetControllerBase::contentSizeChanged);
    for (int Step = 0; Step < 10; ++Step)
    {
        QMetaObject::invokeMethod(item(), "manuallyResizing");
        QCoreApplication::processEvents();
        // Each step starts the settle delay again: nothing is announced while the drag goes on.
        EXPECT_TRUE(m_Widget.isContentSizeTimerActive());
        EXPECT_EQ(ContentSize.size(), 0);
        if (Step == 5)
        {
            // A stored height does not overwrite the one the player is dragging.
            m_Widget.setInitialContentHeight(150);
            EXPECT_NE(item()->property("initialContentHeight").toInt(), 150);
        }
    }
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return ContentSize.size() >= 1 && m_Widget.saves >= 1; }));
    // Nothing further is pending once the delay has run out.
    EXPECT_FALSE(m_Widget.isContentSizeTimerActive());
    QCoreApplication::processEvents();
    EXPECT_EQ(ContentSize.size(), 1);
    EXPECT_EQ(m_Widget.saves, 1);

    // A change of the maximised state saves on the next turn, without waiting.
    item()->setProperty("maximized", !item()->property("maximized").toBool());
    EXPECT_EQ(ContentSize.size(), 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_Widget.saves, 2);
}

TEST_F(SidebarWidgetControllerBaseTest, MoveRequestsEndTheDragAndNameTheTargetAndTheWidget)
{
    m_Widget.setParentSidebarId(1);
    QSignalSpy Drag(&m_Widget, &TSidebarWidgetControllerBase::widgetDragChanged);
    QSignalSpy Move(&m_Widget, &TSidebarWidgetControllerBase::widgetWantsToMoveToSidebar);

    m_Widget.onRequestMoveToSidebar(-1);
    EXPECT_EQ(Drag.size(), 0);
    EXPECT_EQ(Move.size(), 0);

    m_Widget.onRequestMoveToSidebar(100);
    ASSERT_EQ(Drag.size(), 1);
    EXPECT_EQ(Drag.at(0).at(0).value<TSidebarID>(), 1);
    EXPECT_FALSE(Drag.at(0).at(1).toBool());
    ASSERT_EQ(Move.size(), 1);
    EXPECT_EQ(Move.at(0).at(0).value<TSidebarID>(), 100);
    EXPECT_EQ(Move.at(0).at(1).value<TSidebarWidgetControllerBase*>(), &m_Widget);

    m_Widget.onSetDragActive(true);
    EXPECT_EQ(Drag.size(), 2);
    EXPECT_TRUE(Drag.at(1).at(1).toBool());
}

TEST_F(SidebarWidgetControllerBaseTest, TheSidebarIdIsAnnouncedOnlyOnAChange)
{
    QSignalSpy Changed(&m_Widget, &TSidebarWidgetControllerBase::sidebarIdChanged);
    EXPECT_EQ(m_Widget.getParentSidebarId(), 255);
    m_Widget.setParentSidebarId(255);
    EXPECT_EQ(Changed.size(), 0);
    m_Widget.setParentSidebarId(101);
    m_Widget.setParentSidebarId(101);
    EXPECT_EQ(Changed.size(), 1);
    EXPECT_EQ(m_Widget.property("parentSidebarId").toUInt(), 101u);
    m_Widget.resetParentSidebarId();
    EXPECT_EQ(m_Widget.getParentSidebarId(), 255);
    EXPECT_EQ(Changed.size(), 2);
}

TEST_F(SidebarWidgetControllerBaseTest, AWidgetWhoseItemIsGoneClosesAndAnswersItsDefaults)
{
    item()->setProperty("identifier", 4);
    item()->setProperty("maximized", false);
    QSignalSpy Closed(&m_Widget, &TSidebarWidgetControllerBase::widgetClosed);
    delete item();
    EXPECT_EQ(Closed.size(), 1);
    EXPECT_EQ(m_Widget.getWidgetItem(), nullptr);
    EXPECT_EQ(m_Widget.getPositionInSidebar(), -1);
    EXPECT_EQ(m_Widget.getMinimumHeight(), 57);
    EXPECT_EQ(m_Widget.getMaximizedContentHeight(), 0);
    EXPECT_TRUE(m_Widget.isMaximized());
    // Nothing to act on: these do nothing and do not crash.
    m_Widget.showWidgetItem();
    m_Widget.hideWidgetItem();
    m_Widget.setInitialContentHeight(50);
    m_Widget.setMaximized(true);
    m_Widget.maximize();
    m_Widget.onSidebarDestroyed();
    EXPECT_EQ(Closed.size(), 1);
}

TEST_F(SidebarWidgetControllerBaseTest, TheDestroyedColumnClosesTheWidgetAndLetsGoOfItsItem)
{
    QQuickItem Column(m_Window.contentItem());
    item()->setParentItem(&Column);
    QSignalSpy Closed(&m_Widget, &TSidebarWidgetControllerBase::widgetClosed);
    m_Widget.onSidebarDestroyed();
    EXPECT_GE(Closed.size(), 1);
    EXPECT_EQ(item()->parentItem(), nullptr);
    EXPECT_NE(m_Widget.getWidgetItem(), nullptr);
}

TEST(SidebarWidgetControllerBaseLoadTest, AQmlErrorLeavesTheConstructorAsRuntimeError)
{
    QQmlEngine Engine;
    EXPECT_THROW(TTestSidebarWidget(QUrl(QStringLiteral("qrc:/test/BrokenSidebarWidget.qml")), nullptr, &Engine,
                                    QStringLiteral("broken")),
                 std::runtime_error);
}

// The pointer on a framed widget's bottom edge asks the client's cursor controller for the resize
// arrows; leaving the edge gives them back.
TEST_F(SidebarWidgetControllerBaseTest, TheResizeEdgeAsksTheCursorControllerForTheResizeArrows)
{
    using norva::gamewindow::TMouseCursorController;
    norva::test::registerSidebarTestQmlTypes();
    const auto pCursors =
        std::make_shared<TMouseCursorController>(m_Window.engine(), std::make_shared<norva::config::TClientOptions>());
    TMouseCursorController::setSharedInstance(pCursors);
    TTestSidebarWidget Framed(QUrl(QStringLiteral("qrc:/test/FramedSidebarWidget.qml")), m_Window.contentItem(),
                              m_Window.engine(), QStringLiteral("framed"));
    QQuickItem* pItem = Framed.getWidgetItem();
    ASSERT_NE(pItem, nullptr);
    pItem->setParentItem(m_Window.contentItem());
    pItem->setPosition(QPointF(0, 0));
    TDialogTestWindow::settle();

    QTest::mouseMove(m_Window.window(), QPoint(80, static_cast<int>(pItem->height()) - 2));
    TDialogTestWindow::settle();
    EXPECT_EQ(pCursors->getChosenCursorType(), TMouseCursorController::CursorResizeVertical);
    QTest::mouseMove(m_Window.window(), QPoint(80, 40));
    TDialogTestWindow::settle();
    EXPECT_EQ(pCursors->getChosenCursorType(), TMouseCursorController::CursorDefault);

    TMouseCursorController::setSharedInstance(nullptr);
    while (QGuiApplication::overrideCursor() != nullptr)
    {
        QGuiApplication::restoreOverrideCursor();
    }
}

} // namespace
