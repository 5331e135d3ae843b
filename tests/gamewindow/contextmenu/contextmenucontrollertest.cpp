// The context menu in a real window with its real QML: the entries and modifier hints it writes
// for the actions of generated objects, creatures and text fields, what picking an entry does,
// where the menu opens, and when it closes or stays shut.
#include "contextmenutestsupport.h"
#include "testdialog.h"

#include "../../input/gameactions/providerstestsupport.h"
#include "contracts/dialogs/dialogcontrollerbase.h"
#include "input/actions/gameactionchangeenabled.h"
#include "input/actions/gameactioncontextmenuseparator.h"
#include "input/actions/gameactioncopytexttoclipboard.h"
#include "input/actions/gameactionlook.h"
#include "input/actions/gameactionquickloot.h"
#include "input/actions/gameactionselection.h"
#include "input/actions/gameactionsetsharedexperience.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactionuse.h"
#include "input/actions/gameactionvipgroup.h"
#include "input/actions/locationinventorygameactioncontext.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "input/discardallkeyboardinputandsignalescapepressedeventfilter.h"
#include "input/mouseinputtogameactionmapper.h"
#include "qmlcomponents/qmlcomponentloader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QStyleHints>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

namespace
{

using norva::gamewindow::TContextMenuController;
using norva::contracts::TContextMenuEntryItem;
using norva::input::IGameAction;
using norva::test::TActions;
using norva::test::TContextMenuFixture;
using norva::test::TDialogTestWindow;
using norva::test::TTestDialog;
using Rows = std::vector<std::string>;

// A menu layout in the manner of the map window's: object entries, a separator, the creature's.
const std::vector<int32_t> MenuLayout = {9,   10,  11,  244, 3,   4,   27,  20,  21,  22,  23, 12, 25, 1,   169,
                                         1,   142, 1,   257, 258, 1,   68,  33,  34,  35,  36, 1,  44, 59,  121,
                                         159, 160, 161, 108, 109, 110, 111, 107, 100, 223, 62, 63, 80, 113, 112,
                                         16,  14,  13,  15,  17,  1,   147, 148, 149, 151, 1,  38};

// Left clicks with Shift look, with Ctrl open the menu, with Alt attack or stop attacking.
norva::input::TMouseInputToGameActionMapper makeContextMenuMapper()
{
    norva::input::TMouseInputToGameActionMapper Mapper;
    Mapper.registerMappingScheme(1, {{0, Qt::LeftButton, Qt::ShiftModifier, {9, 10, 156}},
                                     {0, Qt::LeftButton, Qt::ControlModifier, {2, 156}},
                                     {0, Qt::LeftButton, Qt::AltModifier, {33, 34, 156}}});
    return Mapper;
}

std::shared_ptr<norva::input::IGameActionContext> mapField()
{
    return std::make_shared<norva::input::TLocationWorldMapCoordinateWithStackPositionContext>(
        norva::worldmap::TWorldMapCoordinate(100, 200, 7), 1);
}

class ContextMenuTest : public ::testing::Test
{
protected:
    norva::test::TEnglishTexts texts;
    TContextMenuFixture fixture;
};

// What the providers offer for each generated thing, arranged by the layout, and the rows the
// menu makes of it: each entry's English text and its modifier hint.
TEST_F(ContextMenuTest, WritesTheEntriesAndModifierHintsOfObjectsAndCreatures)
{
    constexpr std::uint32_t OtherId = 77;
    struct TCase
    {
        const char* name;
        std::function<TActions(norva::test::ProviderSession&, norva::test::ProviderObjects&)> offered;
        Rows expected;
    };
    const auto creatureActions = [](norva::test::ProviderSession& Session, std::uint32_t Id)
    {
        TActions Actions;
        Session.objectProvider->getGameActionsForCreature(Actions, Id);
        return Actions;
    };
    const std::vector<TCase> Cases = {
        {"a usable item on a map field",
         [](norva::test::ProviderSession& Session, norva::test::ProviderObjects& Objects)
         {
             TActions Actions;
             Session.objectProvider->getGameActionsForObject(Actions,
                                                             Objects.object(
                                                                 [](norva::protobuf::appearances::AppearanceFlags& F)
                                                                 {
                                                                     F.set_take(true);
                                                                     F.set_usable(true);
                                                                 }),
                                                             mapField(), false, false);
             return Actions;
         },
         {"Look|Shift", "Inspect|", "Use|", "-", "Trade with ...|", "-", "Add to Loot List|"}},
        {"a monster that is the attack target",
         [&](norva::test::ProviderSession& Session, norva::test::ProviderObjects&)
         {
             Session.creature(OtherId, norva::test::CreatureTypeMonster, QStringLiteral("Rat"));
             Session.creatures->setAttackTarget(OtherId);
             return creatureActions(Session, OtherId);
         },
         {"Look|Shift", "-", "Stop Attack|Alt", "Follow|", "-", "Copy Name|"}},
        {"another player",
         [&](norva::test::ProviderSession& Session, norva::test::ProviderObjects&)
         {
             Session.creature(OtherId, norva::test::CreatureTypePlayer, QStringLiteral("Bert"));
             return creatureActions(Session, OtherId);
         },
         {"Look|Shift", "-", "Attack|Alt", "Follow|", "-", "Message to Bert|", "Add Bert to VIP List|",
          "Invite Bert to Party|", "Ask Bert to Inspect|", "Invite Bert to Inspect|", "-", "Report Name|",
          "Report Bot/Macro|", "-", "Copy Name|"}},
        {"a hireling",
         [&](norva::test::ProviderSession& Session, norva::test::ProviderObjects&)
         {
             Session.creature(OtherId, norva::test::CreatureTypeNpc, QStringLiteral("Hilda"))->setNpcSpeechFlag(7);
             return creatureActions(Session, OtherId);
         },
         {"Look|Shift", "-", "Talk|", "-", "Set Outfit|", "Change Hireling Name or Sex|(Store)", "-",
          "Report Hireling Name|", "-", "Copy Name|"}},
    };

    const auto Mapper = makeContextMenuMapper();
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        norva::test::ProviderSession Session;
        norva::test::ProviderObjects Objects;
        const TActions Menu = norva::input::buildContextMenuGameActions(Case.offered(Session, Objects), MenuLayout);
        fixture.menu->showGameActions(Menu, 0, Mapper);
        TDialogTestWindow::settle();
        EXPECT_EQ(fixture.entries(), Case.expected);
        EXPECT_TRUE(fixture.menu->isShown());
        // The QML shows one row per entry, each with the entry's texts.
        const QList<QQuickItem*> Shown = fixture.entryRows();
        const auto Separators = std::count(Case.expected.begin(), Case.expected.end(), std::string("-"));
        EXPECT_EQ(static_cast<std::size_t>(Shown.size()), Case.expected.size() - Separators);
        fixture.menu->onRequestClose();
    }
}

TEST_F(ContextMenuTest, MarksOnlyTheFirstBoundTypePresentAndKeepsUnknownTypesAndSeparators)
{
    const auto Look = std::make_shared<norva::input::TGameActionLook>(mapField(), nullptr);
    const auto SecondLook = std::make_shared<norva::input::TGameActionLook>(mapField(), nullptr);
    const auto Use = std::make_shared<norva::input::TGameActionUse>(mapField(), nullptr);
    const TActions Actions = {Use, Look, std::make_shared<norva::input::TGameActionContextMenuSeparator>(), SecondLook,
                              std::make_shared<norva::input::TGameActionSimple>(999)};
    // Shift names 34 (absent) before 9 and 3: only 9 is marked, on both of its entries. Use is
    // bound to Ctrl and to Alt; the later Alt wins.
    fixture.menu->showGameActionsWithShortcuts(Actions, {34, 9, 3}, {3}, {3});
    EXPECT_EQ(fixture.entries(), (Rows{"Use|Alt", "Look|Shift", "-", "Look|Shift", "Unknown Game Action (999)|"}));
}

TEST_F(ContextMenuTest, TextsThatDependOnTheActionsPayload)
{
    struct TCase
    {
        const char* name;
        std::shared_ptr<IGameAction> action;
        const char* text;
        const char* shortcut;
    };
    const std::vector<TCase> Cases = {
        {"loot on a map field takes the whole field",
         std::make_shared<norva::input::TGameActionQuickLoot>(mapField(), nullptr), "Loot All", ""},
        {"loot in a slot",
         std::make_shared<norva::input::TGameActionQuickLoot>(
             std::make_shared<norva::input::TLocationInventoryGameActionContext>(3), nullptr),
         "Loot", ""},
        {"shared experience on", std::make_shared<norva::input::TGameActionSetSharedExperience>(true),
         "Enable Shared Experience", ""},
        {"shared experience off", std::make_shared<norva::input::TGameActionSetSharedExperience>(false),
         "Disable Shared Experience", ""},
        {"a VIP group by name", std::make_shared<norva::input::TGameActionRemoveVipGroup>(QStringLiteral("Guild")),
         "Remove Group Guild", ""},
        {"the hireling store entry", std::make_shared<norva::input::TGameActionSimple>(223),
         "Change Hireling Name or Sex", "(Store)"},
        {"a type without a text", std::make_shared<norva::input::TGameActionSimple>(76), "Unknown Game Action (76)",
         ""},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        QString Shortcut = QStringLiteral("stale");
        EXPECT_EQ(TContextMenuController::getContextMenuText(Case.action, Shortcut).toStdString(), Case.text);
        EXPECT_EQ(Shortcut.toStdString(), Case.shortcut);
    }
}

// Picking a row in the window closes the menu, and only then publishes the row's own action.
TEST_F(ContextMenuTest, PickingAnEntryClosesTheMenuThenPublishesItsAction)
{
    const auto Look = std::make_shared<norva::input::TGameActionLook>(mapField(), nullptr);
    const auto Use = std::make_shared<norva::input::TGameActionUse>(mapField(), nullptr);
    fixture.menu->showGameActionsWithShortcuts({Look, Use}, {}, {}, {});
    TDialogTestWindow::settle();
    ASSERT_TRUE(fixture.menu->isShown());
    EXPECT_TRUE(fixture.filters->isContextMenuOpen());

    std::vector<std::shared_ptr<IGameAction>> Published;
    bool OpenWhenPublished = true;
    QObject::connect(fixture.menu.get(), &TContextMenuController::publishGameAction,
                     [&](std::shared_ptr<IGameAction> pAction)
                     {
                         Published.push_back(pAction);
                         OpenWhenPublished = fixture.menu->isOpen() || fixture.menu->isShown();
                     });
    QSignalSpy Closed(fixture.menu.get(), &TContextMenuController::contextMenuClosed);
    const QList<QQuickItem*> Shown = fixture.entryRows();
    ASSERT_EQ(Shown.size(), 2);
    fixture.clickRow(Shown[1]);

    ASSERT_EQ(Published.size(), 1u);
    EXPECT_EQ(Published[0], Use);
    EXPECT_FALSE(OpenWhenPublished);
    EXPECT_EQ(Closed.count(), 1);
    EXPECT_FALSE(fixture.filters->isContextMenuOpen());
    // The entries stay until the next fill.
    EXPECT_EQ(fixture.menu->getEntries().size(), 2);

    // A click beside the menu closes it without publishing.
    fixture.menu->showGameActionsWithShortcuts({Look, Use}, {}, {}, {});
    TDialogTestWindow::settle();
    ASSERT_TRUE(fixture.menu->isShown());
    QTest::mouseClick(fixture.window.window(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 500));
    TDialogTestWindow::settle();
    EXPECT_FALSE(fixture.menu->isShown());
    EXPECT_EQ(Published.size(), 1u);
}

TEST_F(ContextMenuTest, OpensBesideThePointerAndFlipsAtTheRightAndBottomEdges)
{
    const QRect Area(10, 20, 400, 300); // right() 409, bottom() 319
    const QSize Size(100, 80);
    struct TCase
    {
        const char* name;
        QPoint pointer;
        QPoint expected;
    };
    const std::vector<TCase> Cases = {
        {"room right and below", QPoint(50, 60), QPoint(50, 60)},
        {"just fits the right edge", QPoint(309, 60), QPoint(309, 60)},
        {"one pixel too far right", QPoint(310, 60), QPoint(210, 60)},
        {"near the bottom", QPoint(50, 300), QPoint(50, 220)},
        {"the bottom-right corner", QPoint(400, 310), QPoint(300, 230)},
        {"flipping would leave the area: held at its top-left", QPoint(60, 300), QPoint(60, 220)},
        {"a pointer left of and above the area", QPoint(0, 0), QPoint(10, 20)},
        {"a pointer right of and below the area: opened from its corner", QPoint(900, 700), QPoint(309, 239)},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        EXPECT_EQ(TContextMenuController::placeMenu(Case.pointer, Size, Area), Case.expected);
    }

    // In the window: near the bottom-right corner the menu opens up and to the left of the pointer.
    const auto Look = std::make_shared<norva::input::TGameActionLook>(mapField(), nullptr);
    const QPoint Corner(790, 590);
    fixture.pointAt(Corner);
    fixture.menu->showGameActionsWithShortcuts({Look}, {}, {}, {});
    TDialogTestWindow::settle();
    QQuickItem* pMenu = fixture.menu->getMenuItem();
    ASSERT_GT(pMenu->width(), 0);
    const QPointF TopLeft = pMenu->mapToScene(QPointF(0, 0));
    EXPECT_EQ(TopLeft.x(), Corner.x() - static_cast<int>(pMenu->width()));
    EXPECT_EQ(TopLeft.y(), Corner.y() - static_cast<int>(pMenu->height()));
}

TEST_F(ContextMenuTest, EscapeClosesTheMenuOnceAndASwitchedOffMenuNeverOpens)
{
    const auto Look = std::make_shared<norva::input::TGameActionLook>(mapField(), nullptr);
    QSignalSpy Closed(fixture.menu.get(), &TContextMenuController::contextMenuClosed);
    fixture.menu->showGameActionsWithShortcuts({Look}, {}, {}, {});
    TDialogTestWindow::settle();
    ASSERT_TRUE(fixture.filters->isEscapeFilterInstalled());
    QTest::keyClick(fixture.window.window(), Qt::Key_Escape);
    TDialogTestWindow::settle();
    EXPECT_FALSE(fixture.menu->isShown());
    EXPECT_EQ(Closed.count(), 1);
    // The next Escape no longer reaches the menu.
    emit fixture.filters->getEscapeFilter()->escapePressed();
    EXPECT_EQ(Closed.count(), 1);

    fixture.menu->handleGameAction(std::make_shared<norva::input::TGameActionChangeContextMenuEnabled>(false));
    fixture.menu->showGameActionsWithShortcuts({Look}, {}, {}, {});
    TDialogTestWindow::settle();
    EXPECT_FALSE(fixture.menu->isShown());
    EXPECT_FALSE(fixture.filters->isContextMenuOpen());
    EXPECT_EQ(fixture.entries(), Rows{"Look|"});
    // Other actions leave the switch alone; the flag set switches menus on again.
    fixture.menu->handleGameAction(std::make_shared<norva::input::TGameActionChangeTutorialModeEnabled>(true));
    fixture.menu->showAtMousePosition();
    TDialogTestWindow::settle();
    EXPECT_FALSE(fixture.menu->isShown());
    fixture.menu->handleGameAction(std::make_shared<norva::input::TGameActionChangeContextMenuEnabled>(true));
    fixture.menu->showAtMousePosition();
    TDialogTestWindow::settle();
    EXPECT_TRUE(fixture.menu->isShown());
}

TEST_F(ContextMenuTest, ShowingADialogClosesTheMenu)
{
    fixture.menu->showGameActionsWithShortcuts({std::make_shared<norva::input::TGameActionLook>(mapField(), nullptr)},
                                               {}, {}, {});
    TDialogTestWindow::settle();
    ASSERT_TRUE(fixture.menu->isShown());
    TTestDialog Dialog(fixture.window.engine(), fixture.window.contentItem(), nullptr);
    Dialog.createQml();
    Dialog.show();
    TDialogTestWindow::settle();
    EXPECT_FALSE(fixture.menu->isShown());
    EXPECT_FALSE(fixture.filters->isContextMenuOpen());
    Dialog.close();
}

// The editing menu of a real text input for each state of the field, and what its entries do.
TEST_F(ContextMenuTest, TextInputMenusFollowSelectionEchoModeWriteAccessAndClipboard)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    QQuickItem* pInput = norva::qmlcomponents::createQuickItem(
        QUrl(QStringLiteral("qrc:/qmlcomponents/NorvaTextInput.qml")), fixture.window.engine(),
        fixture.window.contentItem(), fixture.window.engine());
    ASSERT_NE(pInput, nullptr);
    struct TCase
    {
        const char* name;
        bool select;
        int echoMode;
        bool readOnly;
        Rows expected;
    };
    const std::vector<TCase> Cases = {
        {"a selection in a plain field",
         true,
         0,
         false,
         {"Cut|", "Copy|", "Paste|", "-", "Delete|", "-", "Select All|"}},
        {"a password field never offers cut or copy", true, 2, false, {"Paste|", "-", "Delete|", "-", "Select All|"}},
        {"a read-only field with a selection", true, 0, true, {"Copy|", "-", "Select All|"}},
        {"nothing selected", false, 0, false, {"Paste|", "-", "Select All|"}},
        {"nothing selected, read-only", false, 0, true, {"Select All|"}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        pInput->setProperty("readOnly", false);
        pInput->setProperty("text", QStringLiteral("hello world"));
        pInput->setProperty("echoMode", Case.echoMode);
        pInput->setProperty("readOnly", Case.readOnly);
        if (Case.select)
        {
            QMetaObject::invokeMethod(pInput, "select", Q_ARG(int, 0), Q_ARG(int, 5));
        }
        else
        {
            QMetaObject::invokeMethod(pInput, "deselect");
        }
        fixture.menu->showContextMenuForTextInputQmlItem(pInput);
        TDialogTestWindow::settle();
        EXPECT_EQ(fixture.entries(), Case.expected);
        fixture.menu->onRequestClose();
    }

    // Cut takes the selection out of the field and publishes it for the clipboard.
    pInput->setProperty("echoMode", 0);
    pInput->setProperty("readOnly", false);
    pInput->setProperty("text", QStringLiteral("hello world"));
    QMetaObject::invokeMethod(pInput, "select", Q_ARG(int, 0), Q_ARG(int, 5));
    std::vector<std::shared_ptr<IGameAction>> Published;
    QObject::connect(fixture.menu.get(), &TContextMenuController::publishGameAction,
                     [&](std::shared_ptr<IGameAction> pAction) { Published.push_back(pAction); });
    fixture.menu->showContextMenuForTextInputQmlItem(pInput);
    TDialogTestWindow::settle();
    const QList<QQuickItem*> Shown = fixture.entryRows();
    ASSERT_FALSE(Shown.isEmpty());
    ASSERT_EQ(fixture.entries().front(), "Cut|");
    fixture.clickRow(Shown.front());

    EXPECT_EQ(pInput->property("text").toString(), QStringLiteral(" world"));
    ASSERT_EQ(Published.size(), 1u);
    const auto pCopy = std::dynamic_pointer_cast<norva::input::TGameActionCopyTextToClipboard>(Published[0]);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->getText(), QStringLiteral("hello"));

    // Select all selects the whole text and publishes nothing.
    fixture.menu->showContextMenuForTextInputQmlItem(pInput);
    TDialogTestWindow::settle();
    fixture.clickRow(fixture.entryRows().back());
    EXPECT_EQ(pInput->property("selectedText").toString(), QStringLiteral(" world"));
    EXPECT_EQ(Published.size(), 1u);
    delete pInput;
}

// A right click on the library's text field opens its menu unless the field switches it off, and
// the menu works on the field's own selection.
TEST_F(ContextMenuTest, ARightClickOnATextFieldOpensItsEditingMenu)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    QQuickItem* pField = norva::qmlcomponents::createQuickItem(
        QUrl(QStringLiteral("qrc:/qmlcomponents/NorvaTextField.qml")), fixture.window.engine(),
        fixture.window.contentItem(), fixture.window.engine());
    ASSERT_NE(pField, nullptr);
    pField->setSize(QSizeF(300, 24));
    pField->setProperty("text", QStringLiteral("hello world"));
    // The control declares its functions in QML: they take variants.
    QMetaObject::invokeMethod(pField, "select", Q_ARG(QVariant, 0), Q_ARG(QVariant, 5));
    TDialogTestWindow::settle();

    std::vector<std::shared_ptr<IGameAction>> Published;
    QObject::connect(fixture.menu.get(), &TContextMenuController::publishGameAction,
                     [&](std::shared_ptr<IGameAction> pAction) { Published.push_back(pAction); });
    QTest::mouseClick(fixture.window.window(), Qt::RightButton, Qt::NoModifier, QPoint(150, 12));
    TDialogTestWindow::settle();
    ASSERT_TRUE(fixture.menu->isOpen());
    EXPECT_EQ(fixture.entries(), (Rows{"Cut|", "Copy|", "Paste|", "-", "Delete|", "-", "Select All|"}));
    fixture.clickRow(fixture.entryRows().at(1));
    ASSERT_EQ(Published.size(), 1u);
    const auto pCopy = std::dynamic_pointer_cast<norva::input::TGameActionCopyTextToClipboard>(Published[0]);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->getText(), QStringLiteral("hello"));
    EXPECT_EQ(pField->property("text").toString(), QStringLiteral("hello world"));

    // Delete takes the selection out of the control. Each further right click waits out the
    // double-click interval, so that it is a click of its own.
    QMetaObject::invokeMethod(pField, "select", Q_ARG(QVariant, 0), Q_ARG(QVariant, 6));
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QTest::mouseClick(fixture.window.window(), Qt::RightButton, Qt::NoModifier, QPoint(150, 12));
    TDialogTestWindow::settle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.menu->isOpen(); }));
    TDialogTestWindow::settle();
    ASSERT_EQ(fixture.entries().at(4), "Delete|");
    fixture.clickRow(fixture.entryRows().at(3));
    EXPECT_EQ(pField->property("text").toString(), QStringLiteral("world"));
    EXPECT_EQ(Published.size(), 1u);

    pField->setProperty("contextMenuEnabled", false);
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QTest::mouseClick(fixture.window.window(), Qt::RightButton, Qt::NoModifier, QPoint(150, 12));
    TDialogTestWindow::settle();
    EXPECT_FALSE(fixture.menu->isOpen());
    delete pField;
}

} // namespace
