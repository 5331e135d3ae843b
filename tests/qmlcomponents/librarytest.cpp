// The component library in a real engine and window: every component loads by name, a scene of
// several draws as specified, and the text tooltip shows, follows and hides as the pointer does.
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "qmlcomponents/tooltipareaquickitem.h"
#include "support/buildpaths.h"
#include "support/clientprocess.h"
#include "support/display.h"
#include "support/qmlwarnings.h"

#include <QCursor>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{

using norva::qmlcomponents::TTooltipAreaGlobal;
using norva::qmlcomponents::TTooltipQuickItem;

class LibraryTest : public testing::Test
{
protected:
    LibraryTest()
    {
        norva::test::requireDisplay();
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        static const bool GraphicsRegistered =
            QResource::registerResource(QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc"));
        EXPECT_TRUE(GraphicsRegistered);
        m_Window.setColor(Qt::black);
        m_Window.resize(400, 300);
        m_Window.setPosition(0, 0);
        m_Window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    }

    QQuickItem* create(const QByteArray& Qml, QString* Error = nullptr)
    {
        QQmlComponent Component(&m_Engine);
        Component.setData("import QtQuick 2.5\nimport QtQuick.Controls 1.4 as QC1\nimport com.orlwick.qmlcomponents 1.0\n"
                          "import \"qrc:/qmlcomponents\"\n" + Qml,
                          QUrl("qrc:/test/item.qml"));
        QObject* Object = Component.beginCreate(m_Engine.rootContext());
        if (Error != nullptr)
        {
            *Error = Component.errorString();
        }
        auto* Item = qobject_cast<QQuickItem*>(Object);
        if (Item == nullptr)
        {
            delete Object;
            return nullptr;
        }
        Item->setParentItem(m_Window.contentItem());
        Component.completeCreate();
        m_Items.emplace_back(Item);
        return Item;
    }

    // Presses on a sidebar widget's caption and drags it by Step six times; returns where the
    // pointer is, for the release.
    QPoint dragCaption(QQuickItem* Widget, const QPoint& Step)
    {
        const QPoint Start = Widget->mapToScene(QPointF(100, 10)).toPoint();
        QTest::mousePress(&m_Window, Qt::LeftButton, Qt::NoModifier, Start);
        for (int Count = 1; Count <= 6; ++Count)
        {
            QTest::mouseMove(&m_Window, Start + Step * Count);
        }
        return Start + Step * 6;
    }

    // Moves the real pointer, so the window receives the motion as a user's would.
    void movePointer(const QPoint& WindowPosition)
    {
        QCursor::setPos(m_Window.mapToGlobal(WindowPosition));
        QTest::qWait(30);
    }

    QQmlEngine m_Engine;
    norva::test::TQmlWarnings m_Warnings{m_Engine};
    QQuickWindow m_Window;
    std::vector<std::unique_ptr<QQuickItem>> m_Items;
};

TEST_F(LibraryTest, EveryComponentLoadsByNameWithoutQmlErrors)
{
    // The item types; the two that are not items are created inside one.
    const QList<QByteArray> Components = {
        "TooltipTemplate { text: 'a' }", "LenshelpTemplate {}", "NorvaRadiusedSemiTranspartentRectangle {}",
        "NorvaClickableText { text: 'a' }", "NorvaClickableLink { text: 'a' }", "NorvaTabCaption { highlightMode: 1 }",
        "NorvaCheckBox { text: 'a'; tooltipText: 't' }", "NorvaRadioButton { text: 'a' }",
        "NorvaSunkenRectangle { borderWidth: 2 }", "NorvaVerticalSeparator {}", "NorvaBreathingHighlight {}",
        "SlimProgressbar { progressbarPercent: 10 }", "SlimProgressbarRotated { progressbarPercent: 10 }",
        "NorvaColorButton { buttonColor: 'red' }", "NorvaFrame4Pic {}", "NorvaFrame8Pic {}",
        "NorvaKeyValueRowLayout { key: 'k'; value: 'v' }", "NorvaScrollBarHandle {}",
        "NorvaScrollView { Item { width: 500; height: 500 } }", "NorvaTextField { shouldBeText: 'a' }",
        "NorvaComboBox { model: ['a', 'b']; shouldBeCurrentIndex: 1 }",
        "NorvaProgressBar { fillPercentage: 50; width: 100 }",
        "Item { property var d: NorvaDirectionContainer { left: 1 }; NorvaScrollView { style: NorvaScrollViewStyle {} } }",
        "Item { width: NorvaStyle.marginRelated }",
        "NorvaFrame1PixelDown {}", "NorvaFrame1PixelDownWithGuiHelp { guiHelpText: 'h' }",
        "NorvaFrame2PixelUpFilled { dark: true }",
        "NorvaFrame2PixelUpFilledWithCaption { caption: 'c' }", "NorvaFrame3Pixel {}", "NorvaFrame3PixelFilled {}",
        "NorvaRectangleHighlight {}", "NorvaDisabledOverlay {}", "NorvaTiledImage { Component.onCompleted: refresh() }",
        "Optimized1PixelBorderImage { width: 10; height: 10 }",
        "NorvaPanel2PixelUpFilledWithCaption { caption: 'c'; contents: [Item {}] }",
        "NorvaPanelWithCaption { caption: 'c'; contentDelegate: Component { Item { implicitHeight: 10 } } }",
        "NorvaIconButton { tooltipText: 't' }", "NorvaAutorepeatIconButton { triggerFunction: function() {} }",
        "NorvaIconSelectionButton {}", "NorvaGetCoinsButton {}", "NorvaPremiumStateButton { hasPremium: true }",
        "NorvaHouseActionButton { text: 'a'; disabledReason: 'r' }",
        "NorvaMenuOptionCheckBox { text: 'a'; guiHelpText: 'h' }", "NorvaGuiHelp { text: 'h' }",
        "NorvaSlider { maximumValue: 10; shouldBeValue: 3 }", "NorvaMenuSlider { text: 'a'; unitSymbol: '%' }",
        "NorvaTextInput { text: 'a' }", "NorvaTextArea { maximumLength: 5; text: 'abc' }", "NorvaTextEdit { text: 'a' }",
        "NorvaTextSearchField { shouldBeText: 'a' }",
        "NorvaTimePicker { shouldBeHour: 5; shouldBeMinute: 7 }", "NorvaDatePicker { numberOfPossibleYears: 3 }",
        "NorvaCalendarDatePicker {}", "NorvaCalendarDayCaption { caption: 'Mon' }",
        "NorvaCalendarDay { dayOfMonthNumber: '3'; tooltip: 't'; eventModel: ['a'] }",
        "Item { NorvaText { id: t; text: 'a' } GoldenHighlightNorvaTextDecorator { highlighted: true; textToDecorate: t } }",
        "ExclusiveHoverText { hoverText: 'a' }", "NorvaBalanceTextWithIcon { value: -1234 }",
        "NorvaTableView { model: 3 }", "NorvaTabView { QC1.Tab { title: 'a' } }", "NorvaOptionsPage {}",
        "NorvaProgressBarClassicRed { fillPercentage: 30; width: 50 }",
        "NorvaProgressBarDoubleBars { fillPercentageTop: 30; fillPercentageBottom: 60; width: 50; height: 10 }",
        "NorvaGauge { targetValue: 10; currentValue: 12 }",
        "NorvaGraph { width: 200; height: 100; xMax: 10; yMax: 10; values: [{x: 0, y: 1}, {x: 5, y: 8}] }",
        "NorvaUnjustifiedPointsProgressBar { killsToNextSkull: 2; fillPercentage: 40; width: 50 }",
        "NorvaUnjustifiedPointsSkull {}", "NorvaColorSelectionGrid { colors: ['red', 'blue']; selectedColorIndex: 1 }",
        "NorvaWhiteBlacklistTableView { model: 2; Component.onCompleted: selectRow(1) }",
        "CooldownBar { spellCooldowns: [{progress: 0.5}] }", "FpsLatencyIndicator { controller: QtObject { property int fps: 60 } }",
        "NorvaMapLayersSlider { tooltip: 'floor' }", "ContextMenuTemplate { Item { width: 10; height: 10 } }",
        "NorvaDialogTabBar { tabModel: [{id: 3, text: 'a'}, {id: 5, text: 'b'}]; requestedTabId: 5 }",
        "MenuWithSubMenu { categories: [{id: 1, name: 'a', subCategories: [{id: 2, name: 'b'}]}] }",
        "NorvaSidebarPanel { extraContentPixel: 2; content: [Item { width: 5; height: 5 }] }",
        "NorvaItemSelectionGrid { model: [{typeID: 107, upgradeTier: 1}, {typeID: 105}] }",
        "NorvaSidebarWidget { caption: 'w'; iconTypeid: 105; content: [Item { width: 5; height: 5 }] }",
    };
    for (const QByteArray& Qml : Components)
    {
        QString Error;
        EXPECT_NE(create(Qml, &Error), nullptr) << Qml.toStdString() << "\n" << Error.toStdString();
    }
    QTest::qWait(50);
    EXPECT_TRUE(m_Warnings.texts().isEmpty()) << m_Warnings.texts().join('\n').toStdString();
}

TEST_F(LibraryTest, MessageDialogHandsItsButtonsToWhateverControllerItIsGiven)
{
    QQuickItem* Scene = create(R"(
Item {
    width: 400; height: 300
    QtObject {
        id: plainController
        objectName: 'plainController'
        property var clicked: null
        function onDialogButtonClicked(identifier) { clicked = identifier }
        function onDialogReturnKeyPressed() {}
        function onDialogEscapeKeyPressed() {}
        function onDialogKeyPressed(key, modifiers) {}
    }
    NorvaMessageDialog {
        objectName: 'dialog'
        message: 'Hello'
        buttons: [{label: 'Yes', identifier: 7}]
        controller: plainController
    }
}
)");
    ASSERT_NE(Scene, nullptr);
    QObject* Controller = Scene->findChild<QObject*>("plainController");
    ASSERT_NE(Controller, nullptr);
    QTest::qWait(50);
    // The button is a repeated delegate: it hangs in the item tree, not among the scene's QObject
    // children.
    std::function<QQuickItem*(QQuickItem*)> findButton = [&findButton](QQuickItem* pItem) -> QQuickItem*
    {
        for (QQuickItem* pChild : pItem->childItems())
        {
            if (pChild->objectName() == QLatin1String("messageDialogButton"))
            {
                return pChild;
            }
            if (QQuickItem* pFound = findButton(pChild))
            {
                return pFound;
            }
        }
        return nullptr;
    };
    QQuickItem* Button = findButton(Scene);
    ASSERT_NE(Button, nullptr);
    const QPointF Centre = Button->mapToScene(QPointF(Button->width() / 2, Button->height() / 2));
    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
    EXPECT_EQ(Controller->property("clicked").toInt(), 7);
}

TEST_F(LibraryTest, CheckBoxFollowsOnlyAChangedWantedState)
{
    QQuickItem* CheckBox = create("NorvaCheckBox { text: 'c' }");
    ASSERT_NE(CheckBox, nullptr);
    QSignalSpy CheckedChanges(CheckBox, SIGNAL(checkedChanged()));
    CheckBox->setProperty("shouldBeChecked", false);
    EXPECT_EQ(CheckedChanges.count(), 0);
    CheckBox->setProperty("shouldBeChecked", true);
    EXPECT_TRUE(CheckBox->property("checked").toBool());
    // The player unchecks it; repeating the wanted value that did not change does nothing.
    CheckBox->setProperty("checked", false);
    CheckBox->setProperty("shouldBeChecked", true);
    EXPECT_FALSE(CheckBox->property("checked").toBool());
    CheckBox->setProperty("shouldBeChecked", false);
    CheckBox->setProperty("shouldBeChecked", true);
    EXPECT_TRUE(CheckBox->property("checked").toBool());
}

TEST_F(LibraryTest, DialogTabBarCyclesThroughEnabledTabsOnly)
{
    QQuickItem* TabBar = create(
        "NorvaDialogTabBar { width: 300; tabModel: [{id: 3, text: 'a'}, {id: 5, text: 'b', enabled: false},"
        " {id: 8, text: 'c'}]; requestedTabId: 3 }");
    ASSERT_NE(TabBar, nullptr);
    EXPECT_EQ(TabBar->property("activeTabId").toInt(), 3);
    const auto Step = [TabBar](const char* Function)
    {
        QMetaObject::invokeMethod(TabBar, Function);
        return TabBar->property("activeTabId").toInt();
    };
    EXPECT_EQ(Step("switchToNextTab"), 8);
    EXPECT_EQ(Step("switchToNextTab"), 3);
    EXPECT_EQ(Step("switchToPreviousTab"), 8);
    EXPECT_EQ(Step("switchToPreviousTab"), 3);
}

TEST_F(LibraryTest, MapLayersSliderKeepsTheFloorInsideItsRange)
{
    QQuickItem* Slider = create("NorvaMapLayersSlider { minimumLayer: 2; maximumLayer: 9; currentLayer: 7 }");
    ASSERT_NE(Slider, nullptr);
    const auto Call = [Slider](const char* Function, int Argument)
    {
        QMetaObject::invokeMethod(Slider, Function, Q_ARG(QVariant, Argument));
        return Slider->property("currentLayer").toInt();
    };
    EXPECT_EQ(Call("moveLayer", 1), 8);
    EXPECT_EQ(Call("moveLayer", 5), 9);
    EXPECT_EQ(Call("setLayerValue", -4), 2);
    Slider->setProperty("maximumLayer", 1);
    EXPECT_EQ(Slider->property("minimumLayer").toInt(), 1);
    EXPECT_EQ(Slider->property("maximumLayer").toInt(), 2);
    EXPECT_EQ(Slider->property("currentLayer").toInt(), 2);
}

TEST_F(LibraryTest, SidebarPanelsSwapPlacesWithTheirNeighbours)
{
    QQuickItem* Column = create(R"(
Column {
    property bool abNeighbours: a.areNeighbours(b)
    property bool acNeighbours: a.areNeighbours(c)
    function swap() { a.swapPanelsPostionWith(c) }
    NorvaSidebarPanel { id: a; objectName: 'a'; width: 10; height: 10 }
    NorvaSidebarPanel { id: b; objectName: 'b'; width: 10; height: 10 }
    NorvaSidebarPanel { id: c; objectName: 'c'; width: 10; height: 10 }
}
)");
    ASSERT_NE(Column, nullptr);
    auto* A = Column->findChild<QQuickItem*>("a");
    auto* B = Column->findChild<QQuickItem*>("b");
    auto* C = Column->findChild<QQuickItem*>("c");
    ASSERT_TRUE(A && B && C);
    EXPECT_TRUE(Column->property("abNeighbours").toBool());
    EXPECT_FALSE(Column->property("acNeighbours").toBool());
    QSignalSpy Moved(A, SIGNAL(positionInSidebarChanged()));
    QMetaObject::invokeMethod(Column, "swap");
    EXPECT_EQ(Moved.count(), 1);
    EXPECT_EQ(Column->childItems(), (QList<QQuickItem*>{C, B, A}));
    // The column places its children on its next polish.
    EXPECT_TRUE(norva::test::waitWithEvents([A] { return A->y() == 20; })) << A->y();
}

// Heights stay between the smallest and largest allowed; shrinking and growing report what they
// managed, and a drag on the bottom edge follows the pointer's travel.
TEST_F(LibraryTest, SidebarWidgetKeepsItsHeightInsideItsLimits)
{
    QQuickItem* Widget = create("NorvaSidebarWidget { width: 100; minContentHeight: 20; maxContentHeight: 100;"
                                " initialContentHeight: 50 }");
    ASSERT_NE(Widget, nullptr);
    const int Chrome = Widget->property("_chromeHeight").toInt();
    ASSERT_GT(Chrome, 0);
    EXPECT_EQ(Widget->height(), 50 + Chrome);
    EXPECT_TRUE(Widget->property("componentComplet").toBool());
    const auto Call = [Widget](const char* Function, int Argument)
    {
        QVariant Result;
        EXPECT_TRUE(
            QMetaObject::invokeMethod(Widget, Function, Q_RETURN_ARG(QVariant, Result), Q_ARG(QVariant, Argument)));
        return Result.toInt();
    };
    struct TStep
    {
        const char* Function;
        int Argument;
        int Result;
        int Height;
    };
    const TStep Steps[] = {
        {"tryChangeHeightTo", 1000, 100 + Chrome, 100 + Chrome},
        {"tryChangeHeightTo", 0, 20 + Chrome, 20 + Chrome},
        {"tryExpandUpwards", 30, 30, 50 + Chrome},
        {"tryExpandUpwards", 500, 50, 100 + Chrome},
        {"tryShrink", 10, 10, 90 + Chrome},
        {"tryShrink", 500, 70, 20 + Chrome},
        {"tryShrink", 5, 0, 20 + Chrome},
    };
    for (const TStep& Step : Steps)
    {
        SCOPED_TRACE(std::string(Step.Function) + " " + std::to_string(Step.Argument));
        EXPECT_EQ(Call(Step.Function, Step.Argument), Step.Result);
        EXPECT_EQ(Widget->height(), Step.Height);
    }

    QSignalSpy Resizing(Widget, SIGNAL(manuallyResizing()));
    Call("rememberStateBeforeResize", 300);
    Call("resizeHeight", 340);
    EXPECT_EQ(Widget->height(), 60 + Chrome);
    Call("resizeHeight", 0);
    EXPECT_EQ(Widget->height(), 20 + Chrome);
    EXPECT_EQ(Resizing.count(), 2);
    Widget->setProperty("resizeable", false);
    Call("resizeHeight", 340);
    EXPECT_EQ(Widget->height(), 20 + Chrome);

    // The player's drag on the bottom edge grows the widget by the pointer's travel.
    Widget->setProperty("resizeable", true);
    const QPoint Edge = Widget->mapToScene(QPointF(50, Widget->height() - 2)).toPoint();
    QTest::mousePress(&m_Window, Qt::LeftButton, Qt::NoModifier, Edge);
    QTest::mouseMove(&m_Window, Edge + QPoint(0, 15));
    QTest::mouseMove(&m_Window, Edge + QPoint(0, 30));
    QTest::mouseRelease(&m_Window, Qt::LeftButton, Qt::NoModifier, Edge + QPoint(0, 30));
    EXPECT_EQ(Widget->height(), 50 + Chrome);
    EXPECT_FALSE(Widget->property("manualResizeActive").toBool());
    EXPECT_TRUE(m_Warnings.texts().isEmpty()) << m_Warnings.texts().join('\n').toStdString();
}

TEST_F(LibraryTest, SidebarWidgetClosesThroughItsControllerAndSwapsWithNeighbours)
{
    QQuickItem* Column = create(R"(
Column {
    property int closes: 0
    property int movedTo: -1
    QtObject {
        id: controller
        function close() { closes++ }
        function requestMoveToSidebar(id) { movedTo = id }
    }
    NorvaSidebarWidget { id: a; objectName: 'a'; width: 50; widgetController: controller }
    NorvaSidebarWidget { id: b; objectName: 'b'; width: 50 }
    function closeBoth() { a.tryClose(); b.tryClose() }
    function swap() { a.swapWidgetsPostionWith(b) }
    function move() { a.requestMoveToSidebar(2) }
}
)");
    ASSERT_NE(Column, nullptr);
    auto* A = Column->findChild<QQuickItem*>("a");
    auto* B = Column->findChild<QQuickItem*>("b");
    ASSERT_TRUE(A && B);
    QMetaObject::invokeMethod(Column, "closeBoth");
    // The widget with a controller leaves closing to it; the other hides itself.
    EXPECT_EQ(Column->property("closes").toInt(), 1);
    EXPECT_TRUE(A->isVisible());
    EXPECT_FALSE(B->isVisible());

    QSignalSpy Moved(A, SIGNAL(positionInSidebarChanged()));
    QMetaObject::invokeMethod(Column, "swap");
    EXPECT_EQ(Column->childItems().indexOf(B), Column->childItems().indexOf(A) - 1);
    QMetaObject::invokeMethod(Column, "move");
    EXPECT_EQ(Column->property("movedTo").toInt(), 2);
    EXPECT_EQ(A->property("parentSidebarId").toInt(), 2);
    EXPECT_EQ(Moved.count(), 2);
}

// The help mark of the frame shows only with a text, in the upper corner or at the middle of the
// right edge.
TEST_F(LibraryTest, FrameWithGuiHelpPlacesItsMarkWhenItHasAText)
{
    QQuickItem* Frame = create("NorvaFrame1PixelDownWithGuiHelp { width: 200; height: 100 }");
    ASSERT_NE(Frame, nullptr);
    auto* Mark = Frame->findChild<QQuickItem*>("guiHelp");
    ASSERT_NE(Mark, nullptr);
    EXPECT_FALSE(Mark->isVisible());
    Frame->setProperty("guiHelpText", QStringLiteral("What the frame holds"));
    EXPECT_TRUE(Mark->isVisible());
    const int Margin = Frame->property("marginsToContent").toInt();
    EXPECT_EQ(Mark->x() + Mark->width(), 200 - Margin);
    EXPECT_EQ(Mark->y(), Margin);
    Frame->setProperty("guiHelpAlignVerticalCenter", true);
    EXPECT_EQ(Mark->y() + Mark->height() / 2, 50);
}

// While the caption is dragged, its ghost lies in the item given for the drag, else in the
// window's content item, and goes back into the widget when the drag ends.
TEST_F(LibraryTest, SidebarWidgetDragsItsGhostInTheGivenParent)
{
    QQuickItem* Scene = create(R"(
Item {
    width: 400; height: 300
    Item { id: holder; objectName: 'holder'; anchors.fill: parent }
    NorvaSidebarWidget { objectName: 'held'; x: 0; width: 150; parentWhileDragging: holder }
    NorvaSidebarWidget { objectName: 'free'; x: 200; width: 150 }
}
)");
    ASSERT_NE(Scene, nullptr);
    auto* Holder = Scene->findChild<QQuickItem*>("holder");
    ASSERT_NE(Holder, nullptr);
    for (const char* Name : {"held", "free"})
    {
        SCOPED_TRACE(Name);
        auto* Widget = Scene->findChild<QQuickItem*>(Name);
        ASSERT_NE(Widget, nullptr);
        auto* Ghost = Widget->findChild<QQuickItem*>("dragProxy");
        ASSERT_NE(Ghost, nullptr);
        const QPoint End = dragCaption(Widget, QPoint(0, 10));
        EXPECT_TRUE(Widget->property("mouseDragActive").toBool());
        EXPECT_EQ(Ghost->parentItem(), std::string(Name) == "held" ? Holder : m_Window.contentItem());
        QTest::mouseRelease(&m_Window, Qt::LeftButton, Qt::NoModifier, End);
        EXPECT_EQ(Ghost->parentItem(), Widget);
    }
}

TEST_F(LibraryTest, SidebarWidgetGhostLeavesItsColumnOnlyWithFreeDrag)
{
    QQuickItem* Scene = create(R"(
Item {
    width: 400; height: 300
    NorvaSidebarWidget { objectName: 'free'; x: 0; width: 150 }
    NorvaSidebarWidget { objectName: 'column'; x: 200; width: 150; allowFreeDrag: false }
}
)");
    ASSERT_NE(Scene, nullptr);
    for (const char* Name : {"free", "column"})
    {
        SCOPED_TRACE(Name);
        auto* Widget = Scene->findChild<QQuickItem*>(Name);
        ASSERT_NE(Widget, nullptr);
        auto* Ghost = Widget->findChild<QQuickItem*>("dragProxy");
        ASSERT_NE(Ghost, nullptr);
        const QPoint End = dragCaption(Widget, QPoint(-10, 10));
        ASSERT_TRUE(Widget->property("mouseDragActive").toBool());
        const QPointF GhostCorner = Ghost->mapToScene(QPointF(0, 0));
        const QPointF WidgetCorner = Widget->mapToScene(QPointF(0, 0));
        // Both ghosts go down with the pointer; only the free one goes left with it.
        EXPECT_GT(GhostCorner.y(), WidgetCorner.y() + 30);
        if (std::string(Name) == "free")
        {
            EXPECT_LT(GhostCorner.x(), WidgetCorner.x() - 30);
        }
        else
        {
            EXPECT_EQ(GhostCorner.x(), WidgetCorner.x());
        }
        QTest::mouseRelease(&m_Window, Qt::LeftButton, Qt::NoModifier, End);
    }
}

TEST_F(LibraryTest, SceneOfSeveralComponentsDrawsTheirColoursAndSizes)
{
    QQuickItem* Scene = create(R"(
Item {
    width: 400; height: 300
    NorvaSunkenRectangle { x: 10; y: 10; width: 100; height: 40; color: '#202080'; border.color: '#ff0000'; borderWidth: 3 }
    SlimProgressbar { x: 10; y: 100; width: 200; height: 10; progressbarPercent: 25
                      progressbarColor: '#00ff00'; progressbarBackgroundColor: '#0000ff' }
    SlimProgressbarRotated { x: 300; y: 100; width: 10; height: 100; progressbarPercent: 50
                             progressbarColor: '#ffff00'; progressbarBackgroundColor: '#ff00ff' }
    NorvaRadiusedSemiTranspartentRectangle { x: 10; y: 200; width: 80; height: 60; color: '#ffffff'; border.width: 0 }
}
)");
    ASSERT_NE(Scene, nullptr);
    const QImage Image = norva::test::grabStillPicture(m_Window);
    ASSERT_FALSE(Image.isNull());
    const auto ColourAt = [&Image](int X, int Y) { return QColor(Image.pixel(X, Y)).name(); };
    // The border is three pixels wide around the fill.
    EXPECT_EQ(ColourAt(11, 30), "#ff0000");
    EXPECT_EQ(ColourAt(12, 30), "#ff0000");
    EXPECT_EQ(ColourAt(14, 30), "#202080");
    // A quarter of 200 pixels is filled.
    EXPECT_EQ(ColourAt(11, 105), "#00ff00");
    EXPECT_EQ(ColourAt(59, 105), "#00ff00");
    EXPECT_EQ(ColourAt(61, 105), "#0000ff");
    EXPECT_EQ(ColourAt(209, 105), "#0000ff");
    // The upright bar fills its lower half.
    EXPECT_EQ(ColourAt(305, 120), "#ff00ff");
    EXPECT_EQ(ColourAt(305, 160), "#ffff00");
    // Only the corners of the rounded box are left out.
    EXPECT_EQ(ColourAt(50, 230), "#ffffff");
    EXPECT_EQ(ColourAt(10, 200), "#000000");
}

// A button's and a text's tooltips are boxes over the whole window: hiding what holds them (a
// dialog that another dialog covers) hides them too, though the pointer still rests there.
TEST_F(LibraryTest, ButtonAndTextTooltipsHideWithTheirItem)
{
    for (const char* Qml : {"NorvaButton { x: 50; y: 50; width: 100; height: 30; text: 'b'; tooltipText: 'tip' }",
                            "NorvaText { x: 50; y: 50; width: 100; height: 30; text: 'b'; tooltipText: 'tip' }"})
    {
        QQuickItem* Holder = create(QByteArray("Item { width: 400; height: 300\n") + Qml + "\n}");
        ASSERT_NE(Holder, nullptr) << Qml;
        auto* Tooltip = Holder->findChild<TTooltipQuickItem*>();
        ASSERT_NE(Tooltip, nullptr) << Qml;
        EXPECT_EQ(Tooltip->getText(), "tip");
        movePointer(QPoint(10, 10));
        movePointer(QPoint(100, 65));
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return Tooltip->isTooltipVisible(); })) << Qml;
        Holder->setVisible(false);
        EXPECT_TRUE(norva::test::waitWithEvents([&] { return !Tooltip->isTooltipVisible(); })) << Qml;
        movePointer(QPoint(10, 10));
        m_Items.pop_back();
    }
}

// A text's tooltip shows once the pointer rests on the text, and hides when the pointer leaves it.
TEST_F(LibraryTest, TextTooltipShowsWhileThePointerRestsOnTheText)
{
    QQuickItem* Holder =
        create("Item { width: 400; height: 300\nNorvaText { x: 100; y: 100; text: 'help'; tooltipText: 'More about it' }\n}");
    ASSERT_NE(Holder, nullptr);
    auto* Tooltip = Holder->findChild<TTooltipQuickItem*>();
    ASSERT_NE(Tooltip, nullptr);
    ASSERT_EQ(Holder->childItems().size(), 1);
    QQuickItem* Text = Holder->childItems().at(0);
    movePointer(QPoint(390, 290));
    EXPECT_FALSE(Tooltip->isTooltipVisible());

    movePointer(Text->mapToScene(QPointF(Text->width() / 2, Text->height() / 2)).toPoint());
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return Tooltip->isTooltipVisible(); }));
    movePointer(QPoint(390, 290));
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return !Tooltip->isTooltipVisible(); }));
}

TEST_F(LibraryTest, TextTooltipShowsAtThePointerAndHidesOnMoveKeyAndAnotherTooltip)
{
    QQuickItem* Scene = create(R"(
Item {
    width: 400; height: 300
    Tooltip { objectName: 'first'; x: 100; y: 100; width: 100; height: 100; delayInMs: 100; text: 'First tip' }
    Tooltip { objectName: 'second'; x: 250; y: 0; width: 150; height: 100; delayInMs: 100; text: 'Second tip' }
    Tooltip { objectName: 'empty'; x: 0; y: 200; width: 100; height: 100; delayInMs: 0 }
}
)");
    ASSERT_NE(Scene, nullptr);
    auto* First = Scene->findChild<TTooltipQuickItem*>("first");
    auto* Second = Scene->findChild<TTooltipQuickItem*>("second");
    auto* Empty = Scene->findChild<TTooltipQuickItem*>("empty");
    ASSERT_NE(First, nullptr);
    ASSERT_NE(Second, nullptr);
    ASSERT_NE(Empty, nullptr);
    const auto shownBox = [this]() -> QQuickItem*
    {
        for (QQuickItem* Child : m_Window.contentItem()->childItems())
        {
            if (Child->z() == 9999 && Child->isVisible())
            {
                return Child;
            }
        }
        return nullptr;
    };

    movePointer(QPoint(150, 150));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return First->property("tooltipVisible").toBool(); }));
    QQuickItem* Box = shownBox();
    ASSERT_NE(Box, nullptr);
    EXPECT_EQ(Box->property("text").toString(), "First tip");
    // Bottom-left corner at the pointer.
    EXPECT_EQ(Box->x(), 150);
    EXPECT_EQ(Box->y() + static_cast<int>(Box->height()), 150);

    // A text change shows at once in the open box.
    First->setProperty("text", "Changed tip");
    EXPECT_EQ(Box->property("text").toString(), "Changed tip");

    // A pointer move inside the area hides it and starts the wait again: it hides, then shows.
    QSignalSpy Changes(First, SIGNAL(tooltipVisibleChanged()));
    movePointer(QPoint(160, 160));
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return Changes.count() >= 2 && First->property("tooltipVisible").toBool(); }));

    // A key press hides it.
    QTest::keyClick(&m_Window, Qt::Key_A);
    EXPECT_FALSE(First->property("tooltipVisible").toBool());

    // Near the right and top edges the box is pushed inside the window; showing it closes the
    // first area's box.
    movePointer(QPoint(150, 150));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return First->property("tooltipVisible").toBool(); }));
    movePointer(QPoint(395, 5));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Second->property("tooltipVisible").toBool(); }));
    EXPECT_FALSE(First->property("tooltipVisible").toBool());
    Box = shownBox();
    ASSERT_NE(Box, nullptr);
    EXPECT_EQ(Box->x() + static_cast<int>(Box->width()), 400);
    EXPECT_EQ(Box->y(), 0);
    Second->showTooltip();
    First->showTooltip();
    EXPECT_FALSE(Second->property("tooltipVisible").toBool());
    EXPECT_TRUE(First->property("tooltipVisible").toBool());
    First->hideTooltip();

    // An empty text never shows, even without delay.
    movePointer(QPoint(50, 250));
    QTest::qWait(100);
    EXPECT_FALSE(Empty->property("tooltipVisible").toBool());
    EXPECT_TRUE(m_Warnings.texts().isEmpty()) << m_Warnings.texts().join('\n').toStdString();
}

TEST_F(LibraryTest, AreaWithoutAutoShowWaitsForShowTooltip)
{
    QQuickItem* Scene = create(R"(
Item {
    width: 400; height: 300
    TooltipArea {
        objectName: 'area'; x: 0; y: 100; width: 200; height: 100; delayInMs: 0; autoShow: false
        delegate: Component { Rectangle { width: 20; height: 20; color: 'red' } }
    }
}
)");
    ASSERT_NE(Scene, nullptr);
    auto* Area = Scene->findChild<QQuickItem*>("area");
    ASSERT_NE(Area, nullptr);
    QSignalSpy Entered(Area, SIGNAL(hoverEnter()));
    movePointer(QPoint(50, 150));
    // Past the area's delay, which would show the tooltip of an area that shows it by itself.
    QTest::qWait(100);
    EXPECT_FALSE(Area->property("tooltipVisible").toBool());
    QMetaObject::invokeMethod(Area, "showTooltip");
    EXPECT_TRUE(Area->property("tooltipVisible").toBool());
    // The window tells the area about the pointer resting on it with a frame; from then on it
    // notices the pointer leaving.
    ASSERT_TRUE(norva::test::waitWithEvents([&Entered] { return Entered.count() >= 1; }));
    movePointer(QPoint(300, 20));
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return !Area->property("tooltipVisible").toBool(); }));
}

// The client's cursor controller installs the application's cursor, which hides the shape a mouse
// area asks for: the link components ask the controller for the pointing hand while the pointer is
// over a link, and take the request back when the pointer leaves or the link goes.
TEST_F(LibraryTest, LinksAskTheCursorControllerForThePointingHand)
{
    QQmlComponent RecorderComponent(&m_Engine);
    RecorderComponent.setData("import QtQuick 2.5\nQtObject { property string requests: ''\n"
                              "function setPointingHand(wanted) { requests += wanted ? 'hand ' : 'none ' } }",
                              QUrl("qrc:/test/recorder.qml"));
    std::unique_ptr<QObject> Recorder(RecorderComponent.create());
    ASSERT_NE(Recorder, nullptr) << RecorderComponent.errorString().toStdString();
    m_Engine.rootContext()->setContextProperty(QStringLiteral("norvaMouseCursorController"), Recorder.get());
    const auto requests = [&Recorder] { return Recorder->property("requests").toString().toStdString(); };
    const auto requested = [&requests](const std::string& Expected)
    { return norva::test::waitWithEvents([&] { return requests() == Expected; }, 5000); };

    // The whole text is the link.
    QQuickItem* Link = create("NorvaClickableLink { x: 50; y: 50; text: 'a whole link' }");
    ASSERT_NE(Link, nullptr);
    movePointer(QPoint(10, 10));
    movePointer(Link->mapToScene(QPointF(Link->width() / 2, Link->height() / 2)).toPoint());
    EXPECT_TRUE(requested("hand ")) << requests();
    movePointer(QPoint(10, 10));
    EXPECT_TRUE(requested("hand none ")) << requests();

    // A text with a link in it: only the link asks for the hand.
    Recorder->setProperty("requests", QString());
    QQuickItem* Text = create("NorvaClickableText { x: 50; y: 150; textFormat: Text.StyledText\n"
                              "text: 'plain words <a href=\"target\">the link</a>' }");
    ASSERT_NE(Text, nullptr);
    const auto linkAt = [Text](qreal X)
    {
        QString Found;
        QMetaObject::invokeMethod(Text, "linkAt", Q_RETURN_ARG(QString, Found), Q_ARG(qreal, X),
                                  Q_ARG(qreal, Text->height() / 2));
        return Found;
    };
    qreal PlainX = -1;
    qreal LinkX = -1;
    for (qreal X = 1; X < Text->width() && LinkX < 0; ++X)
    {
        if (linkAt(X).isEmpty())
        {
            PlainX = PlainX < 0 ? X : PlainX;
        }
        else if (linkAt(X + 4) == "target")
        {
            LinkX = X + 4;
        }
    }
    ASSERT_GE(PlainX, 0);
    ASSERT_GE(LinkX, 0);
    const QPoint OnPlain = Text->mapToScene(QPointF(PlainX, Text->height() / 2)).toPoint();
    const QPoint OnLink = Text->mapToScene(QPointF(LinkX, Text->height() / 2)).toPoint();
    movePointer(OnPlain);
    QTest::qWait(50);
    EXPECT_EQ(requests(), "");
    movePointer(OnLink);
    EXPECT_TRUE(requested("hand ")) << requests();
    movePointer(OnPlain);
    EXPECT_TRUE(requested("hand none ")) << requests();

    // A link that goes while the pointer is on it takes its request back.
    movePointer(OnLink);
    EXPECT_TRUE(requested("hand none hand ")) << requests();
    m_Items.pop_back();
    EXPECT_TRUE(requested("hand none hand none ")) << requests();
    movePointer(QPoint(10, 10));
    EXPECT_TRUE(m_Warnings.texts().isEmpty()) << m_Warnings.texts().join('\n').toStdString();
}

} // namespace
