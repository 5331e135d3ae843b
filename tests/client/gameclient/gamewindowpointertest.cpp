// The pointer over the built game window, on a display of its own: the window's cursor follows
// the pointer's place, which the X server of a shared display reports to every window under it.
#include "gamewindowbuildfixture.h"

#include <QCursor>

namespace norva::test
{
namespace
{

// The console's resize edge shows the vertical resize arrows while the pointer is over it: the
// cursor controller installs the application's cursor, which a shape of the QML item cannot change.
TEST_F(GameWindowBuild, TheConsolesResizeEdgeShowsTheResizeArrows)
{
    using norva::gamewindow::TMouseCursorController;
    makeClient();
    build();
    const auto pController = m_pClient->getGameWindowController();
    pController->showGameScreen();
    const auto pCursor = TMouseCursorController::getSharedInstance();
    ASSERT_NE(pCursor, nullptr);
    QQuickItem* pHandle = pController->findItem("consoleResizeHandle");
    ASSERT_NE(pHandle, nullptr);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pHandle->isVisible() && pHandle->width() > 0; }, 30000));
    // The edge's middle where the layout has it now: the console's rows may still be settling.
    const auto edge = [pHandle]
    { return pHandle->mapToScene(QPointF(pHandle->width() / 2, pHandle->height() / 2)).toPoint(); };
    QPoint OnTheEdge = edge();
    const QPoint Above = OnTheEdge - QPoint(0, 40);

    // The real pointer goes with the synthetic one: the window opened under the real pointer, whose
    // place the X server would otherwise report to it again.
    const auto pointAt = [this](const QPoint& Point)
    {
        QCursor::setPos(m_Window.mapToGlobal(Point));
        QTest::mouseMove(&m_Window, Point);
    };
    const auto Shows = [&pCursor](int CursorType)
    {
        pCursor->updateCursor();
        return pCursor->getChosenCursorType() == CursorType;
    };

    pointAt(Above);
    pointAt(OnTheEdge);
    EXPECT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            if (edge() != OnTheEdge)
            {
                OnTheEdge = edge();
                pointAt(OnTheEdge);
            }
            return Shows(TMouseCursorController::CursorResizeVertical);
        },
        30000))
        << "the edge shows cursor type " << pCursor->getChosenCursorType();
    pointAt(OnTheEdge - QPoint(0, 40));
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return Shows(TMouseCursorController::CursorDefault); }, 30000))
        << "away from the edge the cursor is type " << pCursor->getChosenCursorType();
}

} // namespace
} // namespace norva::test
