// Drags of objects in a real window: a small scene with a map, a container and a drop area for
// something else, each drop area acting as the game window's do (take the dragged move, set the
// destination, apply the drop rule). The drags are started by presses in the scene and driven by
// window mouse events and keys.
#include "dialogtestwindow.h"

#include "../../appearances/appearancestestsupport.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "config/clientoptions.h"
#include "gamewindow/draganddropcontroller.h"
#include "gamewindow/mousecursorcontroller.h"
#include "gamewindow/sessiondialogs/selectobjectamountdialogcontroller.h"
#include "gamewindow/sessiondialogs/sessiondialogsqmltypes.h"
#include "input/actions/gameactionmoveobject.h"
#include "input/actions/gameactionshowsplitstackdialog.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/liquidobjectapperancetypegameactioncontext.h"
#include "input/actions/locationcontainerwithslotgameactioncontext.h"
#include "input/actions/locationworldmapcoordinatecontext.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "input/actions/upgradeableobjectapperancetypegameactioncontext.h"
#include "qmlcomponents/appearancerendererqmltypes.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{

using norva::gamewindow::TDragAndDropController;
using norva::input::IGameAction;
using norva::input::IGameActionContext;
using norva::input::TGameActionMoveObject;
using norva::test::TDialogTestWindow;
namespace in = norva::input;

constexpr uint16_t CoinsType = 3031;
constexpr uint16_t VialType = 2874;
constexpr uint16_t AxeType = 3315;
constexpr uint16_t PlainType = 3000;
constexpr uint8_t ContainerId = 3;
// Fields and container slots are 32 pixels square; the map's top left field is this one.
const norva::worldmap::TWorldMapCoordinate MapOrigin(100, 100, 7);

// Map pane at (0, 0), 320 x 320; container at (400.5, 0.25), 160 x 160, five slots a row; an
// area for texts below it. Each drop area logs its drag events and calls the scene's recorder.
const char* const SceneQml = R"(
import QtQuick 2.12
Item {
    anchors.fill: parent
    DropArea {
        objectName: "mapArea"
        width: 320; height: 320
        keys: ["application/x-move-norva-object"]
        onEntered: recorder.note("map enter " + drag.x + "," + drag.y)
        onPositionChanged: recorder.note("map move " + drag.x + "," + drag.y)
        onExited: recorder.note("map leave")
        onDropped: { recorder.note("map drop " + drop.x + "," + drop.y); recorder.dropOnMap(drop.x, drop.y) }
        MouseArea {
            id: mapSource
            anchors.fill: parent
            onPressed: recorder.startDrag(mapSource, "map", mouse.x, mouse.y)
        }
    }
    DropArea {
        objectName: "containerArea"
        x: 400.5; y: 0.25; width: 160; height: 160
        keys: ["application/x-move-norva-object"]
        onEntered: recorder.note("container enter " + drag.x + "," + drag.y)
        onPositionChanged: recorder.note("container move " + drag.x + "," + drag.y)
        onExited: recorder.note("container leave")
        onDropped: {
            recorder.note("container drop " + drop.x + "," + drop.y)
            recorder.dropOnContainer(drop.x, drop.y)
        }
        MouseArea {
            id: containerSource
            anchors.fill: parent
            onPressed: recorder.startDrag(containerSource, "container", mouse.x, mouse.y)
        }
    }
    DropArea {
        objectName: "textArea"
        x: 400; y: 200; width: 160; height: 100
        keys: ["text/plain"]
        onEntered: recorder.note("text enter")
        onDropped: recorder.note("text drop")
    }
    Item {
        objectName: "dragIcon"
        visible: false
        width: 32; height: 32
        property int typeid: 0
        property int cumulativeCount: 1
        property int liquidType: 0
        property int hookDirection: 0
    }
}
)";

// The scene's drag sources and drop targets: a press starts a drag of the object it was told to
// hand out, a drop sets the destination of the dragged move and publishes what the drop rule
// makes of it, as the map window and the containers do.
class TSceneRecorder : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void note(const QString& Line) { log << Line; }

    Q_INVOKABLE void startDrag(QObject* pSource, const QString& Place, int X, int Y)
    {
        TDragAndDropController* pController = TDragAndDropController::fromQmlContext(qmlContext(pSource));
        if (pController == nullptr)
        {
            note("no controller");
            return;
        }
        std::shared_ptr<IGameActionContext> pFrom;
        if (Place == QLatin1String("map"))
        {
            pFrom = std::make_shared<in::TLocationWorldMapCoordinateWithStackPositionContext>(field(X, Y), 1);
        }
        else
        {
            pFrom = std::make_shared<in::TLocationContainerWithSlotGameActionContext>(ContainerId, slot(X, Y));
        }
        started = std::make_shared<TGameActionMoveObject>(pFrom, object, count);
        pController->startDragAndDrop(pSource, started);
    }

    Q_INVOKABLE void dropOnMap(int X, int Y)
    {
        drop(std::make_shared<in::TLocationWorldMapCoordinateContext>(field(X, Y)));
    }

    Q_INVOKABLE void dropOnContainer(int X, int Y)
    {
        drop(std::make_shared<in::TLocationContainerWithSlotGameActionContext>(ContainerId, slot(X, Y)));
    }

    static norva::worldmap::TWorldMapCoordinate field(int X, int Y)
    {
        return {MapOrigin.getX() + X / 32, MapOrigin.getY() + Y / 32, MapOrigin.getZ()};
    }
    static int slot(int X, int Y) { return Y / 32 * 5 + X / 32; }

    TDragAndDropController* controller = nullptr;
    std::shared_ptr<IGameActionContext> object = std::make_shared<in::TObjectApperanceTypeGameActionContext>(CoinsType);
    uint8_t count = 30;
    bool moveAll = true;
    std::shared_ptr<TGameActionMoveObject> started;
    std::vector<std::shared_ptr<IGameAction>> published;
    QStringList log;

private:
    void drop(const std::shared_ptr<IGameActionContext>& pDestination)
    {
        const auto pMove = controller->takeDragSource();
        if (!pMove)
        {
            return;
        }
        pMove->setDestination(pDestination);
        published.push_back(
            norva::contracts::prepareDroppedMoveAction(pMove, controller->getDropKeyboardModifiers(), moveAll));
    }
};

// Appearances with stackable coins, a vial, an axe with upgrade tiers and a plain object.
std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> makeFactory()
{
    norva::test::pb::Appearances Message;
    norva::test::addAppearance(Message.mutable_object(), CoinsType).mutable_flags()->set_cumulative(true);
    norva::test::addAppearance(Message.mutable_object(), VialType).mutable_flags()->set_liquidcontainer(true);
    norva::test::addAppearance(Message.mutable_object(), AxeType)
        .mutable_flags()
        ->mutable_upgradeclassification()
        ->set_upgrade_classification(2);
    norva::test::addAppearance(Message.mutable_object(), PlainType);
    norva::test::addAppearance(Message.mutable_effect(), 13);
    return std::make_shared<norva::appearances::TAppearanceInstanceFactory>(
        norva::test::makeAppearancesManager(Message));
}

class DragAndDropTest : public testing::Test
{
protected:
    DragAndDropTest()
    {
        norva::gamewindow::registerSessionDialogsQmlTypes();
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        m_Window.engine()->rootContext()->setContextProperty("recorder", &m_Recorder);
        QQmlComponent Component(m_Window.engine());
        Component.setData(SceneQml, QUrl(QStringLiteral("qrc:/test/DragScene.qml")));
        m_pScene = qobject_cast<QQuickItem*>(Component.beginCreate(m_Window.engine()->rootContext()));
        if (m_pScene == nullptr)
        {
            throw std::runtime_error(Component.errorString().toStdString());
        }
        // Away from the screen's top left corner, where tests of other processes on the shared
        // display move the real pointer: a real pointer move over this window would take part in
        // its drags.
        m_Window.window()->setPosition(1100, 450);
        m_pScene->setParent(m_Window.contentItem());
        m_pScene->setParentItem(m_Window.contentItem());
        Component.completeCreate();
        m_pIcon = norva::test::findItem(m_pScene, "dragIcon");
        makeController(makeFactory());
    }

    ~DragAndDropTest() override { delete m_pScene; }

    void makeController(std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pFactory)
    {
        delete m_pController;
        m_pController = new TDragAndDropController(m_pScene, m_pIcon, std::move(pFactory), m_pScene);
        m_Window.engine()->rootContext()->setContextProperty(TDragAndDropController::ContextPropertyName,
                                                             m_pController);
        m_Recorder.controller = m_pController;
    }

    QWindow* window() { return m_Window.window(); }

    // Presses the left button at From (which starts a drag there), moves along the way and
    // releases at the way's last point with the modifiers.
    void drag(QPoint From, const std::vector<QPoint>& Way, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, From);
        for (const QPoint& Point : Way)
        {
            QTest::mouseMove(window(), Point);
        }
        QTest::mouseRelease(window(), Qt::LeftButton, Modifiers, Way.empty() ? From : Way.back());
        TDialogTestWindow::settle();
    }

    // The log without the move events, which arrive once or more for each pointer move, one
    // line after the other.
    std::string enterLeaveAndDrops() const
    {
        QStringList Lines;
        for (const QString& Line : m_Recorder.log)
        {
            if (!Line.contains(QLatin1String(" move ")))
            {
                Lines << Line;
            }
        }
        return Lines.join(QLatin1String("; ")).toStdString();
    }

    TDialogTestWindow m_Window;
    TSceneRecorder m_Recorder;
    QQuickItem* m_pScene = nullptr;
    QQuickItem* m_pIcon = nullptr;
    TDragAndDropController* m_pController = nullptr;
};

// Points of the scene: map fields (1, 1) and (4, 2), container slot 7 (row 1, column 2), the
// text area and a place outside every area.
const QPoint MapField11(40, 40);
const QPoint MapField42(140, 70);
const QPoint ContainerSlot7(400 + 70, 40);
const QPoint TextArea(450, 250);
const QPoint Nowhere(380, 350);

TEST_F(DragAndDropTest, DropOutcomes)
{
    using Modifiers = Qt::KeyboardModifiers;
    struct TCase
    {
        const char* name;
        QPoint from;
        std::vector<QPoint> way;
        Modifiers modifiers;
        bool moveAll;
        uint8_t count;
        // -1 when nothing is published.
        int publishedType;
        int destinationKind;
        int expectedCount;
    };
    const int Move = in::GameActionType::MoveObject;
    const int Split = in::GameActionType::ShowSplitStackDialog;
    const int MapKind = IGameActionContext::LocationWorldMapCoordinate;
    const int ContainerKind = IGameActionContext::LocationContainerWithSlot;
    const std::vector<TCase> Cases = {
        {"map to map, whole stack", MapField11, {{60, 60}, MapField42}, {}, true, 30, Move, MapKind, 30},
        {"map to container", MapField11, {ContainerSlot7}, {}, true, 30, Move, ContainerKind, 30},
        {"container to map", ContainerSlot7, {MapField42}, {}, true, 30, Move, MapKind, 30},
        {"container to another slot", ContainerSlot7, {{400 + 10, 10}}, {}, true, 30, Move, ContainerKind, 30},
        {"shift moves one piece", MapField11, {MapField42}, Qt::ShiftModifier, true, 30, Move, MapKind, 1},
        {"ctrl with move-all asks", MapField11, {MapField42}, Qt::ControlModifier, true, 30, Split, MapKind, 30},
        {"no ctrl without move-all asks", ContainerSlot7, {MapField42}, {}, false, 30, Split, MapKind, 30},
        {"ctrl without move-all moves all",
         MapField11,
         {MapField42},
         Qt::ControlModifier,
         false,
         30,
         Move,
         MapKind,
         30},
        {"a single piece never asks", MapField11, {MapField42}, {}, false, 1, Move, MapKind, 1},
        {"back onto its own field", MapField11, {{50, 50}}, Qt::ShiftModifier, false, 30, Move, MapKind, 30},
        {"onto an area for something else", MapField11, {TextArea}, {}, true, 30, -1, 0, 0},
        {"outside every area", MapField11, {Nowhere}, {}, true, 30, -1, 0, 0},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        m_Recorder.published.clear();
        m_Recorder.count = Case.count;
        m_Recorder.moveAll = Case.moveAll;
        drag(Case.from, Case.way, Case.modifiers);
        EXPECT_FALSE(m_pController->isDragging());
        if (Case.publishedType < 0)
        {
            EXPECT_TRUE(m_Recorder.published.empty());
            continue;
        }
        ASSERT_EQ(m_Recorder.published.size(), 1u);
        const auto& pPublished = m_Recorder.published.front();
        ASSERT_EQ(pPublished->getType(), Case.publishedType);
        auto pMove = std::dynamic_pointer_cast<TGameActionMoveObject>(pPublished);
        if (Case.publishedType == Split)
        {
            pMove = std::static_pointer_cast<in::TGameActionShowSplitStackDialog>(pPublished)->getMoveAction();
        }
        ASSERT_EQ(pMove, m_Recorder.started);
        EXPECT_EQ(pMove->getCount(), Case.expectedCount);
        ASSERT_NE(pMove->getDestination(), nullptr);
        ASSERT_EQ(pMove->getDestination()->getContextType(), Case.destinationKind);
        const QPoint To = Case.way.back();
        if (Case.destinationKind == MapKind)
        {
            const auto& Field =
                std::static_pointer_cast<in::TLocationWorldMapCoordinateContext>(pMove->getDestination())
                    ->getCoordinate();
            EXPECT_EQ(Field, TSceneRecorder::field(To.x(), To.y()));
        }
        else
        {
            const auto pSlot =
                std::static_pointer_cast<in::TLocationContainerWithSlotGameActionContext>(pMove->getDestination());
            EXPECT_EQ(pSlot->getContainerID(), ContainerId);
            EXPECT_EQ(pSlot->getSlot(), TSceneRecorder::slot(To.x() - 400, To.y()));
        }
    }
    // The drag that ended outside took nothing: the move stays with the controller until a
    // target takes it, and a second take finds none.
    EXPECT_EQ(m_pController->takeDragSource(), m_Recorder.started);
    EXPECT_EQ(m_pController->takeDragSource(), nullptr);
    m_Recorder.dropOnMap(10, 10);
    EXPECT_TRUE(m_Recorder.published.empty());
}

TEST_F(DragAndDropTest, TheSplitDialogMovesTheChosenAmount)
{
    norva::gamewindow::TSelectObjectAmountDialogController Dialog(m_Window.engine(), m_Window.contentItem());
    std::vector<std::shared_ptr<IGameAction>> FromDialog;
    QObject::connect(&Dialog, &norva::gamewindow::TSelectObjectAmountDialogController::publishGameAction,
                     [&FromDialog](std::shared_ptr<IGameAction> pAction) { FromDialog.push_back(pAction); });
    m_Recorder.moveAll = false;
    drag(ContainerSlot7, {MapField42});
    ASSERT_EQ(m_Recorder.published.size(), 1u);
    Dialog.handleGameAction(m_Recorder.published.front());
    TDialogTestWindow::settle();
    ASSERT_NE(Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(Dialog.getMaxAmount(), 30u);
    Dialog.setCurrentAmount(12);
    Dialog.okButtonClicked();
    TDialogTestWindow::settle();

    ASSERT_EQ(FromDialog.size(), 1u);
    const auto pMove = std::dynamic_pointer_cast<TGameActionMoveObject>(FromDialog.front());
    ASSERT_NE(pMove, nullptr);
    EXPECT_EQ(pMove->getCount(), 12);
    EXPECT_EQ(pMove->getSource()->getContextType(), IGameActionContext::LocationContainerWithSlot);
    EXPECT_EQ(
        std::static_pointer_cast<in::TLocationWorldMapCoordinateContext>(pMove->getDestination())->getCoordinate(),
        TSceneRecorder::field(MapField42.x(), MapField42.y()));
}

TEST_F(DragAndDropTest, DragEventsReachTheAreasInOrderWithWholePixelsInTheirOwnCoordinates)
{
    // A release over an area never entered still enters it before the drop, with no leave: the
    // release comes without a move before it.
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, MapField11);
    QMouseEvent Release(QEvent::MouseButtonRelease, ContainerSlot7, ContainerSlot7,
                        window()->mapToGlobal(ContainerSlot7), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window(), &Release);
    TDialogTestWindow::settle();
    EXPECT_FALSE(m_pController->isDragging());
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, ContainerSlot7);
    EXPECT_EQ(enterLeaveAndDrops(), "container enter 69,39; container drop 69,39");

    // From one area to another: leave the first before entering the second. The container
    // lies at a fractional place; the positions are truncated to whole pixels.
    m_Recorder.log.clear();
    drag(MapField11, {{41, 41}, {45, 47}, {410, 20}, {411, 21}});
    EXPECT_EQ(enterLeaveAndDrops(), "map enter 41,41; map leave; container enter 9,19; container drop 10,20");
    EXPECT_TRUE(m_Recorder.log.contains("map move 45,47"));
    EXPECT_TRUE(m_Recorder.log.contains("container move 10,20"));

    // An area of another kind of drag is offered the drag but does not take it.
    m_Recorder.log.clear();
    drag(MapField11, {TextArea});
    EXPECT_EQ(m_Recorder.log.join(QLatin1String("; ")).toStdString(), "");
}

TEST_F(DragAndDropTest, CancelledDragsLeaveTheAreaAndDropNothing)
{
    struct TCase
    {
        const char* name;
        std::function<void()> cancel;
    };
    const std::vector<TCase> Cases = {
        {"escape", [this] { norva::test::sendKey(m_pScene, Qt::Key_Escape); }},
        {"another button", [this] { QTest::mousePress(window(), Qt::RightButton, Qt::NoModifier, MapField42); }},
        {"another application",
         []
         {
             QApplicationStateChangeEvent Event(Qt::ApplicationInactive);
             QCoreApplication::sendEvent(QCoreApplication::instance(), &Event);
         }},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        m_Recorder.log.clear();
        m_Recorder.published.clear();
        QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, MapField11);
        QTest::mouseMove(window(), MapField42);
        ASSERT_TRUE(m_pController->isDragging());
        Case.cancel();
        EXPECT_FALSE(m_pController->isDragging());
        QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, MapField42);
        QTest::mouseRelease(window(), Qt::RightButton, Qt::NoModifier, MapField42);
        TDialogTestWindow::settle();
        EXPECT_EQ(enterLeaveAndDrops(), "map enter 140,70; map leave");
        EXPECT_TRUE(m_Recorder.published.empty());
        EXPECT_FALSE(m_pIcon->isVisible());
    }
}

TEST_F(DragAndDropTest, TheIconShowsTheDraggedObjectAndTheCursorTheCrosshair)
{
    auto pOptions = std::make_shared<norva::config::TClientOptions>();
    auto pCursor = std::make_shared<norva::gamewindow::TMouseCursorController>(m_Window.engine(), pOptions);
    norva::gamewindow::TMouseCursorController::setSharedInstance(pCursor);
    // The process's cursor controller is this test's only while it runs.
    const std::shared_ptr<void> ForgetCursor(
        nullptr, [](void*) { norva::gamewindow::TMouseCursorController::setSharedInstance(nullptr); });

    struct TCase
    {
        const char* name;
        std::shared_ptr<IGameActionContext> object;
        int typeId;
        int count;
        int liquid;
        int tier;
    };
    const std::vector<TCase> Cases = {
        {"a stack shows one piece", std::make_shared<in::TObjectApperanceTypeGameActionContext>(CoinsType), CoinsType,
         1, 0, 0},
        {"a vial with its fluid", std::make_shared<in::TLiquidObjectApperanceTypeGameActionContext>(VialType, 5),
         VialType, 1, 5, 0},
        {"an axe with its tier", std::make_shared<in::TUpgradeableObjectApperanceTypeGameActionContext>(AxeType, 2),
         AxeType, 1, 0, 2},
        {"a plain object", std::make_shared<in::TObjectApperanceTypeGameActionContext>(PlainType), PlainType, 1, 0, 0},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        m_Recorder.object = Case.object;
        QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, MapField11);
        QTest::mouseMove(window(), MapField42);
        EXPECT_TRUE(m_pIcon->isVisible());
        EXPECT_EQ(m_pIcon->property("typeid").toInt(), Case.typeId);
        EXPECT_EQ(m_pIcon->property("cumulativeCount").toInt(), Case.count);
        EXPECT_EQ(m_pIcon->property("liquidType").toInt(), Case.liquid);
        const auto pInstance = m_pController->getIconAppearanceInstance();
        ASSERT_NE(pInstance, nullptr);
        const auto* pUpgradeable =
            dynamic_cast<const norva::appearances::TUpgradeableObjectAppearanceInstance*>(pInstance.get());
        EXPECT_EQ(pUpgradeable != nullptr ? pUpgradeable->getTier() : 0, Case.tier);
        pCursor->updateCursor();
        EXPECT_EQ(pCursor->getChosenCursorType(), norva::gamewindow::TMouseCursorController::CursorCrosshair);

        QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, MapField42);
        TDialogTestWindow::settle();
        EXPECT_FALSE(m_pIcon->isVisible());
        EXPECT_EQ(m_pIcon->property("typeid").toInt(), 0);
        EXPECT_EQ(m_pController->getIconAppearanceInstance(), nullptr);
        pCursor->updateCursor();
        EXPECT_NE(pCursor->getChosenCursorType(), norva::gamewindow::TMouseCursorController::CursorCrosshair);
    }

    // Without appearances the icon shows nothing, and the drag still works.
    makeController(nullptr);
    m_Recorder.published.clear();
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, MapField11);
    QTest::mouseMove(window(), MapField42);
    EXPECT_TRUE(m_pIcon->isVisible());
    EXPECT_EQ(m_pIcon->property("typeid").toInt(), 0);
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, MapField42);
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Recorder.published.size(), 1u);
}

TEST_F(DragAndDropTest, AnAreaOrSourceDestroyedDuringTheDragIsForgotten)
{
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, MapField11);
    QTest::mouseMove(window(), ContainerSlot7);
    delete norva::test::findItem(m_pScene, "containerArea");
    delete norva::test::findItem(m_pScene, "mapArea");
    QTest::mouseMove(window(), MapField42);
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, MapField42);
    TDialogTestWindow::settle();
    EXPECT_FALSE(m_pController->isDragging());
    EXPECT_TRUE(m_Recorder.published.empty());
    EXPECT_EQ(m_pController->takeDragSource(), m_Recorder.started);
}

TEST(DroppedMoveActionTest, FollowsTheDropRuleInItsOrder)
{
    using Modifiers = Qt::KeyboardModifiers;
    struct TCase
    {
        const char* name;
        uint8_t count;
        bool sameField;
        Modifiers modifiers;
        bool moveAll;
        bool asks;
        int expectedCount;
    };
    const Modifiers Shift = Qt::ShiftModifier;
    const Modifiers Ctrl = Qt::ControlModifier;
    const std::vector<TCase> Cases = {
        {"one piece with ctrl", 1, false, Ctrl, true, false, 1},
        {"same field with shift", 9, true, Shift, true, false, 9},
        {"same field with ctrl", 9, true, Ctrl, true, false, 9},
        {"shift before ctrl", 9, false, Shift | Ctrl, true, false, 1},
        {"ctrl, move-all on", 9, false, Ctrl, true, true, 9},
        {"no ctrl, move-all off", 9, false, {}, false, true, 9},
        {"alt alone, move-all off", 9, false, Qt::AltModifier, false, true, 9},
        {"no ctrl, move-all on", 9, false, {}, true, false, 9},
        {"ctrl, move-all off", 9, false, Ctrl, false, false, 9},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        const auto pMove = std::make_shared<TGameActionMoveObject>(
            std::make_shared<in::TLocationWorldMapCoordinateWithStackPositionContext>(MapOrigin, 2),
            std::make_shared<in::TObjectApperanceTypeGameActionContext>(CoinsType), Case.count);
        const norva::worldmap::TWorldMapCoordinate To =
            Case.sameField ? MapOrigin : norva::worldmap::TWorldMapCoordinate(101, 100, 7);
        pMove->setDestination(std::make_shared<in::TLocationWorldMapCoordinateContext>(To));
        const auto pResult = norva::contracts::prepareDroppedMoveAction(pMove, Case.modifiers, Case.moveAll);
        if (Case.asks)
        {
            const auto pSplit = std::dynamic_pointer_cast<in::TGameActionShowSplitStackDialog>(pResult);
            ASSERT_NE(pSplit, nullptr);
            EXPECT_EQ(pSplit->getMoveAction(), pMove);
        }
        else
        {
            EXPECT_EQ(pResult, pMove);
        }
        EXPECT_EQ(pMove->getCount(), Case.expectedCount);
    }
}

} // namespace

#include "draganddroptest.moc"
