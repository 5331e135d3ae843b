// The game window's real QML in a shown window with both sidebars: two right columns carrying
// the fixed panels and a widget, one left column with a widget, grabbed as the player sees them.
#include "dialogtestwindow.h"
#include "sidebarfixtures.h"

#include "config/clientoptions.h"
#include "game/gameactionrouter.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/sidebar/sidebarcontroller.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "gamewindow/sidebar/sidebarpanelsmanager.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"
#include "input/actions/gameactiontogglewidget.h"
#include "input/eventfiltermanager.h"
#include "shared/clockservice.h"
#include "support/englishtexts.h"
#include "support/httpserver/httptestserver.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using norva::contracts::EWidgetType;
using norva::gamewindow::TSidebarManager;
using norva::gamewindow::TSidebarPanelsManager;
using norva::gamewindow::TSidebarWidgetsManager;
using norva::test::TDialogTestWindow;

// Whether most of the rectangle has the colour.
bool mostlyColoured(const QImage& Image, const QRect& Area, const QColor& Colour)
{
    int Matching = 0;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
    {
        for (int X = Area.left(); X <= Area.right(); ++X)
        {
            const QColor Pixel = Image.pixelColor(X, Y);
            Matching += std::abs(Pixel.red() - Colour.red()) < 8 && std::abs(Pixel.green() - Colour.green()) < 8 &&
                        std::abs(Pixel.blue() - Colour.blue()) < 8;
        }
    }
    return Matching * 2 > Area.width() * Area.height();
}

TEST(SidebarScreenshotTest, TheGameWindowShowsBothSidebarsWithPanelsAndWidgets)
{
    TDialogTestWindow Window;
    // The program's texts: the chat's buttons below the map take the width of their labels, and
    // the columns fold where the window leaves no room for them beside those.
    norva::test::TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    norva::test::registerSidebarTestQmlTypes();
    Window.window()->resize(1100, 700);
    norva::test::THttpTestServer Server;
    ASSERT_TRUE(Server.isListening());
    auto pOptions = std::make_shared<norva::config::TClientOptions>();
    auto pFilters = std::make_shared<norva::input::TEventFilterManager>(nullptr, nullptr, nullptr);
    norva::gamewindow::TGameWindowController GameWindow(
        std::make_shared<norva::game::TGameActionRouter>(), nullptr, Window.engine(), pOptions, Window.window(),
        pFilters, Server.url("/hints"), Server.url("/services"), std::make_shared<::shared::TClockService>());
    GameWindow.createGameWindowQml();
    GameWindow.showGameScreen();
    TDialogTestWindow::settle();

    // As the game window's build makes them.
    auto pSidebars = std::make_shared<TSidebarManager>(
        Window.engine(), GameWindow.findItem("rightSidebarPlaceholder"), GameWindow.findItem("rightSidebarManager"),
        GameWindow.findItem("leftSidebarPlaceholder"), GameWindow.findItem("leftSidebarManager"));
    auto pLog = std::make_shared<QStringList>();
    TSidebarPanelsManager Panels(
        pSidebars,
        norva::gamewindow::TSidebarPanelCreationContext{Window.engine(), GameWindow.getGameWindowRoot(), pOptions, nullptr, nullptr},
        {norva::test::makeTestPanelFactory(QStringLiteral("minimap"), pLog),
         norva::test::makeTestPanelFactory(QStringLiteral("inventory"), pLog),
         norva::test::makeTestPanelFactory(QStringLiteral("hitpoints"), pLog),
         norva::test::makeTestPanelFactory(QStringLiteral("buttons"), pLog),
         norva::test::makeTestPanelFactory(QStringLiteral("premium"), pLog)});
    TSidebarWidgetsManager Widgets(
        pSidebars,
        norva::contracts::TSidebarWidgetCreationContext{GameWindow.getGameWindowRoot(), Window.engine(), nullptr,
                                                         nullptr, pOptions, nullptr},
        {{norva::contracts::SKILLS_WIDGET,
          norva::test::makeTestWidgetKind(QStringLiteral("qrc:/test/FramedSidebarWidget.qml"), "skills")},
         {norva::contracts::VIP_WIDGET,
          norva::test::makeTestWidgetKind(QStringLiteral("qrc:/test/FramedSidebarWidget.qml"), "vip")}});
    pSidebars->onUnusedWidthChanged(600);
    QQuickItem* pOpenLeft = GameWindow.findItem("openLeftSidebarButton");
    ASSERT_NE(pOpenLeft, nullptr);
    EXPECT_TRUE(pOpenLeft->isEnabled());
    pSidebars->openAdditionalSidebar(QStringLiteral("left"));
    pSidebars->openAdditionalSidebar(QStringLiteral("right"));
    // The X server resizes the window in its own time.
    ASSERT_TRUE(QTest::qWaitFor([&Window] { return Window.window()->size() == QSize(1100, 700); }, 20000));
    Widgets.handleGameAction(std::make_shared<norva::input::TGameActionToggleWidget>(0, 100));
    Widgets.handleGameAction(std::make_shared<norva::input::TGameActionToggleWidget>(3, 1));
    TDialogTestWindow::settle();

    QQuickItem* pLeftColumn = pSidebars->getSidebar(100)->getSidebarItem();
    QQuickItem* pRightEdgeColumn = pSidebars->getSidebar(0)->getSidebarItem();
    QQuickItem* pRightInnerColumn = pSidebars->getSidebar(1)->getSidebarItem();
    const auto sceneRect = [](QQuickItem* pItem)
    { return pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height())); };
    // The rows place their columns when the window polishes them for its next frame: column 100 at
    // the left edge, column 0 at the right edge, column 1 beside it towards the map.
    const bool Placed = QTest::qWaitFor(
        [&]
        {
            Window.window()->update();
            return sceneRect(pLeftColumn).left() == 0 &&
                   sceneRect(pRightEdgeColumn).right() == Window.window()->width() &&
                   sceneRect(pRightInnerColumn).right() == sceneRect(pRightEdgeColumn).left();
        },
        5000);
    EXPECT_TRUE(Placed);
    const QRectF Left = sceneRect(pLeftColumn);
    const QRectF RightEdge = sceneRect(pRightEdgeColumn);
    const QRectF RightInner = sceneRect(pRightInnerColumn);
    EXPECT_EQ(Left.height(), Window.window()->height());

    QSignalSpy Swapped(Window.window(), &QQuickWindow::frameSwapped);
    Window.window()->update();
    Swapped.wait(2000);
    const QImage Image = Window.window()->grabWindow();
    if (!qEnvironmentVariableIsEmpty("NORVA_TEST_SCREENSHOT_DIR"))
    {
        Image.save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/sidebars.png");
    }

    // The panels stack at the top of column 0, the widgets stand in their columns.
    const QColor PanelColour("#503020");
    const QColor WidgetColour("#305070");
    QQuickItem* pMinimapPanel = Panels.getPanel(TSidebarPanelsManager::MINIMAP)->getPanelItem();
    QQuickItem* pPremiumPanel = Panels.getPanel(TSidebarPanelsManager::PremiumPanelIndex)->getPanelItem();
    const QRectF Minimap = pMinimapPanel->mapRectToScene(QRectF(0, 0, pMinimapPanel->width(), pMinimapPanel->height()));
    const QRectF Premium = pPremiumPanel->mapRectToScene(QRectF(0, 0, pPremiumPanel->width(), pPremiumPanel->height()));
    EXPECT_EQ(Minimap.top(), RightEdge.top());
    EXPECT_EQ(Premium.top(), Minimap.top() + 4 * Minimap.height());
    EXPECT_TRUE(mostlyColoured(Image, QRect(RightEdge.left() + 10, Minimap.top() + 8, 150, 20), PanelColour));
    EXPECT_TRUE(mostlyColoured(Image, QRect(RightEdge.left() + 10, Premium.top() + 8, 150, 20), PanelColour));

    QQuickItem* pSkills = Widgets.getWidget(norva::contracts::SKILLS_WIDGET)->getWidgetItem();
    QQuickItem* pVip = Widgets.getWidget(norva::contracts::VIP_WIDGET)->getWidgetItem();
    const QRectF Skills = pSkills->mapRectToScene(QRectF(0, 0, pSkills->width(), pSkills->height()));
    const QRectF Vip = pVip->mapRectToScene(QRectF(0, 0, pVip->width(), pVip->height()));
    EXPECT_TRUE(Left.contains(Skills));
    EXPECT_TRUE(RightInner.contains(Vip));
    EXPECT_TRUE(mostlyColoured(Image, QRect(Skills.left() + 10, Skills.top() + 30, 150, 30), WidgetColour));
    EXPECT_TRUE(mostlyColoured(Image, QRect(Vip.left() + 10, Vip.top() + 30, 150, 30), WidgetColour));

    // The widget frame asks its controller: a move to the left column, then its close button.
    QMetaObject::invokeMethod(pVip, "requestMoveToSidebar", Q_ARG(QVariant, 100));
    EXPECT_EQ(Widgets.getWidget(norva::contracts::VIP_WIDGET)->getParentSidebarId(), 100);
    EXPECT_EQ(pVip->parentItem(), pSidebars->getSidebar(100)->getLowerPane());
    TDialogTestWindow::settle();
    QQuickItem* pClose = norva::test::findItem(pVip, QStringLiteral("closeButton"));
    ASSERT_NE(pClose, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            Window.window()->update();
            return Window.window()->contentItem()->childAt(pClose->mapToScene(QPointF(7, 7)).x(),
                                                           pClose->mapToScene(QPointF(7, 7)).y()) != nullptr &&
                   pClose->mapToScene(QPointF(0, 0)).x() < Left.right();
        },
        20000));
    QTest::mouseClick(Window.window(), Qt::LeftButton, Qt::NoModifier, pClose->mapToScene(QPointF(7, 7)).toPoint());
    TDialogTestWindow::settle();
    EXPECT_EQ(Widgets.getWidget(norva::contracts::VIP_WIDGET), nullptr);
}

} // namespace
