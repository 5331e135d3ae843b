// The sidebar minimap panel on its real QML in a shown window, over real tile and marker
// storages: clicks and hotkeys, scrolling by zoom level, the marker items on the overlay, and what
// the panel draws of explored and unexplored fields.
#include "contextmenufixture.h"
#include "dialogtestwindow.h"

#include "input/actions/gameactionopencyclopedia.h"
#include "input/actions/gameactionplayermovementintent.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactionteleporttocoordinate.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/movementintenttargetcoordinate.h"
#include "input/mouseinputtogameactionmapper.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptile.h"
#include "minimap/minimaptilestorage.h"
#include "minimap/minimapvisiblearea.h"
#include "minimap/ui/minimapmarkercontroller.h"
#include "minimap/ui/minimapmarkeroverlaycontroller.h"
#include "minimap/ui/minimapmarkerqmlrenderinfo.h"
#include "minimap/ui/minimapqmltypes.h"
#include "minimap/ui/minimapquickitem.h"
#include "minimap/ui/panel/minimapcontroller.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "shared/imageproviders.h"

#include <QMouseEvent>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using norva::input::IGameAction;
using norva::minimap::TMinimapController;
using norva::minimap::TMinimapMarker;
using norva::minimap::TMinimapMarkerStorage;
using norva::minimap::TMinimapTileStorage;
using norva::test::findItem;
using norva::test::TDialogTestWindow;
using norva::worldmap::TWorldMapCoordinate;
namespace Type = norva::input::GameActionType;

// The minimap's rows of a mouse scheme: walk on a left click, teleport with Shift and Ctrl, the
// context menu on a right click.
norva::input::TMouseBindings minimapBindings()
{
    constexpr int32_t AnyModifiers = norva::input::MOUSE_BINDING_ANY_MODIFIERS;
    return {
        {TMinimapController::InputContextMinimap, Qt::RightButton, AnyModifiers, {Type::ContextMenu}},
        {TMinimapController::InputContextMinimap,
         Qt::LeftButton,
         int32_t(Qt::ShiftModifier | Qt::ControlModifier),
         {Type::TeleportToCoordinate}},
        {TMinimapController::InputContextMinimap, Qt::LeftButton, AnyModifiers, {Type::PlayerMovementIntent}},
    };
}

std::shared_ptr<norva::input::TMouseInputToGameActionMapper> makeMinimapMapper()
{
    auto pMapper = std::make_shared<norva::input::TMouseInputToGameActionMapper>();
    pMapper->registerMappingScheme(1, minimapBindings());
    return pMapper;
}

class MinimapControllerTest : public ::testing::Test
{
protected:
    MinimapControllerTest()
    {
        norva::minimap::registerMinimapQmlTypes();
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        ::shared::registerImageProviders(m_Window.engine());
        QQmlComponent Component(m_Window.engine(), QUrl(QStringLiteral("qrc:/qml/MinimapPanel.qml")));
        auto* pPanel = qobject_cast<QQuickItem*>(Component.create());
        if (!pPanel)
            throw std::runtime_error(Component.errorString().toStdString());
        pPanel->setParentItem(m_Window.contentItem());
        pPanel->setPosition(QPointF(20, 20));
        m_Controller.setPanelItem(pPanel);
        m_Controller.setMinimapStorages(m_pTiles, m_pMarkers);
        TDialogTestWindow::settle();
    }

    ~MinimapControllerTest() override
    {
        m_Controller.destroyPanelItem();
        TDialogTestWindow::settle();
    }

    norva::minimap::TMinimapVisibleArea& area() { return *m_Controller.getVisibleArea(); }
    QQuickItem* minimap() { return m_Controller.getMinimapItem(); }

    // A window point inside the field as the minimap shows it, a quarter field from its top-left
    // corner (the field's rounded centre may already be the next field's pixel).
    QPoint windowPointOf(const TWorldMapCoordinate& Field)
    {
        const float Scale = area().getScale();
        const QPointF ItemPoint((Field.getX() - area().getOrigin().getX() + 0.25) * Scale,
                                (Field.getY() - area().getOrigin().getY() + 0.25) * Scale);
        return minimap()->mapToScene(ItemPoint).toPoint();
    }

    void setMarker(const TWorldMapCoordinate& Field, uint8_t Symbol, const QString& Text)
    {
        TMinimapMarker Marker;
        Marker.coordinate = Field;
        Marker.symbol = Symbol;
        Marker.text = Text;
        m_pMarkers->setMarker(Marker);
    }

    // The overlay's item of the marker at the field once its creation, which is asynchronous, has
    // finished; null when it has not within five seconds.
    QQuickItem* markerItem(const TWorldMapCoordinate& Field)
    {
        auto* pOverlay = m_Controller.getMarkerOverlay();
        const auto item = [&]() -> QQuickItem*
        {
            const auto pMarker = pOverlay ? pOverlay->getMarkerController(Field) : nullptr;
            return pMarker ? pMarker->getItem() : nullptr;
        };
        return QTest::qWaitFor([&] { return item() != nullptr; }, 5000) ? item() : nullptr;
    }

    void hotkey(int32_t ActionType)
    {
        m_Controller.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(ActionType));
    }

    TDialogTestWindow m_Window;
    const std::shared_ptr<TMinimapTileStorage> m_pTiles = std::make_shared<TMinimapTileStorage>();
    const std::shared_ptr<TMinimapMarkerStorage> m_pMarkers = std::make_shared<TMinimapMarkerStorage>();
    TMinimapController m_Controller{makeMinimapMapper()};
};

TEST_F(MinimapControllerTest, TheViewCoversTheMinimapItemAroundTheStartField)
{
    ASSERT_NE(minimap(), nullptr);
    ASSERT_GT(minimap()->width(), 0.0);
    EXPECT_EQ(area().getExtent().getX(), qRound(minimap()->width()));
    EXPECT_EQ(area().getExtent().getY(), qRound(minimap()->height()));
    EXPECT_EQ(area().getCenter(), TMinimapController::StartCenter);
    EXPECT_EQ(m_Controller.currentLayer(), 7);
}

TEST_F(MinimapControllerTest, ClicksOnTheMapPublishTheBoundActionForTheClickedField)
{
    QSignalSpy Published(&m_Controller, &TMinimapController::publishGameAction);
    const TWorldMapCoordinate Target(area().getOrigin().getX() + 10, area().getOrigin().getY() + 30, 7);

    QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, windowPointOf(Target));
    ASSERT_EQ(Published.size(), 1);
    const auto pWalk = std::dynamic_pointer_cast<norva::input::TGameActionPlayerMovementIntent>(
        Published.at(0).at(0).value<std::shared_ptr<IGameAction>>());
    ASSERT_NE(pWalk, nullptr);
    const auto pIntent = std::dynamic_pointer_cast<norva::input::TMovementIntentTargetCoordinate>(pWalk->getIntent());
    ASSERT_NE(pIntent, nullptr);
    EXPECT_EQ(pIntent->getCoordinate(), Target);

    QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier,
                      windowPointOf(Target));
    ASSERT_EQ(Published.size(), 2);
    const auto pTeleport = std::dynamic_pointer_cast<norva::input::TGameActionTeleportToCoordinate>(
        Published.at(1).at(0).value<std::shared_ptr<IGameAction>>());
    ASSERT_NE(pTeleport, nullptr);
    EXPECT_EQ(pTeleport->getCoordinate(), Target);

    // The context menu is no action of its own: nothing is published.
    QTest::mouseClick(m_Window.window(), Qt::RightButton, Qt::NoModifier, windowPointOf(Target));
    EXPECT_EQ(Published.size(), 2);
}

TEST_F(MinimapControllerTest, TheContextMenuOffersCreatingOnAFieldAndEditingOrDeletingOnAMarker)
{
    norva::test::TEnglishTexts Texts;
    norva::test::TContextMenuContractFixture Menu;
    const TWorldMapCoordinate Field(area().getOrigin().getX() + 10, area().getOrigin().getY() + 10, 7);
    m_Controller.onMinimapClick(10, 10, Qt::RightButton, Qt::NoModifier);
    EXPECT_EQ(Menu.entries().size(), 1U) << "only the create-marker entry";

    norva::minimap::TMinimapMarkerQmlRenderInfo Info;
    Info.setMarkerData(Field, 2, QStringLiteral("Camp"), QDateTime::fromMSecsSinceEpoch(0));
    m_Controller.onMinimapMarkerClick(&Info, Qt::RightButton, Qt::NoModifier);
    EXPECT_EQ(Menu.entries().size(), 2U) << "only the edit and delete entries";
}

TEST_F(MinimapControllerTest, WithoutAPlayerTheCyclopediaMapOpensWithoutPositionOrScale)
{
    QSignalSpy Published(&m_Controller, &TMinimapController::publishGameAction);
    m_Controller.onCyclopediaMapButtonClicked();
    ASSERT_EQ(Published.size(), 1);
    const auto pOpen = std::dynamic_pointer_cast<norva::input::TGameActionOpenCyclopedia>(
        Published.at(0).at(0).value<std::shared_ptr<IGameAction>>());
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->getTab(), 4);
    EXPECT_FALSE(pOpen->getMapCoordinate().has_value());
    EXPECT_TRUE(std::isnan(pOpen->getMapScale()));

    // Nor is the view recentred on a player that is not there.
    const TWorldMapCoordinate Centre = area().getCenter();
    QSignalSpy Layer(&m_Controller, &TMinimapController::currentLayerChanged);
    m_Controller.onCenterButtonClicked();
    hotkey(Type::MinimapCenter);
    EXPECT_EQ(Layer.size(), 0) << "no refresh at all";
    EXPECT_EQ(area().getCenter(), Centre);
    EXPECT_FALSE(minimap()->property("crosshairVisible").toBool());
}

TEST_F(MinimapControllerTest, ScrollingMovesByTwelvePixelsWorthOfFieldsAtEveryZoom)
{
    struct TCase
    {
        int32_t ZoomAction;
        int Presses;
        int Step;
    };
    const TCase Cases[] = {{Type::MinimapZoomOut, 1, 24},
                           {Type::MinimapZoomIn, 1, 12},
                           {Type::MinimapZoomIn, 1, 6},
                           {Type::MinimapZoomIn, 1, 3}};
    for (const TCase& Case : Cases)
    {
        for (int Press = 0; Press < Case.Presses; ++Press)
            hotkey(Case.ZoomAction);
        SCOPED_TRACE(area().getZoomLevel());
        EXPECT_EQ(m_Controller.getScrollStep(), Case.Step);
        const TWorldMapCoordinate Before = area().getOrigin();
        hotkey(Type::MinimapScrollEast);
        hotkey(Type::MinimapScrollSouth);
        hotkey(Type::MinimapScrollSouth);
        EXPECT_EQ(area().getOrigin(),
                  TWorldMapCoordinate(Before.getX() + Case.Step, Before.getY() + 2 * Case.Step, Before.getZ()));
        hotkey(Type::MinimapScrollWest);
        hotkey(Type::MinimapScrollNorth);
        EXPECT_EQ(area().getOrigin(), TWorldMapCoordinate(Before.getX(), Before.getY() + Case.Step, Before.getZ()));
        // The rose scrolls by the same steps.
        m_Controller.onMinimapRoseButtonClicked(-1, -1);
        EXPECT_EQ(area().getOrigin(), TWorldMapCoordinate(Before.getX() - Case.Step, Before.getY(), Before.getZ()));
    }

    // At four pixels per field a drag of one pixel moves nothing until four have added up.
    const TWorldMapCoordinate Before = area().getOrigin();
    m_Controller.onMinimapDragged(1, 0);
    EXPECT_EQ(area().getOrigin(), Before);
    m_Controller.onMinimapDragged(1, 0);
    EXPECT_EQ(area().getOrigin().getX(), Before.getX() + 1) << "half a field rounds up";
    m_Controller.onMinimapDragged(1, 0);
    m_Controller.onMinimapDragged(1, 0);
    EXPECT_EQ(area().getOrigin().getX(), Before.getX() + 1) << "four pixels make one field in all";
}

TEST_F(MinimapControllerTest, FloorButtonsAndHotkeysChangeTheShownFloorWithinItsBounds)
{
    QSignalSpy LayerChanged(&m_Controller, &TMinimapController::currentLayerChanged);
    QQuickItem* pUp = findItem(m_Controller.getPanelItem(), QStringLiteral("floorUpButton"));
    ASSERT_NE(pUp, nullptr);
    QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier,
                      pUp->mapToScene(QPointF(pUp->width() / 2, pUp->height() / 2)).toPoint());
    EXPECT_EQ(m_Controller.currentLayer(), 6);
    EXPECT_GE(LayerChanged.size(), 1);
    hotkey(Type::MinimapFloorDown);
    hotkey(Type::MinimapFloorDown);
    EXPECT_EQ(m_Controller.property("currentLayer").toInt(), 8);
    m_Controller.setProperty("currentLayer", 40);
    EXPECT_EQ(m_Controller.currentLayer(), 15);
    hotkey(Type::MinimapFloorDown);
    EXPECT_EQ(m_Controller.currentLayer(), 15);

    // Without a player the centre button and hotkey leave the view where it is.
    const TWorldMapCoordinate Before = area().getOrigin();
    hotkey(Type::MinimapCenter);
    m_Controller.onCenterButtonClicked();
    EXPECT_EQ(area().getOrigin(), Before);
}

TEST_F(MinimapControllerTest, MarkersNearTheViewGetItemsThatFollowTheStorage)
{
    const TWorldMapCoordinate Centre = area().getCenter();
    const TWorldMapCoordinate Near(Centre.getX() + 5, Centre.getY() - 3, 7);
    const TWorldMapCoordinate Far(Centre.getX() + 500, Centre.getY(), 7);
    setMarker(Near, 2, QStringLiteral("Bank"));
    setMarker(Far, 2, QStringLiteral("Far"));
    TDialogTestWindow::settle();
    auto* pOverlay = m_Controller.getMarkerOverlay();
    ASSERT_NE(pOverlay, nullptr);
    QQuickItem* pItem = markerItem(Near);
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pOverlay->getMarkerCount(), 1U);
    const QPoint Point = area().mapCoordinateToItemPoint(Near.getX(), Near.getY());
    EXPECT_EQ(pItem->position(), QPointF(Point.x() - 6, Point.y() - 6));
    QObject* pInfo = pItem->property("minimapMarkerInfo").value<QObject*>();
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(pInfo->property("tooltiptext").toString(), QStringLiteral("Bank"));
    EXPECT_EQ(pInfo->property("symbol").toString(), QStringLiteral("image://minimap-markers/2"));

    // A click on the marker offers the marker's actions: here the walk to its field.
    QSignalSpy Published(&m_Controller, &TMinimapController::publishGameAction);
    QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier,
                      pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
    ASSERT_EQ(Published.size(), 1);
    EXPECT_EQ(Published.at(0).at(0).value<std::shared_ptr<IGameAction>>()->getType(), Type::PlayerMovementIntent);

    // The same markers again: the same item, no property signals; a changed text only that one.
    QSignalSpy TextChanged(pInfo, SIGNAL(tooltiptextChanged()));
    QSignalSpy SymbolChanged(pInfo, SIGNAL(symbolChanged()));
    pOverlay->update();
    EXPECT_EQ(pOverlay->getMarkerController(Near)->getItem(), pItem);
    EXPECT_EQ(TextChanged.size(), 0);
    TMinimapMarker Renamed = *m_pMarkers->getMarker(Near);
    Renamed.text = QStringLiteral("Bank and depot");
    m_pMarkers->setMarker(Renamed);
    EXPECT_EQ(TextChanged.size(), 1);
    EXPECT_EQ(SymbolChanged.size(), 0);

    // Scrolling away takes the item off; removing the marker keeps it off.
    hotkey(Type::MinimapFloorUp);
    EXPECT_EQ(pOverlay->getMarkerCount(), 0U);
    hotkey(Type::MinimapFloorDown);
    EXPECT_EQ(pOverlay->getMarkerCount(), 1U);
    m_pMarkers->removeMarker(Near);
    EXPECT_EQ(pOverlay->getMarkerCount(), 0U);
}

TEST_F(MinimapControllerTest, RestingOnAMarkerShowsItsTextAsTooltip)
{
    const TWorldMapCoordinate Centre = area().getCenter();
    const TWorldMapCoordinate Field(Centre.getX() - 4, Centre.getY() + 2, 7);
    setMarker(Field, 5, QStringLiteral("Depot <b>north</b>"));
    TDialogTestWindow::settle();
    QQuickItem* pItem = markerItem(Field);
    ASSERT_NE(pItem, nullptr);
    QQuickItem* pTooltip = findItem(pItem, QStringLiteral("minimapMarkerTooltip"));
    ASSERT_NE(pTooltip, nullptr);
    // The tooltip's box lies in the window's top layer, not in the clipped overlay.
    const auto shownBox = [this]() -> QQuickItem*
    {
        for (QQuickItem* pChild : m_Window.contentItem()->childItems())
        {
            if (pChild->z() == 9999 && pChild->isVisible())
            {
                return pChild;
            }
        }
        return nullptr;
    };
    EXPECT_EQ(shownBox(), nullptr);

    // The pointer's move reaches the window at once, without a turn of the event loop in which the
    // shared test display's own pointer events could move it elsewhere. It comes to rest on the
    // marker's tooltip area, not on the click area under it nor on the map. The wait before the box
    // shows is the tooltip component's own; here the box is asked for at once.
    QSignalSpy Entered(pTooltip, SIGNAL(hoverEnter()));
    const QPoint OnTheMarker = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint();
    QMouseEvent Move(QEvent::MouseMove, OnTheMarker, m_Window.window()->mapToGlobal(OnTheMarker), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    Move.setTimestamp(1);
    QCoreApplication::sendEvent(m_Window.window(), &Move);
    ASSERT_EQ(Entered.size(), 1);
    QMetaObject::invokeMethod(pTooltip, "showTooltip");
    ASSERT_TRUE(pTooltip->property("tooltipVisible").toBool());
    QQuickItem* pBox = shownBox();
    ASSERT_NE(pBox, nullptr);
    // The player's own text, shown as written: no markup.
    EXPECT_EQ(pBox->property("text").toString(), QStringLiteral("Depot <b>north</b>"));
    EXPECT_FALSE(pBox->property("useRichText").toBool());

    // A text edited while the tooltip shows changes in the open box.
    setMarker(Field, 5, QStringLiteral("Depot"));
    EXPECT_EQ(pBox->property("text").toString(), QStringLiteral("Depot"));

    // A click goes on to the marker under the tooltip and closes the tooltip.
    QSignalSpy Published(&m_Controller, &TMinimapController::publishGameAction);
    QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier,
                      pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
    EXPECT_EQ(Published.size(), 1);
    EXPECT_FALSE(pTooltip->property("tooltipVisible").toBool());
}

TEST_F(MinimapControllerTest, ThePanelDrawsExploredFieldsInTheirColoursAndLeavesTheRestDark)
{
    hotkey(Type::MinimapZoomIn);
    hotkey(Type::MinimapZoomIn); // four pixels per field
    const TWorldMapCoordinate Centre = area().getCenter();
    const TWorldMapCoordinate Red(Centre.getX() - 2, Centre.getY(), 7);
    const TWorldMapCoordinate Blue(Centre.getX() + 3, Centre.getY() + 1, 7);
    const TWorldMapCoordinate Unexplored(Centre.getX() + 6, Centre.getY() - 6, 7);
    m_pTiles->setFieldData(Red, QColor(255, 0, 0), 100, false, false);
    m_pTiles->setFieldData(Blue, QColor(0, 0, 255), 100, false, false);
    m_pTiles->setFieldData(TWorldMapCoordinate(Unexplored.getX(), Unexplored.getY(), 6), QColor(0, 255, 0), 100, false,
                           false);
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            const QImage Shot = m_Window.window()->grabWindow();
            return QColor(Shot.pixel(windowPointOf(Red))) == QColor(255, 0, 0);
        },
        20000));
    const QImage Shot = m_Window.window()->grabWindow();
    EXPECT_EQ(QColor(Shot.pixel(windowPointOf(Blue))), QColor(0, 0, 255));

    // Repainting the same tiles at the same zoom reuses their nodes.
    auto* pMinimap = m_Controller.getMinimapItem();
    const std::size_t Created = pMinimap->getCreatedNodeCount();
    ASSERT_GE(Created, 1U);
    pMinimap->update();
    m_Window.window()->grabWindow();
    pMinimap->update();
    m_Window.window()->grabWindow();
    EXPECT_EQ(pMinimap->getCreatedNodeCount(), Created);
    EXPECT_EQ(QColor(Shot.pixel(windowPointOf(Unexplored))), QColor(0, 0, 0)) << "another floor's field is not shown";

    // One floor up the same place is dark but for the green field of that floor.
    m_Controller.onMoveUpButtonClicked();
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            const QImage Upper = m_Window.window()->grabWindow();
            return QColor(Upper.pixel(windowPointOf(Unexplored))) == QColor(0, 255, 0);
        },
        20000));
    EXPECT_EQ(QColor(m_Window.window()->grabWindow().pixel(windowPointOf(Red))), QColor(0, 0, 0));
}

} // namespace
