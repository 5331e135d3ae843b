// The map window's controller on a small pane of its own QML items and a real test game session:
// which action a click publishes through the real mouse bindings and the session's world-map
// action provider, the context menu's arrangement, the render options, the unused width and the
// lens-help box over the map.
#include "gamewindow/mapwindow/mapwindowcontroller.h"
#include "gamewindow/contextmenucontroller.h"
#include "gamewindow/mousecursorcontroller.h"

#include "../../input/gameactions/providerstestsupport.h"
#include "client/mousebindingtables.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactioncontextmenuseparator.h"
#include "input/actions/gameactioncreature.h"
#include "input/actions/gameactionplayermovementintent.h"
#include "input/actions/gameactionshowlenshelp.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/movementintenttargetcoordinate.h"
#include "input/mouseinputtogameactionmapper.h"
#include "qmlcomponents/lenshelp/lenshelpmanager.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "renderer/volume/rendervolumeprovider.h"
#include "support/display.h"
#include "support/englishtexts.h"
#include "support/tempinstallation.h"
#include "testgamesession.h"
#include "windowsystemrequestcounter.h"
#include "worldmap/model/worldmapfield.h"
#include "worldmap/model/worldmapstorage.h"
#include "worldmap/quickitem/worldmapqmltypes.h"
#include "worldmap/quickitem/worldmapquickitem.h"
#include "worldmap/render/worldmaprenderprovider.h"
#include "worldmap/worldmapviewport.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// The name of the enumeration a property is declared with; empty for other types.
std::string enumerationOf(const QObject& Object, const char* Property)
{
    const QMetaObject* pMeta = Object.metaObject();
    const QMetaProperty Meta = pMeta->property(pMeta->indexOfProperty(Property));
    return Meta.isEnumType() ? Meta.enumerator().name() : std::string();
}

using norva::gamewindow::TGameActionList;
using norva::gamewindow::TMapWindowController;
using norva::input::IGameAction;
using norva::worldmap::TWorldMapCoordinate;
namespace ActionType = norva::input::GameActionType;

constexpr int Separator = ActionType::ContextMenuSeparator;

// The map pane as the game window lays it out, reduced to the items the controller reads: the
// map sits 40 x 20 pixels into the pane, the pointer area covers the whole pane.
const char* const PaneQml = R"(
import QtQuick 2.12
import com.orlwick.qmlcomponents 1.0
Item {
    id: pane
    objectName: "mapWindowPane"
    property QtObject mapWindowController: null
    property bool lightEffectsShown: false
    property point lightMapPosition: Qt.point(0, 0)
    property real mapWindowScaleFactor: 1
    readonly property int unusedWidth: Math.max(0, pane.width - map.width)
    width: 600
    height: 400
    WorldMap {
        id: map
        objectName: "worldmap"
        x: 40
        y: 20
        width: 480
        height: 352
        Item { objectName: "worldmapCreatureHUDOverlay"; anchors.fill: parent }
        Item { objectName: "tutorialMarkerOverlay"; anchors.fill: parent }
    }
    Item {
        objectName: "mapWindow"
        anchors.fill: parent
        signal mapWindowClicked(int mouseX, int mouseY, int mouseButton, int keyboardModifiers)
        signal mapWindowStartDrag(int scaledMouseX, int scaledMouseY, QtObject source)
        signal mapWindowDragDropped(int mouseX, int mouseY)
        signal mapWindowTargetSelected(int mouseX, int mouseY)
    }
}
)";

std::vector<int> typesOf(const TGameActionList& Actions)
{
    std::vector<int> Types;
    for (const auto& pAction : Actions)
    {
        Types.push_back(pAction->getType());
    }
    return Types;
}

TWorldMapCoordinate walkTarget(const std::shared_ptr<IGameAction>& pAction)
{
    const auto pWalk = std::dynamic_pointer_cast<norva::input::TGameActionPlayerMovementIntent>(pAction);
    const auto* pTarget =
        pWalk ? dynamic_cast<const norva::input::TMovementIntentTargetCoordinate*>(pWalk->getIntent().get()) : nullptr;
    return pTarget ? pTarget->getCoordinate() : TWorldMapCoordinate(-1, -1, -1);
}

// The last pointer position a window's own input events gave.
class TPointerMoveWatcher : public QObject
{
public:
    explicit TPointerMoveWatcher(QWindow& Window)
        : m_Window(Window)
    {
        m_Window.installEventFilter(this);
    }
    ~TPointerMoveWatcher() override { m_Window.removeEventFilter(this); }
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pWatched == &m_Window && pEvent->type() == QEvent::MouseMove)
        {
            last = static_cast<QMouseEvent*>(pEvent)->windowPos().toPoint();
        }
        return false;
    }
    QPoint last{-1, -1};

private:
    QWindow& m_Window;
};

class MapWindowControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qRegisterMetaType<std::shared_ptr<IGameAction>>();
        norva::worldmap::registerWorldMapQmlTypes();
        // The creature HUD's texts show their tooltips with the library's items.
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        QQmlComponent Component(&engine);
        Component.setData(PaneQml, QUrl(QStringLiteral("qrc:/test/pane.qml")));
        pane.reset(qobject_cast<QQuickItem*>(Component.create()));
        ASSERT_NE(pane, nullptr) << Component.errorString().toStdString();

        mapper->registerMappingScheme(1, norva::input::classicMouseBindings());

        session = services.makeSession();
        session->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        const auto pCreatures = session->getCreatureStorage();
        pCreatures->setPlayerId(PlayerId);
        player = pCreatures->createCreature(PlayerId);
        player->setName(QStringLiteral("Own Hero"));
        player->setPosition(Player);

        const auto pStorage = session->getWorldMapStorage();
        pStorage->setStoredVolume(norva::worldmap::TWorldMapCuboid(TWorldMapCoordinate(80, 80, 0),
                                                                   norva::worldmap::TWorldMapExtent(40, 40, 16)));
        // Ground on every visible field.
        for (int Y = 94; Y <= 106; ++Y)
        {
            for (int X = 92; X <= 108; ++X)
            {
                put(TWorldMapCoordinate(X, Y, 7), ground());
            }
        }
        put(Player, player->getPlaceholderInstance());
        put(LeverField,
            objects.object([](norva::protobuf::appearances::AppearanceFlags& Flags) { Flags.set_usable(true); },
                           LeverId));
        monster = pCreatures->createCreature(MonsterId);
        monster->setCreatureType(norva::test::CreatureTypeMonster);
        monster->setName(QStringLiteral("a rat"));
        monster->setPosition(MonsterField);
        put(MonsterField,
            objects.object([](norva::protobuf::appearances::AppearanceFlags& Flags) { Flags.set_usable(true); },
                           LeverId));
        put(MonsterField, monster->getPlaceholderInstance());
        session->getWorldMapViewport()->setCenterField(Player);
        session->getRenderVolumeProvider()->update();
    }

    std::shared_ptr<norva::appearances::TAppearanceInstance> ground()
    {
        return objects.object(
            [](norva::protobuf::appearances::AppearanceFlags& Flags)
            {
                Flags.mutable_bank()->set_waypoints(100);
                Flags.set_unmove(true);
            },
            GroundId);
    }
    void put(const TWorldMapCoordinate& At, const std::shared_ptr<norva::appearances::TAppearanceInstance>& pInstance)
    {
        session->getWorldMapStorage()->getOrCreateField(At)->addAppearanceInstance(pInstance);
    }

    std::unique_ptr<TMapWindowController>
    makeController(norva::config::EQtRenderer Renderer = norva::config::EQtRenderer::OpenGL,
                   std::shared_ptr<norva::qmlcomponents::TLenshelpManager> pLenshelp = nullptr)
    {
        auto pController = std::make_unique<TMapWindowController>(&engine, pane.get(), services.pClientOptions, mapper,
                                                                  std::move(pLenshelp), Renderer);
        pController->setContextMenuPresenter(
            [this](const TGameActionList& Actions, int InputContext, auto)
            {
                menus.push_back(Actions);
                menuContexts.push_back(InputContext);
            });
        return pController;
    }

    // The centre of a field in the pointer area's pixels: the map shows 15 x 11 fields with the
    // player's field in column 7, row 5, and lies 40 x 20 pixels into the pane.
    static QPoint pointOf(const TWorldMapCoordinate& Field)
    {
        return QPoint(40 + (Field.getX() - Player.getX() + 7) * 32 + 16,
                      20 + (Field.getY() - Player.getY() + 5) * 32 + 16);
    }

    QQuickItem* mapWindow() const { return pane->findChild<QQuickItem*>(QStringLiteral("mapWindow")); }

    // The pane in a window on the screen, where the display's real pointer reaches it.
    void showPane(QQuickWindow& Window)
    {
        Window.resize(700, 500);
        pane->setParentItem(Window.contentItem());
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    }

    // Moves the display's real pointer to a point of the pointer area and waits until the window
    // has had the move: the map window follows the pointer through its window's input events.
    void movePointer(QQuickWindow& Window, const QPoint& Point)
    {
        const QPoint InWindow = mapWindow()->mapToScene(Point).toPoint();
        if (QCursor::pos() == Window.mapToGlobal(InWindow))
        {
            return;
        }
        TPointerMoveWatcher Watcher(Window);
        QCursor::setPos(Window.mapToGlobal(InWindow));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Watcher.last == InWindow; }, 5000)) << "the move reached the window";
    }

    // The process-wide cursor controller, which tells each frame whether the pointer is over the
    // map; the test clears it again. Its clock stands still: the action cursors are animated (the
    // walk cursor at 10 frames a second), and a step that took longer than a frame's time would
    // rightly send the next frame, which the counts of cursor changes would take for a change.
    std::shared_ptr<norva::gamewindow::TMouseCursorController> shareCursor()
    {
        auto pCursor = std::make_shared<norva::gamewindow::TMouseCursorController>(&engine, services.pClientOptions);
        pCursor->setTimeSource([] { return std::int64_t(0); });
        norva::gamewindow::TMouseCursorController::setSharedInstance(pCursor);
        return pCursor;
    }

    // The process-wide context menu over Window, which shows the controller's arranged entries as
    // in the game window; the test clears it again.
    std::shared_ptr<norva::gamewindow::TContextMenuController> shareMenu(QQuickWindow& Window,
                                                                         TMapWindowController& Controller)
    {
        using norva::gamewindow::TContextMenuController;
        auto pMenu = std::make_shared<TContextMenuController>(&engine, Window.contentItem(), nullptr);
        TContextMenuController::setSharedInstance(pMenu);
        Controller.setContextMenuPresenter(
            [](const TGameActionList& Actions, int InputContext,
               const std::shared_ptr<norva::input::TMouseInputToGameActionMapper>& pMapper)
            { TContextMenuController::getInstance()->showGameActions(Actions, InputContext, *pMapper); });
        return pMenu;
    }

    void click(const TWorldMapCoordinate& Field, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers)
    {
        const QPoint Point = pointOf(Field);
        ASSERT_TRUE(QMetaObject::invokeMethod(mapWindow(), "mapWindowClicked", Q_ARG(int, Point.x()),
                                              Q_ARG(int, Point.y()), Q_ARG(int, static_cast<int>(Button)),
                                              Q_ARG(int, static_cast<int>(Modifiers))));
    }

    static constexpr std::uint32_t PlayerId = 1;
    static constexpr std::uint32_t MonsterId = 0x40000010;
    static constexpr std::uint32_t GroundId = 200;
    static constexpr std::uint32_t LeverId = 201;
    static inline const TWorldMapCoordinate Player{100, 100, 7};
    static inline const TWorldMapCoordinate FreeField{104, 98, 7};
    static inline const TWorldMapCoordinate LeverField{97, 101, 7};
    static inline const TWorldMapCoordinate MonsterField{102, 102, 7};

    norva::test::TTempInstallation installation;
    norva::test::TGameSessionServices services{installation.baseDirectory()};
    norva::test::ProviderObjects objects;
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> pane;
    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> mapper =
        std::make_shared<norva::input::TMouseInputToGameActionMapper>();
    std::shared_ptr<norva::test::TTestGameSession> session;
    std::shared_ptr<norva::creatures::TCreature> player;
    std::shared_ptr<norva::creatures::TCreature> monster;
    std::vector<TGameActionList> menus;
    std::vector<int> menuContexts;
};

// Each button and modifier on each kind of field publishes the action its binding names first
// among those offered there, or nothing; the context-menu bindings open the menu instead.
TEST_F(MapWindowControllerTest, AClickPublishesTheFirstOfferedActionOfItsBinding)
{
    struct TCase
    {
        const char* name;
        TWorldMapCoordinate field;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        int published; // -1: nothing
        bool menu;
    };
    const std::vector<TCase> Cases = {
        {"left on a free field walks", FreeField, Qt::LeftButton, Qt::NoModifier, ActionType::PlayerMovementIntent,
         false},
        {"shift-left looks", FreeField, Qt::LeftButton, Qt::ShiftModifier, ActionType::Look, false},
        {"middle looks", LeverField, Qt::MiddleButton, Qt::NoModifier, ActionType::Look, false},
        {"right on a lever uses it", LeverField, Qt::RightButton, Qt::NoModifier, ActionType::Use, false},
        {"right on a monster attacks", MonsterField, Qt::RightButton, Qt::NoModifier, ActionType::Attack, false},
        {"alt-left on a monster attacks", MonsterField, Qt::LeftButton, Qt::AltModifier, ActionType::Attack, false},
        {"alt-left on a free field offers nothing to attack", FreeField, Qt::LeftButton, Qt::AltModifier, -1, false},
        {"shift-right with nothing to loot", FreeField, Qt::RightButton, Qt::ShiftModifier, -1, false},
        {"ctrl-left opens the menu", LeverField, Qt::LeftButton, Qt::ControlModifier, -1, true},
        {"ctrl-right opens the menu", MonsterField, Qt::RightButton, Qt::ControlModifier, -1, true},
    };
    const auto pController = makeController();
    pController->setGameSession(session);
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        menus.clear();
        QSignalSpy Published(pController.get(), &TMapWindowController::publishGameAction);
        click(Case.field, Case.button, Case.modifiers);
        if (Case.published < 0)
        {
            EXPECT_EQ(Published.count(), 0);
        }
        else
        {
            ASSERT_EQ(Published.count(), 1);
            EXPECT_EQ(Published.at(0).at(0).value<std::shared_ptr<IGameAction>>()->getType(), Case.published);
        }
        EXPECT_EQ(menus.size(), Case.menu ? 1u : 0u);
    }
}

// The walk goes to the clicked field, not to a neighbour: the point maps through the map's place
// in the pane and the viewport's view.
TEST_F(MapWindowControllerTest, ALeftClickWalksToTheClickedField)
{
    const auto pController = makeController();
    pController->setGameSession(session);
    for (const TWorldMapCoordinate& Field :
         {FreeField, TWorldMapCoordinate(93, 95, 7), TWorldMapCoordinate(107, 105, 7)})
    {
        QSignalSpy Published(pController.get(), &TMapWindowController::publishGameAction);
        click(Field, Qt::LeftButton, Qt::NoModifier);
        ASSERT_EQ(Published.count(), 1);
        EXPECT_EQ(walkTarget(Published.at(0).at(0).value<std::shared_ptr<IGameAction>>()), Field);
    }
}

// Without a session a click finds no actions and publishes nothing.
TEST_F(MapWindowControllerTest, WithoutASessionAClickDoesNothing)
{
    const auto pController = makeController();
    pController->setGameSession(session);
    pController->setGameSession(nullptr);
    QSignalSpy Published(pController.get(), &TMapWindowController::publishGameAction);
    click(FreeField, Qt::LeftButton, Qt::NoModifier);
    click(LeverField, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(Published.count(), 0);
    EXPECT_TRUE(menus.empty());
    EXPECT_TRUE(pController->getActionsAt(pointOf(FreeField).x(), pointOf(FreeField).y()).empty());
}

// A monster standing on a usable object: the object's entries first, then one separator, then
// the attack and follow entries, for the map window's input context; no separator at either end
// or twice in a row.
TEST_F(MapWindowControllerTest, TheContextMenuListsObjectEntriesThenCreatureEntries)
{
    const auto pController = makeController();
    pController->setGameSession(session);
    click(MonsterField, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menuContexts.front(), 0);
    const std::vector<int> Types = typesOf(menus.front());
    ASSERT_FALSE(Types.empty());
    EXPECT_EQ(Types.front(), ActionType::Look);
    EXPECT_NE(Types.back(), Separator);
    for (std::size_t Index = 1; Index < Types.size(); ++Index)
    {
        EXPECT_FALSE(Types[Index] == Separator && Types[Index - 1] == Separator) << "doubled at " << Index;
    }
    const auto position = [&](int Type) { return std::find(Types.begin(), Types.end(), Type) - Types.begin(); };
    const auto Use = position(ActionType::Use);
    const auto Attack = position(ActionType::Attack);
    ASSERT_LT(static_cast<std::size_t>(Attack), Types.size());
    ASSERT_LT(Use, Attack);
    EXPECT_NE(std::find(Types.begin() + Use, Types.begin() + Attack, Separator), Types.begin() + Attack)
        << "a separator between the object's and the creature's entries";
}

// The layout keeps each type once, in the layout's order, and separators only between groups that
// both have entries.
TEST(MapWindowContextMenuLayout, ArrangesByTheLayoutWithoutStraySeparators)
{
    const auto actions = [](std::vector<int> Types)
    {
        TGameActionList Actions;
        for (const int Type : Types)
        {
            Actions.push_back(std::make_shared<norva::input::TGameActionSimple>(Type));
        }
        return Actions;
    };
    struct TCase
    {
        const char* name;
        std::vector<int> offered;
        std::vector<int> arranged;
    };
    const std::vector<TCase> Cases = {
        {"nothing in the layout", {41, 196, 2}, {}},
        {"one group", {3, 9}, {9, 3}},
        {"first of a type only", {9, 9, 33}, {9, Separator, 33}},
        {"empty groups leave no trace", {38, 9}, {9, Separator, 38}},
        {"no leading separator", {169, 68}, {169, Separator, 68}},
        {"trailing groups empty", {9, 25}, {9, 25}},
        {"every group",
         {38, 147, 44, 33, 257, 142, 169, 9},
         {9, Separator, 169, Separator, 142, Separator, 257, Separator, 33, Separator, 44, Separator, 147, Separator,
          38}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        EXPECT_EQ(typesOf(norva::gamewindow::buildContextMenuGameActions(
                      actions(Case.offered), norva::gamewindow::getMapWindowContextMenuLayout())),
                  Case.arranged);
    }
}

// The four render options follow the client options; the light map never shows with the
// software renderer; the change signal comes once per change and not when nothing changed.
TEST_F(MapWindowControllerTest, RenderOptionsFollowTheClientOptions)
{
    using norva::config::EClientOption;
    const auto pOptions = services.pClientOptions;
    pOptions->setBoolOption(EClientOption::lightEffectsEnabled, true);
    pOptions->setBoolOption(EClientOption::gameWindowShowTextualEffects, true);
    pOptions->setBoolOption(EClientOption::gameWindowScaleOnlyByEvenMultiples, false);
    pOptions->setIntOption(EClientOption::antialiasingMode, 0);
    const auto pController = makeController();
    EXPECT_TRUE(pController->property("useLightMap").toBool());
    EXPECT_TRUE(pController->property("showNumericalEffects").toBool());
    EXPECT_FALSE(pController->property("mapWindowScaleOnlyByEvenMultiples").toBool());
    EXPECT_EQ(pController->property("antialiasingMode").toInt(), 0);

    // The options announce their changes together, and the controller announces its own once.
    QSignalSpy Changed(pController.get(), &TMapWindowController::renderOptionsChanged);
    pOptions->setBoolOption(EClientOption::lightEffectsEnabled, false);
    pOptions->setBoolOption(EClientOption::gameWindowShowTextualEffects, false);
    pOptions->setBoolOption(EClientOption::gameWindowScaleOnlyByEvenMultiples, true);
    pOptions->setIntOption(EClientOption::antialiasingMode, 2);
    ASSERT_TRUE(Changed.wait(20000));
    QCoreApplication::processEvents();
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_FALSE(pController->property("useLightMap").toBool());
    EXPECT_FALSE(pController->property("showNumericalEffects").toBool());
    EXPECT_TRUE(pController->property("mapWindowScaleOnlyByEvenMultiples").toBool());
    EXPECT_EQ(pController->property("antialiasingMode").toInt(), 2);
    EXPECT_EQ(enumerationOf(*pController, "antialiasingMode"), "EAntialiasingMode")
        << "QML reads the mode as the program's enumeration";
    // Reading unchanged options announces nothing.
    pController->onMapWindowControllerOptionsChanged();
    EXPECT_EQ(Changed.count(), 1);

    pOptions->setBoolOption(EClientOption::lightEffectsEnabled, true);
    const auto pSoftware = makeController(norva::config::EQtRenderer::Software);
    EXPECT_FALSE(pSoftware->property("useLightMap").toBool());
}

// The pane's unused width is reported as the pane's width beside the map, on request and as the
// pane changes.
TEST_F(MapWindowControllerTest, ReportsTheUnusedWidthBesideTheMap)
{
    const auto pController = makeController();
    QSignalSpy Width(pController.get(), &TMapWindowController::unusedWidthChanged);
    pController->onUnusedWidthChanged();
    ASSERT_EQ(Width.count(), 1);
    EXPECT_EQ(Width.at(0).at(0).toInt(), 120);
    pane->setWidth(900);
    ASSERT_EQ(Width.count(), 2);
    EXPECT_EQ(Width.at(1).at(0).toInt(), 420);
    EXPECT_EQ(pane->property("mapWindowController").value<QObject*>(), pController.get());
}

// Leaving the map window clears the highlighted object and field.
TEST_F(MapWindowControllerTest, LeavingTheMapClearsTheHighlights)
{
    const auto pController = makeController();
    pController->setGameSession(session);
    const auto pProvider = session->getWorldMapRenderProvider();
    pProvider->setHighlightBaseplateField(FreeField);
    pProvider->setHoveredAppearanceInstance(player->getPlaceholderInstance().get());
    pController->onMapWindowExited();
    EXPECT_EQ(pProvider->getHoveredAppearanceInstance(), nullptr);
    EXPECT_NE(pProvider->getHighlightBaseplateField(), FreeField);
}

// While the pointer rests over the map, every frame shows the cursor of what a left click would do
// there and highlights the field under it; once the pointer has left the map's items, the
// default cursor shows and no object is highlighted.
TEST_F(MapWindowControllerTest, TheFrameFollowsThePointerOverTheMap)
{
    norva::test::requireDisplay();
    using norva::gamewindow::TMouseCursorController;
    const auto pCursor = shareCursor();
    QQuickWindow Window;
    ASSERT_NO_FATAL_FAILURE(showPane(Window));

    const auto pController = makeController();
    pController->setGameSession(session);
    const auto pProvider = session->getWorldMapRenderProvider();
    const auto pointerTo = [&](const QPoint& Point) { movePointer(Window, Point); };

    // Outside the map window's region nothing is updated.
    pointerTo(pointOf(FreeField));
    pController->onFrame();
    EXPECT_NE(pProvider->getHighlightBaseplateField(), FreeField);

    pController->onMapWindowEntered();
    pController->onFrame();
    pCursor->updateCursor();
    EXPECT_EQ(pCursor->getChosenCursorType(), TMouseCursorController::CursorWalk);
    EXPECT_EQ(pProvider->getHighlightBaseplateField(), FreeField);
    EXPECT_EQ(pController->getFieldUnderPointer(), FreeField);

    // Beside the pane, still in the window: no actions, the default cursor and no highlighted object.
    pProvider->setHoveredAppearanceInstance(player->getPlaceholderInstance().get());
    pointerTo(QPoint(650, 450));
    pController->onFrame();
    pCursor->updateCursor();
    EXPECT_TRUE(pController->getActionsUnderPointer().empty());
    EXPECT_EQ(pCursor->getChosenCursorType(), TMouseCursorController::CursorDefault);
    EXPECT_EQ(pProvider->getHoveredAppearanceInstance(), nullptr);
    EXPECT_EQ(pController->getFieldUnderPointer(), TWorldMapCoordinate(0, 0, 0));

    pController->onMapWindowExited();
    TMouseCursorController::setSharedInstance(nullptr);
}

// While the client's context menu is shown, the highlighted object stays the one the menu opened
// on, wherever the pointer goes and whoever asks, even when the last frame step had highlighted
// another; once the menu closes, the highlight follows the pointer again.
TEST_F(MapWindowControllerTest, AShownContextMenuKeepsTheHoveredObject)
{
    norva::test::requireDisplay();
    using norva::gamewindow::TContextMenuController;
    using norva::gamewindow::TMouseCursorController;
    const auto pCursor = shareCursor();
    QQuickWindow Window;
    ASSERT_NO_FATAL_FAILURE(showPane(Window));
    const auto pController = makeController();
    const auto pMenu = shareMenu(Window, *pController);
    pController->setGameSession(session);
    pController->onMapWindowEntered();
    const auto pProvider = session->getWorldMapRenderProvider();
    const auto hoverOver = [&](const TWorldMapCoordinate& Field)
    {
        movePointer(Window, pointOf(Field));
        pController->onFrame();
        return pProvider->getHoveredAppearanceInstance();
    };
    // Without a menu each frame highlights what a left click at the pointer acts on: on a free
    // field, nothing.
    const auto* pObject = player->getPlaceholderInstance().get();
    pProvider->setHoveredAppearanceInstance(pObject);
    ASSERT_EQ(hoverOver(FreeField), nullptr);

    // What a frame over the monster's field highlights (under the fixture's classic binding a left
    // click there walks, so nothing).
    const auto* const pAtMonster = hoverOver(MonsterField);

    // The menu opens on the monster's field while another object is still highlighted from an
    // earlier step: it keeps what the field's own frame would, not the stale object.
    pProvider->setHoveredAppearanceInstance(pObject);
    click(MonsterField, Qt::RightButton, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pMenu->isShown(); }, 20000));
    EXPECT_EQ(hoverOver(FreeField), pAtMonster);
    EXPECT_NE(pProvider->getHoveredAppearanceInstance(), pObject);
    EXPECT_EQ(hoverOver(LeverField), pAtMonster);
    pProvider->setHoveredAppearanceInstance(pObject);
    EXPECT_EQ(pProvider->getHoveredAppearanceInstance(), pAtMonster);

    pMenu->onRequestClose();
    ASSERT_FALSE(pMenu->isShown());
    EXPECT_EQ(hoverOver(FreeField), nullptr);

    pController->onMapWindowExited();
    TContextMenuController::setSharedInstance(nullptr);
    TMouseCursorController::setSharedInstance(nullptr);
}

// The creature the pointer highlighted on the map stays highlighted when the pointer leaves the
// map for the context menu opened on it; the menu that closes with the pointer off the map ends
// the highlight at the next frame, as the leave would have.
TEST_F(MapWindowControllerTest, TheContextMenuKeepsTheCreatureHighlightUntilItCloses)
{
    norva::test::requireDisplay();
    using norva::gamewindow::TContextMenuController;
    using norva::gamewindow::TMouseCursorController;
    const auto pCursor = shareCursor();
    QQuickWindow Window;
    ASSERT_NO_FATAL_FAILURE(showPane(Window));
    const auto pController = makeController();
    const auto pMenu = shareMenu(Window, *pController);
    pController->setGameSession(session);
    std::vector<std::uint32_t> Highlighted;
    QObject::connect(pController.get(), &TMapWindowController::publishGameAction,
                     [&](std::shared_ptr<IGameAction> pAction)
                     {
                         if (const auto pCreature =
                                 std::dynamic_pointer_cast<norva::input::TGameActionCreature>(pAction);
                             pCreature && pAction->getType() == ActionType::HighlightCreature)
                         {
                             Highlighted.push_back(pCreature->getCreatureID());
                         }
                     });

    pController->onMapWindowEntered();
    movePointer(Window, pointOf(MonsterField));
    pController->onFrame();
    ASSERT_FALSE(Highlighted.empty());
    const std::uint32_t Monster = Highlighted.back();
    ASSERT_NE(Monster, 0u);
    click(MonsterField, Qt::RightButton, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pMenu->isShown(); }, 20000));
    Highlighted.clear();
    pController->onMapWindowExited();
    pController->onFrame();
    EXPECT_TRUE(Highlighted.empty()) << "the highlight ended while the menu shows";

    pMenu->onRequestClose();
    ASSERT_FALSE(pMenu->isShown());
    pController->onFrame();
    pController->onFrame();
    EXPECT_EQ(Highlighted, std::vector<std::uint32_t>{0u});

    TContextMenuController::setSharedInstance(nullptr);
    TMouseCursorController::setSharedInstance(nullptr);
}

// In lens-help mode a frame round the field under the pointer is published every frame while
// the pointer rests over something with a help text, and a single hide follows when it leaves.
TEST_F(MapWindowControllerTest, LensHelpFramesFollowThePointerAndOneHideFollows)
{
    norva::test::requireDisplay();
    using norva::gamewindow::TMouseCursorController;
    const auto pCursor = shareCursor();
    QQuickWindow Window;
    ASSERT_NO_FATAL_FAILURE(showPane(Window));
    const auto pLenshelp = std::make_shared<norva::qmlcomponents::TLenshelpManager>(&engine, pane.get());
    const auto pController = makeController(norva::config::EQtRenderer::OpenGL, pLenshelp);
    pController->setGameSession(session);
    std::vector<std::shared_ptr<IGameAction>> Published;
    QObject::connect(pController.get(), &TMapWindowController::publishGameAction,
                     [&](std::shared_ptr<IGameAction> pAction) { Published.push_back(std::move(pAction)); });
    const auto lensActions = [&](int Type)
    {
        std::vector<std::shared_ptr<IGameAction>> Found;
        for (const auto& pAction : Published)
        {
            if (pAction->getType() == Type)
            {
                Found.push_back(pAction);
            }
        }
        return Found;
    };
    const auto pointerTo = [&](const QPoint& Point) { movePointer(Window, Point); };

    pController->onMapWindowEntered();
    pointerTo(pointOf(MonsterField));
    pController->onFrame();
    EXPECT_TRUE(lensActions(193).empty()) << "no frame outside lens-help mode";

    pLenshelp->enableLenshelp();
    ASSERT_TRUE(norva::qmlcomponents::TLenshelpManager::isLenshelpEnabled());
    pController->onFrame();
    pController->onFrame();
    const auto Frames = lensActions(193);
    ASSERT_EQ(Frames.size(), 2u);
    // The frame lies two pixels round the field, in the scene's pixels.
    const QPointF FieldCorner = mapWindow()->mapToScene(pointOf(MonsterField) - QPoint(16, 16));
    const auto pFrame = std::dynamic_pointer_cast<norva::input::TGameActionShowLenshelp>(Frames.back());
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->getTriggerRectangle(), QRectF(FieldCorner - QPointF(2, 2), QSizeF(36, 36)));
    EXPECT_TRUE(lensActions(194).empty());

    pointerTo(QPoint(650, 450));
    pController->onFrame();
    pController->onFrame();
    EXPECT_EQ(lensActions(193).size(), 2u);
    EXPECT_EQ(lensActions(194).size(), 1u) << "one hide when the pointer leaves";

    pLenshelp->disableLenshelp();
    pController->onMapWindowExited();
    TMouseCursorController::setSharedInstance(nullptr);
}

// The lens-help box that the frames reach explains the player's own character as the player's
// own, and any other creature as a creature, in the program's English texts.
TEST_F(MapWindowControllerTest, LensHelpTellsTheOwnCharacterFromOtherCreatures)
{
    norva::test::requireDisplay();
    // Installed before the box's texts are first looked up, which translates them once.
    const norva::test::TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    using norva::gamewindow::TMouseCursorController;
    const auto pCursor = shareCursor();
    QQuickWindow Window;
    ASSERT_NO_FATAL_FAILURE(showPane(Window));
    const auto pLenshelp = std::make_shared<norva::qmlcomponents::TLenshelpManager>(&engine, pane.get());
    const auto pController = makeController(norva::config::EQtRenderer::OpenGL, pLenshelp);
    pController->setGameSession(session);
    // As the game window routes the map window's actions.
    QObject::connect(pController.get(), &TMapWindowController::publishGameAction, pLenshelp.get(),
                     &norva::qmlcomponents::TLenshelpManager::handleGameAction);
    const QObject& Box = pLenshelp->getController();

    pController->onMapWindowEntered();
    pLenshelp->enableLenshelp();
    struct TCase
    {
        const char* name;
        TWorldMapCoordinate field;
        const char* caption;
        const char* content;
    };
    const TCase Cases[] = {
        {"the own character", Player, "Your Character", "Your own character."},
        {"a monster", MonsterField, "Creature", "A creature of the world"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        movePointer(Window, pointOf(Case.field));
        pController->onFrame();
        EXPECT_TRUE(Box.property("lenshelpVisible").toBool());
        EXPECT_EQ(Box.property("caption").toString(), QLatin1String(Case.caption));
        const QString Content = Box.property("content").toString();
        EXPECT_TRUE(Content.startsWith(QLatin1String(Case.content))) << Content.toStdString();
    }

    pLenshelp->disableLenshelp();
    pController->onMapWindowExited();
    TMouseCursorController::setSharedInstance(nullptr);
}

// A frame step with the pointer, the keys and the view as in the step before asks the X server
// nothing: the pointer's place comes from the window's own input events, the keys from Qt's
// record of them, and the cursor is sent only when it changes. What the pointer rests on is
// still highlighted each step, and a move, a change of the view or of the world is followed at
// the next step.
TEST_F(MapWindowControllerTest, AStepWithNothingChangedAsksTheWindowSystemNothing)
{
    norva::test::requireDisplay();
    using norva::gamewindow::TMouseCursorController;
    using norva::test::windowSystemCursorChanges;
    using norva::test::windowSystemPointerQueries;
    const auto pCursor = shareCursor();
    QQuickWindow Window;
    ASSERT_NO_FATAL_FAILURE(showPane(Window));
    const int BeforeQuery = windowSystemPointerQueries();
    QCursor::pos();
    ASSERT_GT(windowSystemPointerQueries(), BeforeQuery) << "the counter sees the platform's pointer queries";

    const auto pController = makeController();
    pController->setGameSession(session);
    const auto pProvider = session->getWorldMapRenderProvider();
    pController->onMapWindowEntered();
    ASSERT_NO_FATAL_FAILURE(movePointer(Window, pointOf(FreeField)));
    const auto step = [&]
    {
        pProvider->update();
        pController->onFrame();
        pCursor->updateCursor();
    };
    step();
    ASSERT_EQ(pProvider->getHighlightBaseplateField(), FreeField);
    ASSERT_EQ(pCursor->getChosenCursorType(), TMouseCursorController::CursorWalk);

    const int Queries = windowSystemPointerQueries();
    const int CursorChanges = windowSystemCursorChanges();
    for (int Step = 0; Step < 5; ++Step)
    {
        pProvider->clearHighlightBaseplate();
        step();
        EXPECT_EQ(pProvider->getHighlightBaseplateField(), FreeField) << "step " << Step;
    }
    EXPECT_EQ(windowSystemPointerQueries(), Queries);
    EXPECT_EQ(windowSystemCursorChanges(), CursorChanges);

    // A move over the lever: its field is highlighted.
    ASSERT_NO_FATAL_FAILURE(movePointer(Window, pointOf(LeverField)));
    const int QueriesAfterMove = windowSystemPointerQueries();
    step();
    EXPECT_EQ(pProvider->getHighlightBaseplateField(), LeverField);

    // The view moves one field east under the resting pointer and back, then the lever's field
    // goes from the world.
    session->getWorldMapViewport()->setCenterField(TWorldMapCoordinate(Player.getX() + 1, Player.getY(), 7));
    session->getRenderVolumeProvider()->update();
    step();
    EXPECT_EQ(pProvider->getHighlightBaseplateField(),
              TWorldMapCoordinate(LeverField.getX() + 1, LeverField.getY(), 7));
    session->getWorldMapViewport()->setCenterField(Player);
    session->getRenderVolumeProvider()->update();
    step();
    EXPECT_EQ(pProvider->getHighlightBaseplateField(), LeverField);
    session->getWorldMapStorage()->setField(LeverField, nullptr);
    step();
    EXPECT_NE(pProvider->getHighlightBaseplateField(), LeverField) << "the field is gone";
    EXPECT_EQ(windowSystemPointerQueries(), QueriesAfterMove);

    // Beside the pane the default cursor shows, sent at most once.
    ASSERT_NO_FATAL_FAILURE(movePointer(Window, QPoint(650, 450)));
    const int ChangesBeside = windowSystemCursorChanges();
    step();
    step();
    step();
    EXPECT_EQ(pCursor->getChosenCursorType(), TMouseCursorController::CursorDefault);
    EXPECT_LE(windowSystemCursorChanges(), ChangesBeside + 1);

    pController->onMapWindowExited();
    TMouseCursorController::setSharedInstance(nullptr);
}

} // namespace
