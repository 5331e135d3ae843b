// The sidebar columns and their manager on the real sidebar QML: ids and counts, the width a
// further column needs, placing and moving widgets, closing columns, drop targets and the
// coalesced layout signals.
#include "sidebarmanagerfixture.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{

using norva::contracts::ESidebarSide;
using norva::contracts::TSidebarID;
using norva::gamewindow::TSidebarManager;
using norva::contracts::TSidebarWidgetControllerBase;
using norva::test::TDialogTestWindow;
using norva::test::TTestSidebarWidget;

// Layout changes reach the options 100 ms after the last of a burst.
constexpr int ManagerSettleMilliseconds = 100;

class SidebarManagerTest : public norva::test::TSidebarManagerFixture
{
};

TEST_F(SidebarManagerTest, TheManagerStartsWithColumnZeroAndIsTheControllerOfBothItems)
{
    EXPECT_EQ(ids(), std::vector<TSidebarID>{0});
    const auto pColumn = m_Manager.getSidebar(0);
    ASSERT_NE(pColumn, nullptr);
    EXPECT_EQ(pColumn->getSidebarItem()->parentItem(), &m_RightPlaceholder);
    EXPECT_EQ(pColumn->getSidebarItem()->property("controller").value<QObject*>(), pColumn.get());
    EXPECT_NE(pColumn->getUpperPane(), nullptr);
    EXPECT_NE(pColumn->getLowerPane(), nullptr);
    EXPECT_EQ(m_RightManagerItem.property("controller").value<QObject*>(), &m_Manager);
    EXPECT_EQ(m_LeftManagerItem.property("controller").value<QObject*>(), &m_Manager);
    EXPECT_FALSE(m_Manager.canCloseRightSidebar());
    EXPECT_FALSE(m_Manager.canCloseLeftSidebar());
}

TEST_F(SidebarManagerTest, IdsGrowPerSideAndClosingRemovesTheColumnClosestToTheMap)
{
    QSignalSpy Number(&m_Manager, &TSidebarManager::numberOfSidebarsChanged);
    m_Manager.openAdditionalSidebar(QStringLiteral("left"));
    m_Manager.openAdditionalSidebar(QStringLiteral("left"));
    m_Manager.openAdditionalSidebar(QStringLiteral("right"));
    // The side's name is compared case-sensitively: anything but "left" is the right side.
    m_Manager.openAdditionalSidebar(QStringLiteral("Left"));
    EXPECT_EQ(ids(), (std::vector<TSidebarID>{0, 1, 2, 100, 101}));
    ASSERT_EQ(Number.size(), 4);
    EXPECT_EQ(Number.last().at(0).value<std::size_t>(), 5u);
    EXPECT_EQ(m_Manager.getSidebar(101)->getSidebarItem()->parentItem(), &m_LeftPlaceholder);

    m_Manager.closeSidebarClosestToGamewindow(QStringLiteral("left"));
    EXPECT_EQ(ids(), (std::vector<TSidebarID>{0, 1, 2, 100}));
    m_Manager.closeSidebarClosestToGamewindow(QStringLiteral("right"));
    EXPECT_EQ(ids(), (std::vector<TSidebarID>{0, 1, 100}));
    EXPECT_TRUE(m_Manager.isValidSidebarId(100));
    EXPECT_FALSE(m_Manager.isValidSidebarId(101));
    EXPECT_FALSE(m_Manager.isValidSidebarId(2));
    EXPECT_FALSE(m_Manager.isValidSidebarId(255));
}

TEST_F(SidebarManagerTest, ClosingTheLastColumnOfASideChangesNothingAndEmitsNothing)
{
    QSignalSpy Number(&m_Manager, &TSidebarManager::numberOfSidebarsChanged);
    QSignalSpy Options(&m_Manager, &TSidebarManager::sidebarMangerOptionsChanged);
    m_Manager.closeSidebarClosestToGamewindow(QStringLiteral("right"));
    m_Manager.closeSidebarClosestToGamewindow(QStringLiteral("left"));
    m_Manager.setNumberOfSidebars(ESidebarSide::RIGHT_SIDE, 1);
    EXPECT_EQ(ids(), std::vector<TSidebarID>{0});
    EXPECT_EQ(Number.size(), 0);
    EXPECT_EQ(Options.size(), 0);

    m_Manager.setNumberOfSidebars(ESidebarSide::LEFT_SIDE, 2);
    EXPECT_EQ(ids(), (std::vector<TSidebarID>{0, 100, 101}));
    EXPECT_EQ(Number.size(), 1);
    EXPECT_EQ(Options.size(), 1);
    EXPECT_TRUE(m_Manager.canCloseLeftSidebar());
}

TEST_F(SidebarManagerTest, AFurtherColumnNeedsAnUnusedWidthOf176)
{
    QSignalSpy Options(&m_Manager, &TSidebarManager::sidebarMangerOptionsChanged);
    m_Manager.onUnusedWidthChanged(175);
    EXPECT_FALSE(m_Manager.canOpenSidebar());
    m_Manager.onUnusedWidthChanged(176);
    EXPECT_TRUE(m_Manager.canOpenSidebar());
    EXPECT_TRUE(m_Manager.property("canOpenSidebar").toBool());
    m_Manager.onUnusedWidthChanged(176);
    EXPECT_EQ(Options.size(), 2);
}

TEST_F(SidebarManagerTest, AnInvalidOrNoTargetPlacesTheWidgetInTheFirstColumnWithRoom)
{
    m_Manager.setNumberOfSidebars(ESidebarSide::RIGHT_SIDE, 3);
    setColumnHeights({{0, 40}, {1, 120}, {2, 500}});
    auto pFirst = makeWidget(QStringLiteral("first"));
    auto pSecond = makeWidget(QStringLiteral("second"));
    m_Manager.addWidget(255, *pFirst);
    m_Manager.addWidget(7, *pSecond);
    EXPECT_EQ(pFirst->getParentSidebarId(), 1);
    EXPECT_EQ(pSecond->getParentSidebarId(), 1);
    // A valid target takes the widget regardless of room; identifiers count up per column.
    auto pThird = makeWidget(QStringLiteral("third"));
    m_Manager.addWidget(0, *pThird);
    EXPECT_EQ(pThird->getParentSidebarId(), 0);
    EXPECT_EQ(pThird->getWidgetItem()->parentItem(), m_Manager.getSidebar(0)->getLowerPane());
    EXPECT_EQ(pFirst->getPositionInSidebar(), 1);
    EXPECT_EQ(pSecond->getPositionInSidebar(), 2);
    EXPECT_EQ(pThird->getPositionInSidebar(), 1);
}

TEST_F(SidebarManagerTest, WithoutRoomTheWidgetGoesToTheColumnClosestToTheMap)
{
    struct TCase
    {
        int LeftColumns;
        TSidebarID Expected;
    };
    for (const TCase& Case : {TCase{1, 100}, TCase{0, 1}})
    {
        m_Manager.setNumberOfSidebars(ESidebarSide::RIGHT_SIDE, 2);
        m_Manager.setNumberOfSidebars(ESidebarSide::LEFT_SIDE, static_cast<quint8>(Case.LeftColumns));
        setColumnHeights({{0, 40}, {1, 50}});
        if (Case.LeftColumns > 0)
        {
            setColumnHeights({{100, 30}});
        }
        auto pWidget = makeWidget(QStringLiteral("big"));
        ASSERT_EQ(pWidget->getMinimumHeight(), 57);
        m_Manager.addWidget(255, *pWidget);
        EXPECT_EQ(pWidget->getParentSidebarId(), Case.Expected) << Case.LeftColumns;
    }
}

// Room beside the map for further columns opens none of them: widgets that find no room squeeze
// into the column closest to the map, and the count the layout saves stays as it was.
TEST_F(SidebarManagerTest, WithoutRoomAWidgetOpensNoColumnEvenWhereOneFitsBesideTheMap)
{
    m_Manager.setNumberOfSidebars(ESidebarSide::RIGHT_SIDE, 2);
    setColumnHeights({{0, 40}, {1, 50}});
    m_Manager.onUnusedWidthChanged(2 * TSidebarManager::SidebarWidth + 48);
    QSignalSpy Number(&m_Manager, &TSidebarManager::numberOfSidebarsChanged);

    std::vector<std::unique_ptr<TTestSidebarWidget>> Widgets;
    for (int Index = 0; Index < 2; ++Index)
    {
        Widgets.push_back(makeWidget(QStringLiteral("widget %1").arg(Index)));
        m_Manager.addWidget(255, *Widgets.back());
        EXPECT_EQ(Widgets.back()->getParentSidebarId(), 1) << Index;
    }
    EXPECT_EQ(m_Manager.getNumberOfSidebars(ESidebarSide::RIGHT_SIDE), 2);
    EXPECT_TRUE(Number.isEmpty());
    EXPECT_TRUE(m_Manager.canOpenSidebar());
}

TEST_F(SidebarManagerTest, AMovedWidgetLeavesItsColumnAndComesLastInTheTarget)
{
    m_Manager.setNumberOfSidebars(ESidebarSide::LEFT_SIDE, 1);
    auto pMoving = makeWidget(QStringLiteral("moving"));
    auto pStaying = makeWidget(QStringLiteral("staying"));
    m_Manager.addWidget(0, *pMoving);
    m_Manager.addWidget(100, *pStaying);
    QSignalSpy Layout(&m_Manager, &TSidebarManager::widgetConfigurationChanged);

    pMoving->onRequestMoveToSidebar(100);
    EXPECT_EQ(pMoving->getParentSidebarId(), 100);
    EXPECT_EQ(pMoving->getWidgetItem()->parentItem(), m_Manager.getSidebar(100)->getLowerPane());
    EXPECT_GT(pMoving->getPositionInSidebar(), pStaying->getPositionInSidebar());

    // Onto its own column: to its end.
    pStaying->onRequestMoveToSidebar(100);
    EXPECT_EQ(pStaying->getParentSidebarId(), 100);
    EXPECT_GT(pStaying->getPositionInSidebar(), pMoving->getPositionInSidebar());

    // To a column that does not exist: nothing moves.
    pStaying->onRequestMoveToSidebar(5);
    EXPECT_EQ(pStaying->getParentSidebarId(), 100);

    // The three requests settle into one layout signal.
    m_pTimers->advance(ManagerSettleMilliseconds - 1);
    EXPECT_EQ(Layout.size(), 0);
    m_pTimers->advance(1);
    EXPECT_EQ(Layout.size(), 1);
    m_pTimers->advance(1000);
    EXPECT_EQ(Layout.size(), 1);
}

TEST_F(SidebarManagerTest, ClosingAColumnClosesItsWidgets)
{
    m_Manager.setNumberOfSidebars(ESidebarSide::RIGHT_SIDE, 2);
    auto pInside = makeWidget(QStringLiteral("inside"));
    auto pOutside = makeWidget(QStringLiteral("outside"));
    m_Manager.addWidget(1, *pInside);
    m_Manager.addWidget(0, *pOutside);
    QSignalSpy InsideClosed(pInside.get(), &TSidebarWidgetControllerBase::widgetClosed);
    QSignalSpy OutsideClosed(pOutside.get(), &TSidebarWidgetControllerBase::widgetClosed);
    m_Manager.closeSidebarClosestToGamewindow(QStringLiteral("right"));
    EXPECT_GE(InsideClosed.size(), 1);
    EXPECT_EQ(pInside->getWidgetItem()->parentItem(), nullptr);
    EXPECT_EQ(OutsideClosed.size(), 0);

    // A widget taken out of a column before it closes is not closed with it.
    m_Manager.openAdditionalSidebar(QStringLiteral("right"));
    auto pMoved = makeWidget(QStringLiteral("moved"));
    m_Manager.addWidget(1, *pMoved);
    pMoved->onRequestMoveToSidebar(0);
    QSignalSpy MovedClosed(pMoved.get(), &TSidebarWidgetControllerBase::widgetClosed);
    m_Manager.closeSidebarClosestToGamewindow(QStringLiteral("right"));
    EXPECT_EQ(MovedClosed.size(), 0);
    EXPECT_EQ(pMoved->getParentSidebarId(), 0);
}

TEST_F(SidebarManagerTest, WhileAWidgetIsDraggedEveryOtherColumnAcceptsIt)
{
    m_Manager.setNumberOfSidebars(ESidebarSide::RIGHT_SIDE, 2);
    m_Manager.setNumberOfSidebars(ESidebarSide::LEFT_SIDE, 1);
    auto pWidget = makeWidget(QStringLiteral("dragged"));
    m_Manager.addWidget(1, *pWidget);
    QSignalSpy ColumnOneChanged(m_Manager.getSidebar(1).get(),
                                &norva::gamewindow::TSidebarController::acceptsWidgetDropsChanged);

    pWidget->onSetDragActive(true);
    EXPECT_TRUE(m_Manager.getSidebar(0)->getAcceptsWidgetDrops());
    EXPECT_FALSE(m_Manager.getSidebar(1)->getAcceptsWidgetDrops());
    EXPECT_TRUE(m_Manager.getSidebar(100)->getAcceptsWidgetDrops());
    EXPECT_TRUE(m_Manager.getSidebar(100)->getSidebarItem()->property("acceptsWidgetDrops").toBool());

    pWidget->onSetDragActive(false);
    for (const TSidebarID Id : {0, 1, 100})
    {
        EXPECT_FALSE(m_Manager.getSidebar(Id)->getAcceptsWidgetDrops()) << int(Id);
    }
    EXPECT_EQ(ColumnOneChanged.size(), 0);
}

// A pointer drag of a framed widget's caption: the other columns light up while it runs, and the
// release decides where the widget lives.
TEST_F(SidebarManagerTest, DraggingTheCaptionOntoAnotherColumnMovesTheWidgetThere)
{
    norva::test::registerSidebarTestQmlTypes();
    m_RightPlaceholder.setX(400);
    m_Manager.setNumberOfSidebars(ESidebarSide::LEFT_SIDE, 1);
    TTestSidebarWidget Widget(QUrl(QStringLiteral("qrc:/test/FramedSidebarWidget.qml")), m_Window.contentItem(),
                              m_Window.engine(), QStringLiteral("dragged"));
    m_Manager.addWidget(0, Widget);
    TDialogTestWindow::settle();
    QQuickItem* pHandle = norva::test::findItem(Widget.getWidgetItem(), QStringLiteral("dragHandle"));
    ASSERT_NE(pHandle, nullptr);
    QSignalSpy Dragging(&Widget, &TSidebarWidgetControllerBase::widgetDragChanged);

    // Presses the caption, moves in steps to the target and releases there; Check runs just
    // before the release.
    auto dragCaptionTo = [&](QPoint Target, const std::function<void()>& Check)
    {
        const QPoint From = pHandle->mapToScene(QPointF(30, pHandle->height() / 2)).toPoint();
        QTest::mousePress(m_Window.window(), Qt::LeftButton, Qt::NoModifier, From);
        for (int Step = 1; Step <= 8; ++Step)
        {
            QTest::mouseMove(m_Window.window(), From + (Target - From) * Step / 8);
        }
        TDialogTestWindow::settle();
        Check();
        QTest::mouseRelease(m_Window.window(), Qt::LeftButton, Qt::NoModifier, Target);
        TDialogTestWindow::settle();
    };

    // Released on its own column: the widget stays, and the drag is over for every column.
    dragCaptionTo(QPoint(450, 300),
                  [&]
                  {
                      EXPECT_TRUE(m_Manager.getSidebar(100)->getAcceptsWidgetDrops());
                      EXPECT_FALSE(m_Manager.getSidebar(0)->getAcceptsWidgetDrops());
                  });
    EXPECT_EQ(Widget.getParentSidebarId(), 0);
    EXPECT_EQ(Widget.getWidgetItem()->parentItem(), m_Manager.getSidebar(0)->getLowerPane());
    EXPECT_FALSE(m_Manager.getSidebar(100)->getAcceptsWidgetDrops());
    ASSERT_GE(Dragging.size(), 2);
    EXPECT_TRUE(Dragging.first().at(1).toBool());
    EXPECT_FALSE(Dragging.last().at(1).toBool());

    // Released on the left column: it moves there.
    dragCaptionTo(QPoint(80, 300), [] {});
    EXPECT_EQ(Widget.getParentSidebarId(), 100);
    EXPECT_EQ(Widget.getWidgetItem()->parentItem(), m_Manager.getSidebar(100)->getLowerPane());
    for (const TSidebarID Id : {0, 100})
    {
        EXPECT_FALSE(m_Manager.getSidebar(Id)->getAcceptsWidgetDrops()) << int(Id);
    }
    QQuickItem* pProxy = norva::test::findItem(Widget.getWidgetItem(), QStringLiteral("dragProxy"));
    ASSERT_NE(pProxy, nullptr) << "the drag's ghost goes back into its widget";
    EXPECT_FALSE(pProxy->isVisible());
}

TEST_F(SidebarManagerTest, ABurstOfChangesGivesOneSignalAfterTheLast)
{
    QSignalSpy Widgets(&m_Manager, &TSidebarManager::widgetConfigurationChanged);
    QSignalSpy Panels(&m_Manager, &TSidebarManager::panelConfigurationChanged);
    constexpr int Settle = ManagerSettleMilliseconds;
    for (int Step = 0; Step < 5; ++Step)
    {
        m_Manager.enqueueWidgetConfigurationChangedToBeEmitted();
        m_Manager.enqueuePanelConfigurationChangedToBeEmitted();
        m_pTimers->advance(Settle / 2);
    }
    // Each change restarts the delay: nothing until a whole delay after the last.
    m_pTimers->advance(Settle / 2 - 1);
    EXPECT_EQ(Widgets.size(), 0);
    EXPECT_EQ(Panels.size(), 0);
    m_pTimers->advance(1);
    EXPECT_EQ(Widgets.size(), 1);
    EXPECT_EQ(Panels.size(), 1);
    m_pTimers->advance(10 * Settle);
    EXPECT_EQ(Widgets.size(), 1);
    EXPECT_EQ(Panels.size(), 1);
}

} // namespace
