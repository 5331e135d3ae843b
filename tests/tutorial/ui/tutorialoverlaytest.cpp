// The tutorial overlay on its real QML in a window: the blocked areas around the marked elements
// and where a click gets through, the overlay items and their hints, the pointer animation, and
// the mode switch with the event filters and the pointer's region.
#include "dialogtestwindow.h"

#include "config/clientoptions.h"
#include "contracts/window/imousecursor.h"
#include "gamewindow/gamewindowtestsupport.h"
#include "input/actions/gameactionchangeenabled.h"
#include "input/actions/gameactiontutorialhints.h"
#include "input/actions/gameactiontutorialmarkers.h"
#include "input/eventfiltermanager.h"
#include "qmlcomponents/tutorialmarkerquickitem.h"
#include "shared/imageproviders.h"
#include "tutorial/ui/tutorialoverlaycontroller.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{

using norva::contracts::IMouseCursor;
using norva::test::TDialogTestWindow;
using norva::tutorial::TTutorialOverlayController;

std::vector<QRectF> filterRects(const TTutorialOverlayController& Overlay)
{
    std::vector<QRectF> Rects;
    for (const auto& pFilter : Overlay.mouseFilters())
    {
        Rects.push_back(pFilter->getRect());
    }
    return Rects;
}

TEST(TutorialOverlayGeometry, CuttingAMarkerOutOfTheBlockedAreas)
{
    const QRectF Window(0, 0, 800, 600);
    const struct
    {
        const char* name;
        std::vector<QRectF> areas;
        QRectF cut;
        std::vector<QRectF> expected;
    } Cases[] = {
        {"in the middle: left, right, above, below",
         {Window},
         QRectF(100, 200, 50, 40),
         {QRectF(0, 0, 100, 600), QRectF(150, 0, 650, 600), QRectF(100, 0, 50, 200), QRectF(100, 240, 50, 360)}},
        {"at the top left corner: no empty pieces",
         {Window},
         QRectF(0, 0, 30, 20),
         {QRectF(30, 0, 770, 600), QRectF(0, 20, 30, 580)}},
        {"over the whole area", {Window}, QRectF(-5, -5, 900, 700), {}},
        {"elsewhere: areas stay", {QRectF(0, 0, 100, 600)}, QRectF(300, 10, 20, 20), {QRectF(0, 0, 100, 600)}},
        {"across an area's right edge: only as wide as the overlap above and below",
         {QRectF(0, 0, 100, 600), QRectF(150, 0, 650, 600)},
         QRectF(80, 100, 40, 10),
         {QRectF(0, 0, 80, 600), QRectF(0, 0, 0, 0), QRectF(80, 0, 20, 100), QRectF(80, 110, 20, 490),
          QRectF(150, 0, 650, 600)}},
    };
    for (const auto& Case : Cases)
    {
        std::vector<QRectF> Expected;
        for (const QRectF& Rect : Case.expected)
        {
            if (!Rect.isEmpty())
            {
                Expected.push_back(Rect);
            }
        }
        EXPECT_EQ(TTutorialOverlayController::cutOut(Case.areas, Case.cut), Expected) << Case.name;
    }
}

// A window whose content has a click counter underneath, two marker items and the overlay's own
// layer on top, as the game window has its "tutorialOverlay" item.
class TutorialOverlay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        IMouseCursor::setSharedInstance(cursor);
        // The pointer pictures of the animation, as the program provides them.
        ::shared::registerImageProviders(window.engine());
        QQmlComponent Component(window.engine());
        Component.setData(R"(import QtQuick 2.12
            Item {
                anchors.fill: parent
                property int clicks: 0
                MouseArea { anchors.fill: parent; onClicked: parent.clicks += 1 }
            })",
                          QUrl());
        base = qobject_cast<QQuickItem*>(Component.create());
        ASSERT_NE(base, nullptr) << Component.errorString().toStdString();
        base->setParentItem(window.contentItem());
        marker = new norva::qmlcomponents::TTutorialMarkerQuickItem(base);
        marker->setMarkerID(7);
        marker->setPosition(QPointF(312.7, 230.2));
        marker->setSize(QSizeF(40, 30));
        other = new norva::qmlcomponents::TTutorialMarkerQuickItem(base);
        other->setMarkerID(9);
        other->setPosition(QPointF(600, 100));
        other->setSize(QSizeF(20, 20));
        other->setVisible(false);
        layer = new QQuickItem(window.contentItem());
        layer->setSize(window.contentItem()->size());
        layer->setZ(10);
        overlay = std::make_unique<TTutorialOverlayController>(window.engine(), layer, window.contentItem(), filters);
    }

    void TearDown() override
    {
        overlay.reset();
        IMouseCursor::setSharedInstance(nullptr);
    }

    void setMode(bool Enabled)
    {
        overlay->handleGameAction(std::make_shared<norva::input::TGameActionChangeTutorialModeEnabled>(Enabled));
        TDialogTestWindow::settle();
    }

    int clicksAt(const QPointF& Point)
    {
        const int Before = base->property("clicks").toInt();
        QTest::mouseClick(window.window(), Qt::LeftButton, Qt::NoModifier, Point.toPoint());
        TDialogTestWindow::settle();
        return base->property("clicks").toInt() - Before;
    }

    TDialogTestWindow window;
    std::shared_ptr<norva::config::TClientOptions> options = std::make_shared<norva::config::TClientOptions>();
    std::shared_ptr<IMouseCursor> cursor = norva::test::makeMouseCursor(window.engine(), options);
    std::shared_ptr<norva::input::TEventFilterManager> filters =
        std::make_shared<norva::input::TEventFilterManager>(nullptr, nullptr, nullptr);
    QQuickItem* base = nullptr;
    QQuickItem* layer = nullptr;
    norva::qmlcomponents::TTutorialMarkerQuickItem* marker = nullptr;
    norva::qmlcomponents::TTutorialMarkerQuickItem* other = nullptr;
    std::unique_ptr<TTutorialOverlayController> overlay;
};

// Off, the overlay does nothing; on, everything but the marked element swallows clicks, the
// marked element keeps them, and leaving the mode gives the whole window back.
TEST_F(TutorialOverlay, OnlyTheMarkedElementTakesClicksWhileTheModeIsOn)
{
    const QRectF Window(QPointF(0, 0), window.contentItem()->size());
    const QPointF Inside(330, 245);
    const QPointF Outside(100, 100);
    overlay->updateOverlay();
    EXPECT_TRUE(overlay->mouseFilters().empty());
    EXPECT_EQ(clicksAt(Outside), 1);

    marker->setVisible(false);
    setMode(true);
    EXPECT_TRUE(overlay->isActive());
    EXPECT_TRUE(filters->isTutorialOverlayActive());
    EXPECT_EQ(filterRects(*overlay), std::vector<QRectF>{Window}) << "no marker on screen: one filter over all";
    EXPECT_TRUE(overlay->overlayItems().empty());
    EXPECT_EQ(clicksAt(Inside), 0);

    marker->setVisible(true);
    overlay->updateOverlay();
    TDialogTestWindow::settle();
    ASSERT_EQ(overlay->overlayItems().size(), 1u);
    const auto pItem = overlay->overlayItems().at(7);
    EXPECT_EQ(pItem->getRect(), QRectF(312, 230, 40, 30)) << "fractional positions are rounded down";
    EXPECT_EQ(filterRects(*overlay), TTutorialOverlayController::cutOut({Window}, QRectF(312, 230, 40, 30)));
    EXPECT_EQ(overlay->mouseFilters().size(), 4u);
    EXPECT_EQ(clicksAt(Inside), 1);
    EXPECT_EQ(clicksAt(Outside), 0);

    // The same marked element in the next frame keeps its items.
    const auto* pFirstFilter = overlay->mouseFilters().front().get();
    overlay->updateOverlay();
    EXPECT_EQ(overlay->overlayItems().at(7), pItem);
    EXPECT_EQ(overlay->mouseFilters().front().get(), pFirstFilter);

    // Over a filter the pointer shows the default-reject cursor.
    overlay->onMouseFilterAreaEntered();
    EXPECT_EQ(cursor->getTopRegion(), IMouseCursor::RegionTutorialOverlay);
    cursor->updateCursor();
    EXPECT_EQ(cursor->getChosenCursorType(), IMouseCursor::CursorDefaultReject);

    setMode(false);
    EXPECT_FALSE(overlay->isActive());
    EXPECT_FALSE(filters->isTutorialOverlayActive());
    EXPECT_TRUE(overlay->mouseFilters().empty());
    EXPECT_TRUE(overlay->overlayItems().empty());
    EXPECT_EQ(overlay->mouseTrail(), nullptr);
    EXPECT_NE(cursor->getTopRegion(), IMouseCursor::RegionTutorialOverlay);
    EXPECT_EQ(clicksAt(Outside), 1);
}

// Text hints reach their items, also one stored while its marker was off screen; the pointer
// animation runs between the centres of two marked elements; a removal clears hints and trail.
TEST_F(TutorialOverlay, HintsAndThePointerAnimationFollowTheMarkers)
{
    setMode(true);
    overlay->handleGameAction(std::make_shared<norva::input::TGameActionAddHintAtTutorialMarker>(
        7, QStringLiteral("Walk <b>here</b>"), QStringLiteral("bottomCenter"), true));
    overlay->handleGameAction(std::make_shared<norva::input::TGameActionAddHintAtTutorialMarker>(
        9, QStringLiteral("Drop it here"), QStringLiteral("leftTop"), false));
    overlay->handleGameAction(std::make_shared<norva::input::TGameActionAddMouseTrailHintAtTutorialMarker>(7, 9, 1));
    TDialogTestWindow::settle();
    ASSERT_EQ(overlay->overlayItems().size(), 1u) << "marker 9 is hidden";
    QQuickItem* pSeven = overlay->overlayItems().at(7)->item();
    EXPECT_EQ(pSeven->property("htmlText").toString(), QStringLiteral("Walk <b>here</b>"));
    EXPECT_TRUE(pSeven->property("showBorder").toBool());
    EXPECT_EQ(pSeven->property("textAnchor").toString(), QStringLiteral("bottomCenter"));
    EXPECT_EQ(pSeven->property("caption").toString(), qtTrId("tutorial_hint_caption"));
    ASSERT_NE(overlay->mouseTrail(), nullptr);
    QQuickItem* pTrail = overlay->mouseTrail()->item();
    EXPECT_EQ(pTrail->property("animationType").toString(), QStringLiteral("draganddrop"));
    EXPECT_EQ(pTrail->property("sourcePoint").toPointF(), QPointF(332, 245));
    // The pointer starts at the source, its hot spot 10 pixels right of and 9 below its corner.
    QQuickItem* pPointer = norva::test::findItem(pTrail, QStringLiteral("tutorialMousePointer"));
    ASSERT_NE(pPointer, nullptr);
    EXPECT_TRUE(pPointer->isVisible());
    EXPECT_EQ(pPointer->position(), QPointF(322, 236));

    other->setVisible(true);
    overlay->updateOverlay();
    TDialogTestWindow::settle();
    ASSERT_EQ(overlay->overlayItems().size(), 2u);
    QQuickItem* pNine = overlay->overlayItems().at(9)->item();
    EXPECT_EQ(pNine->property("htmlText").toString(), QStringLiteral("Drop it here"));
    EXPECT_FALSE(pNine->property("showBorder").toBool());
    EXPECT_EQ(pTrail->property("destinationPoint").toPointF(), QPointF(610, 110));
    EXPECT_EQ(overlay->mouseFilters().size(), 7u) << "two marked elements cut seven areas";

    overlay->handleGameAction(std::make_shared<norva::input::TGameActionAddMouseTrailHintAtTutorialMarker>(9, 7, 2));
    EXPECT_EQ(pTrail->property("animationType").toString(), QStringLiteral("multiuse"));
    EXPECT_EQ(pTrail->property("sourcePoint").toPointF(), QPointF(610, 110));

    overlay->handleGameAction(std::make_shared<norva::input::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_EQ(pSeven->property("htmlText").toString(), QString());
    EXPECT_FALSE(pSeven->property("showBorder").toBool());
    EXPECT_EQ(pTrail->property("animationType").toString(), QStringLiteral("none"));
    TDialogTestWindow::settle();
    EXPECT_FALSE(pPointer->isVisible()) << "no animation, no pointer";
    EXPECT_TRUE(window.qmlWarnings().isEmpty()) << window.qmlWarnings().join('\n').toStdString();
}

// The text box sits beside the marked element as its anchor says, 25 pixels away when the frame is
// shown and 15 when not, and is hidden without text.
TEST_F(TutorialOverlay, TheTextBoxIsPlacedByItsAnchor)
{
    norva::tutorial::TTutorialOverlayItemController Item(window.engine(), layer, overlay.get());
    Item.setRect(QRectF(200.9, 150.5, 40.7, 30.2));
    EXPECT_EQ(Item.getRect(), QRectF(200, 150, 40, 30)) << "each value is rounded down";
    QQuickItem* pBox = norva::test::findItem(Item.item(), QStringLiteral("tutorialTextBox"));
    ASSERT_NE(pBox, nullptr);

    Item.setHint({7, QString(), QStringLiteral("topLeft"), true});
    TDialogTestWindow::settle();
    EXPECT_FALSE(pBox->isVisible());

    const struct
    {
        const char* anchor;
        bool border;
        // The box's expected position from its width W and height H.
        std::function<QPointF(qreal, qreal)> position;
    } Cases[] = {
        {"topLeft", true, [](qreal, qreal H) { return QPointF(0, -H - 25); }},
        {"topCenter", true, [](qreal W, qreal H) { return QPointF((40 - W) / 2, -H - 25); }},
        {"topRight", false, [](qreal W, qreal H) { return QPointF(40 - W, -H - 15); }},
        {"bottomLeft", false, [](qreal, qreal) { return QPointF(0, 30 + 15); }},
        {"bottomCenter", true, [](qreal W, qreal) { return QPointF((40 - W) / 2, 30 + 25); }},
        {"leftTop", true, [](qreal W, qreal) { return QPointF(-W - 25, 0); }},
        {"leftCenter", false, [](qreal W, qreal H) { return QPointF(-W - 15, (30 - H) / 2); }},
        {"leftBottom", true, [](qreal W, qreal H) { return QPointF(-W - 25, 30 - H); }},
        {"rightTop", true, [](qreal, qreal) { return QPointF(40 + 25, 0); }},
        {"rightBottom", false, [](qreal, qreal H) { return QPointF(40 + 15, 30 - H); }},
    };
    for (const auto& Case : Cases)
    {
        Item.setHint({7, QStringLiteral("Open the <b>bag</b>"), QString::fromLatin1(Case.anchor), Case.border});
        TDialogTestWindow::settle();
        EXPECT_TRUE(pBox->isVisible()) << Case.anchor;
        ASSERT_GT(pBox->width(), 0) << Case.anchor;
        EXPECT_EQ(pBox->position(), Case.position(pBox->width(), pBox->height())) << Case.anchor;
        EXPECT_EQ(norva::test::findItem(Item.item(), QStringLiteral("tutorialMarkerFrame"))->isVisible(), Case.border)
            << Case.anchor;
    }
    EXPECT_TRUE(window.qmlWarnings().isEmpty()) << window.qmlWarnings().join('\n').toStdString();
}

} // namespace
