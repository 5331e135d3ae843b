// The crosshair target selection with real events through the application in a shown window:
// the use-with exchange it serves (a target chosen, given up, or missed), which presses and
// releases it swallows, Escape, and which target-selection item a release picks.
#include "dialogtestwindow.h"
#include "testdialog.h"

#include "config/clientoptions.h"
#include "contracts/dialogs/dialogcontrollerbase.h"
#include "contracts/dialogs/dialogstackcontroller.h"
#include "gamewindow/mousecursorcontroller.h"
#include "gamewindow/targetselectioncontroller.h"
#include "gamewindow/targetselectioneventfilter.h"
#include "input/actions/gameactionstarttargetselection.h"
#include "input/actions/gameactiontargetselected.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/gameactionusewith.h"
#include "input/actions/locationcontainerwithslotgameactioncontext.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "input/eventfiltermanager.h"
#include "input/usewithgameactionhandler.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protocol/gameactioncontexthelper.h"
#include "qmlcomponents/targetselectionquickitem.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

namespace
{

namespace pb = norva::protobuf::protocol;
namespace GameActionType = norva::input::GameActionType;
using norva::gamewindow::TMouseCursorController;
using norva::gamewindow::TTargetSelectionController;
using norva::input::IGameAction;
using norva::qmlcomponents::TTargetSelectionQuickItem;
using norva::test::TDialogTestWindow;
using norva::test::TTestDialog;

// An ordinary item: it takes every button and counts what reaches it.
class TRecordingItem : public QQuickItem
{
public:
    explicit TRecordingItem(QQuickItem* pParent)
        : QQuickItem(pParent)
    {
        setAcceptedMouseButtons(Qt::AllButtons);
    }
    int presses = 0;
    int releases = 0;

protected:
    void mousePressEvent(QMouseEvent* pEvent) override
    {
        ++presses;
        pEvent->accept();
    }
    void mouseReleaseEvent(QMouseEvent* pEvent) override
    {
        ++releases;
        pEvent->accept();
    }
};

// The window holds an ordinary item on the left half and a target-selection item on the right
// half. A small router delivers every published action to the controller and the use-with
// handler, and the target item's owner turns a chosen point into a field of the map, 32 pixels
// a field, as a map window does.
class TargetSelectionTest : public ::testing::Test
{
protected:
    TargetSelectionTest()
    {
        cursor = std::make_shared<TMouseCursorController>(window.engine(),
                                                          std::make_shared<norva::config::TClientOptions>());
        TMouseCursorController::setSharedInstance(cursor);
        ordinary.setSize(QSizeF(400, 600));
        target.setPosition(QPointF(400, 0));
        target.setSize(QSizeF(400, 600));

        QObject::connect(&controller, &TTargetSelectionController::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction) { route(std::move(pAction)); });
        QObject::connect(&handler, &norva::input::TUseWithGameActionHandler::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction) { route(std::move(pAction)); });
        QObject::connect(&handler, &norva::input::TUseWithGameActionHandler::sendUseTwoObjects,
                         [this](const pb::GameclientMessageUseTwoObjects& Message) { uses.push_back(Message); });
        QObject::connect(&target, &TTargetSelectionQuickItem::targetSelected,
                         [this](int X, int Y)
                         {
                             chosenPoints.push_back(QPoint(X, Y));
                             route(std::make_shared<norva::input::TGameActionTargetSelected>(
                                 std::make_shared<norva::input::TLocationWorldMapCoordinateWithStackPositionContext>(
                                     norva::worldmap::TWorldMapCoordinate(100 + X / 32, 200 + Y / 32, 7), 1),
                                 std::make_shared<norva::input::TObjectApperanceTypeGameActionContext>(DoorType)));
                         });
    }
    ~TargetSelectionTest() override
    {
        TDialogTestWindow::settle();
        TMouseCursorController::setSharedInstance(nullptr);
    }

    // Delivers an action and, breadth first, whatever it causes.
    void route(std::shared_ptr<IGameAction> pAction)
    {
        queue.push_back(std::move(pAction));
        if (routing)
        {
            return;
        }
        routing = true;
        while (!queue.empty())
        {
            const auto pNext = queue.front();
            queue.pop_front();
            routed.push_back(pNext->getType());
            controller.handleGameAction(pNext);
            handler.handleGameAction(pNext);
        }
        routing = false;
    }

    // A rune in a container slot, used with what the player picks.
    void useRuneWithATarget()
    {
        route(std::make_shared<norva::input::TGameActionUseWith>(
            std::make_shared<norva::input::TLocationContainerWithSlotGameActionContext>(2, 0),
            std::make_shared<norva::input::TObjectApperanceTypeGameActionContext>(RuneType)));
    }

    int chosenCursor() const { return cursor->getChosenCursorType(); }

    static constexpr uint16_t RuneType = 3155;
    static constexpr uint16_t DoorType = 5107;

    TDialogTestWindow window;
    std::shared_ptr<TMouseCursorController> cursor;
    TRecordingItem ordinary{window.contentItem()};
    TTargetSelectionQuickItem target{window.contentItem()};
    TTargetSelectionController controller{window.contentItem()};
    norva::input::TUseWithGameActionHandler handler{std::make_shared<norva::protocol::TGameActionContextHelper>()};
    std::deque<std::shared_ptr<IGameAction>> queue;
    bool routing = false;
    std::vector<int32_t> routed;
    std::vector<pb::GameclientMessageUseTwoObjects> uses;
    std::vector<QPoint> chosenPoints;
};

TEST_F(TargetSelectionTest, TheUseWithExchangeEndsWithTheChosenTargetOrWithNone)
{
    struct TCase
    {
        const char* name;
        bool dialogOpen;
        std::function<void(QQuickWindow*)> player;
        std::vector<int32_t> routed;
        std::size_t uses;
    };
    const std::vector<TCase> Cases = {
        {"a left click on the target item selects the field under it",
         false,
         [](QQuickWindow* pWindow) { QTest::mouseClick(pWindow, Qt::LeftButton, Qt::NoModifier, QPoint(500, 70)); },
         {GameActionType::UseWith, GameActionType::StartTargetSelection, GameActionType::TargetSelected,
          GameActionType::UseWith, GameActionType::TargetSelectionFinished},
         1},
        {"Escape gives up",
         false,
         [](QQuickWindow* pWindow)
         {
             QKeyEvent Release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(pWindow, &Release);
         },
         {GameActionType::UseWith, GameActionType::StartTargetSelection, GameActionType::TargetSelectionFinished},
         0},
        {"a left click beside every target item chooses nothing",
         false,
         [](QQuickWindow* pWindow) { QTest::mouseClick(pWindow, Qt::LeftButton, Qt::NoModifier, QPoint(100, 70)); },
         {GameActionType::UseWith, GameActionType::StartTargetSelection, GameActionType::TargetSelectionFinished},
         0},
        {"a right click on the target item chooses nothing",
         false,
         [](QQuickWindow* pWindow) { QTest::mouseClick(pWindow, Qt::RightButton, Qt::NoModifier, QPoint(500, 70)); },
         {GameActionType::UseWith, GameActionType::StartTargetSelection, GameActionType::TargetSelectionFinished},
         0},
        {"an open dialog prevents the selection",
         true,
         [](QQuickWindow*) {},
         {GameActionType::UseWith, GameActionType::StartTargetSelection, GameActionType::TargetSelectionFinished},
         0},
    };
    auto pFilters = std::make_shared<norva::input::TEventFilterManager>(nullptr, nullptr, nullptr);
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        routed.clear();
        uses.clear();
        chosenPoints.clear();
        std::unique_ptr<TTestDialog> pDialog;
        if (Case.dialogOpen)
        {
            norva::contracts::TDialogStackController::setSharedInstance(
                std::make_shared<norva::contracts::TDialogStackController>(pFilters));
            pDialog = std::make_unique<TTestDialog>(window.engine(), window.contentItem(), nullptr);
            pDialog->createQml();
            pDialog->show();
        }

        useRuneWithATarget();
        EXPECT_EQ(controller.isSelecting(), !Case.dialogOpen);
        EXPECT_EQ(chosenCursor(),
                  Case.dialogOpen ? TMouseCursorController::CursorDefault : TMouseCursorController::CursorCrosshair);
        Case.player(window.window());
        TDialogTestWindow::settle();

        EXPECT_EQ(routed, Case.routed);
        ASSERT_EQ(uses.size(), Case.uses);
        EXPECT_FALSE(controller.isSelecting());
        EXPECT_EQ(chosenCursor(), TMouseCursorController::CursorDefault);
        EXPECT_EQ(ordinary.presses + ordinary.releases, 0);
        if (Case.uses == 1)
        {
            // The point in the item, whole pixels: (100, 70) is field (103, 202).
            EXPECT_EQ(chosenPoints, std::vector<QPoint>{QPoint(100, 70)});
            EXPECT_EQ(uses[0].target_position().worldmap_position().coordinate().x(), 103u);
            EXPECT_EQ(uses[0].target_position().worldmap_position().coordinate().y(), 202u);
        }
        if (pDialog)
        {
            pDialog->close();
            pDialog.reset();
            norva::contracts::TDialogStackController::setSharedInstance(nullptr);
        }
        // The filter is gone: ordinary items get their clicks again.
        QTest::mouseClick(window.window(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 70));
        EXPECT_EQ(ordinary.presses, 1);
        EXPECT_EQ(ordinary.releases, 1);
        ordinary.presses = ordinary.releases = 0;
    }
}

TEST_F(TargetSelectionTest, AReleaseOfAButtonHeldAtTheStartPassesOnAndEndsTheSelection)
{
    QTest::mousePress(window.window(), Qt::RightButton, Qt::NoModifier, QPoint(100, 70));
    ASSERT_EQ(ordinary.presses, 1);
    route(std::make_shared<norva::input::TGameActionStartTargetSelection>());
    ASSERT_TRUE(controller.isSelecting());
    EXPECT_EQ(controller.getEventFilter()->getHeldMouseButtons(), Qt::MouseButtons(Qt::RightButton));

    // The ordinary item saw the press, so it also sees the release.
    QTest::mouseRelease(window.window(), Qt::RightButton, Qt::NoModifier, QPoint(100, 70));
    TDialogTestWindow::settle();
    EXPECT_EQ(ordinary.releases, 1);
    EXPECT_FALSE(controller.isSelecting());
    EXPECT_EQ(routed,
              (std::vector<int32_t>{GameActionType::StartTargetSelection, GameActionType::TargetSelectionFinished}));
}

TEST_F(TargetSelectionTest, EscapeEndsTheSelectionOnlyWhenReleasedAndNotOnAutoRepeat)
{
    route(std::make_shared<norva::input::TGameActionStartTargetSelection>());
    QKeyEvent Press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_TRUE(controller.getEventFilter()->eventFilter(window.window(), &Press));
    QCoreApplication::sendEvent(window.window(), &Press);
    QKeyEvent Repeat(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(window.window(), &Repeat);
    TDialogTestWindow::settle();
    EXPECT_TRUE(controller.isSelecting());
    // Other keys pass.
    QKeyEvent Other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    EXPECT_FALSE(controller.getEventFilter()->eventFilter(window.window(), &Other));

    // A second start while selecting does not end the running selection.
    route(std::make_shared<norva::input::TGameActionStartTargetSelection>());
    TDialogTestWindow::settle();
    EXPECT_TRUE(controller.isSelecting());

    QKeyEvent Release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(window.window(), &Release);
    TDialogTestWindow::settle();
    EXPECT_FALSE(controller.isSelecting());
    EXPECT_EQ(routed, (std::vector<int32_t>{GameActionType::StartTargetSelection, GameActionType::StartTargetSelection,
                                            GameActionType::TargetSelectionFinished}));
}

// Overlapping target items: the higher z wins, among equal z the later sibling, and a child
// before its parent; hidden and disabled items are passed over.
TEST_F(TargetSelectionTest, TheTopmostTargetItemUnderTheReleaseIsChosen)
{
    struct TCase
    {
        const char* name;
        std::function<void(TTargetSelectionQuickItem& Lower, TTargetSelectionQuickItem& Upper,
                           TTargetSelectionQuickItem& Child)>
            arrange;
        int expected; // 0 the base item, 1 the lower, 2 the upper, 3 the child of the lower
    };
    const std::vector<TCase> Cases = {
        {"the later of equal siblings", [](auto&, auto&, auto&) {}, 2},
        {"a higher z beats a later sibling", [](auto& Lower, auto&, auto&) { Lower.setZ(1); }, 3},
        {"a hidden upper item is passed over", [](auto&, auto& Upper, auto&) { Upper.setVisible(false); }, 3},
        {"a disabled child leaves its parent",
         [](auto&, auto& Upper, auto& Child)
         {
             Upper.setVisible(false);
             Child.setEnabled(false);
         },
         1},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        TTargetSelectionQuickItem Lower(&target);
        TTargetSelectionQuickItem Child(&Lower);
        TTargetSelectionQuickItem Upper(&target);
        for (QQuickItem* pItem : std::initializer_list<QQuickItem*>{&Lower, &Child, &Upper})
        {
            pItem->setSize(QSizeF(200, 200));
        }
        Case.arrange(Lower, Upper, Child);
        int Chosen = -1;
        const std::vector<TTargetSelectionQuickItem*> Items = {&target, &Lower, &Upper, &Child};
        std::vector<QMetaObject::Connection> Connections;
        for (std::size_t Index = 0; Index < Items.size(); ++Index)
        {
            Connections.push_back(QObject::connect(Items[Index], &TTargetSelectionQuickItem::targetSelected,
                                                   [&Chosen, Index](int, int) { Chosen = static_cast<int>(Index); }));
        }
        // The base item's own owner stays quiet here.
        QObject::disconnect(&target, &TTargetSelectionQuickItem::targetSelected, nullptr, nullptr);
        Connections.push_back(
            QObject::connect(&target, &TTargetSelectionQuickItem::targetSelected, [&Chosen](int, int) { Chosen = 0; }));
        route(std::make_shared<norva::input::TGameActionStartTargetSelection>());
        QTest::mouseClick(window.window(), Qt::LeftButton, Qt::NoModifier, QPoint(450, 50));
        TDialogTestWindow::settle();
        EXPECT_EQ(Chosen, Case.expected);
        for (const auto& Connection : Connections)
        {
            QObject::disconnect(Connection);
        }
    }
}

} // namespace
