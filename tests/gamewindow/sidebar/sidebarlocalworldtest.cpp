// The real game client in its shown main window, in the local world over loopback: the widgets a
// player opens from the button bar, beside the battle list, keep their least height at the smallest
// window, a laptop's and a full-HD screen's; each can be scrolled wholly into view; and once they
// close, the battle list grows back to the height it asks for.
#include "config/buttonbaroptions.h"
#include "config/clientoptions.h"
#include "gamewindow/localworlddialogs.h"
#include "screencheck/screenrules.h"

#include "support/clientprocess.h"
#include "support/programscreen.h"

#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

namespace
{

using norva::test::findItem;

// The buttons of the skills, VIP, prey and quest tracker widgets.
const char* const WidgetButtons[] = {"button_0", "button_3", "button_9", "button_6"};
// Those and the buttons of the spell list, unjustified points, bestiary tracker and analytics
// selector widgets: more than the smallest window's column holds beside its panels.
const char* const ManyWidgetButtons[] = {"button_0", "button_3", "button_9", "button_6",
                                         "button_4", "button_7", "button_14", "button_11"};

class SidebarInTheLocalWorld : public norva::test::TDialogsInTheLocalWorld
{
protected:
    QList<QQuickItem*> shownWidgets()
    {
        QList<QQuickItem*> Widgets;
        for (QQuickItem* pItem : norva::test::findShownDialogsAndWidgets(window.contentItem()))
        {
            if (norva::test::isSidebarWidget(pItem))
            {
                Widgets << pItem;
            }
        }
        return Widgets;
    }

    // The scrolling part of the column that holds the item.
    static QQuickItem* scrollerOf(QQuickItem* pItem)
    {
        for (; pItem != nullptr; pItem = pItem->parentItem())
        {
            if (pItem->objectName() == QLatin1String("sidebarScroller"))
            {
                return pItem;
            }
        }
        return nullptr;
    }

    // Clicks the button as a player does, first scrolling its column back to the top where the
    // column scrolls.
    bool click(const char* ObjectName)
    {
        QQuickItem* pButton = findItem(window.contentItem(), QString::fromLatin1(ObjectName));
        if (pButton == nullptr || !pButton->isVisible())
        {
            return false;
        }
        if (QQuickItem* pScroller = scrollerOf(pButton))
        {
            QMetaObject::invokeMethod(pScroller, "scrollTo", Q_ARG(QVariant, 0));
        }
        const QPointF Centre = pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2));
        if (!QRectF(QPointF(0, 0), window.size()).contains(Centre))
        {
            return false;
        }
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
        norva::test::TDialogTestWindow::settle();
        return true;
    }

    static QRectF sceneRect(const QQuickItem* pItem)
    {
        return pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
    }

    QQuickItem* buttonBar() { return findItem(window.contentItem(), QStringLiteral("buttonBarPanel")); }

    // The part of the widget that the window shows once its column has scrolled it into view, below
    // the button bar where the bar stands over the column's scrolled part.
    QRectF shownWhenScrolledTo(QQuickItem* pWidget)
    {
        QQuickItem* pScroller = scrollerOf(pWidget);
        if (pScroller == nullptr)
        {
            return {};
        }
        QMetaObject::invokeMethod(pScroller, "showItem", Q_ARG(QVariant, QVariant::fromValue(pWidget)));
        QRectF Shown = sceneRect(pWidget) & sceneRect(pScroller) & QRectF(QPointF(0, 0), window.size());
        const QQuickItem* pBar = buttonBar();
        if (pBar != nullptr && scrollerOf(const_cast<QQuickItem*>(pBar)) == pScroller && !Shown.isEmpty())
        {
            Shown.setTop(std::max(Shown.top(), sceneRect(pBar).bottom()));
        }
        return Shown.isValid() ? Shown : QRectF();
    }
};

TEST_F(SidebarInTheLocalWorld, WidgetsFromTheButtonBarKeepTheirLeastHeightAtEverySizeAndTheBattleListGrowsBack)
{
    for (const QSize& Size : {QSize(800, 600), QSize(1280, 800), QSize(1920, 1080)})
    {
        SCOPED_TRACE(Size.width());
        ASSERT_TRUE(resizeTo(Size));
        QQuickItem* pBattleList = findItem(window.contentItem(), QStringLiteral("battleListWidget"));
        ASSERT_NE(pBattleList, nullptr);
        ASSERT_EQ(shownWidgets(), QList<QQuickItem*>{pBattleList});

        for (const char* Button : WidgetButtons)
        {
            ASSERT_TRUE(click(Button)) << Button;
        }
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return shownWidgets().size() == 5; }, 5000))
            << shownWidgets().size();
        norva::test::TDialogTestWindow::settle();
        norva::test::saveScreenshotWhenAsked(
            window.grabWindow(), QStringLiteral("sidebar-widgets-%1x%2.png").arg(Size.width()).arg(Size.height()));
        EXPECT_EQ(norva::test::findSidebarWidgetsBelowTheirMinimum(window.contentItem()).join('\n').toStdString(),
                  "");
        for (QQuickItem* pWidget : shownWidgets())
        {
            const QRectF Shown = shownWhenScrolledTo(pWidget);
            EXPECT_GE(Shown.height() + 0.5, pWidget->property("minHeight").toDouble())
                << pWidget->property("caption").toString().toStdString();
            EXPECT_GE(Shown.height() + 0.5, pWidget->height())
                << pWidget->property("caption").toString().toStdString() << " is cut off";
        }

        for (const char* Button : WidgetButtons)
        {
            ASSERT_TRUE(click(Button)) << Button;
        }
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return shownWidgets().size() == 1; }, 5000))
            << shownWidgets().size();
        // Alone in the column, the battle list stands at the height it asks for, as far as the
        // column has room.
        const QQuickItem* pPane = pBattleList->parentItem();
        ASSERT_NE(pPane, nullptr);
        const auto asked = [&]
        {
            return std::min(pBattleList->property("targetHeight").toInt(),
                            std::max(pBattleList->property("minHeight").toInt(),
                                     pPane->property("availableHeight").toInt()));
        };
        EXPECT_TRUE(norva::test::waitWithEvents([&] { return qRound(pBattleList->height()) == asked(); }, 5000))
            << pBattleList->height() << " of " << asked();
    }
    EXPECT_TRUE(qmlWarnings.texts().isEmpty()) << qmlWarnings.texts().join('\n').toStdString();
}

// In the smallest window, with more widgets open than the column holds, the column scrolls to its
// end and the button bar still stands whole in view above the widgets, and its buttons still work:
// the skills widget closes from there.
TEST_F(SidebarInTheLocalWorld, TheButtonBarStaysInViewWhenTheColumnScrollsToItsEnd)
{
    ASSERT_TRUE(resizeTo(QSize(800, 600)));
    for (const char* Button : ManyWidgetButtons)
    {
        ASSERT_TRUE(click(Button)) << Button;
    }
    const int Opened = 1 + static_cast<int>(std::size(ManyWidgetButtons));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return shownWidgets().size() == Opened; }, 5000))
        << shownWidgets().size();
    norva::test::TDialogTestWindow::settle();

    QQuickItem* pBar = buttonBar();
    ASSERT_NE(pBar, nullptr);
    QQuickItem* pScroller = scrollerOf(pBar);
    ASSERT_NE(pScroller, nullptr);
    const int Range = pScroller->property("scrollRange").toInt();
    ASSERT_GT(Range, 0) << "the column holds its widgets without scrolling";
    QMetaObject::invokeMethod(pScroller, "scrollTo", Q_ARG(QVariant, Range));
    norva::test::TDialogTestWindow::settle();
    ASSERT_EQ(pScroller->property("contentY").toInt(), Range);
    norva::test::saveScreenshotWhenAsked(window.grabWindow(), QStringLiteral("sidebar-scrolled-800x600.png"));

    const QRectF Bar = sceneRect(pBar);
    const QRectF Shown = Bar & sceneRect(pScroller) & QRectF(QPointF(0, 0), window.size());
    EXPECT_EQ(Shown, Bar) << "the button bar shows " << Shown.height() << " of " << Bar.height();
    // The widgets scroll beneath the bar: the last one stands whole below it.
    QQuickItem* pLast = nullptr;
    for (QQuickItem* pWidget : shownWidgets())
    {
        if (pLast == nullptr || sceneRect(pWidget).bottom() > sceneRect(pLast).bottom())
        {
            pLast = pWidget;
        }
    }
    ASSERT_NE(pLast, nullptr);
    EXPECT_GE(sceneRect(pLast).top() + 0.5, Bar.bottom());
    EXPECT_LE(sceneRect(pLast).bottom(), sceneRect(pScroller).bottom() + 0.5);

    QQuickItem* pSkillsButton = findItem(pBar, QStringLiteral("button_0"));
    ASSERT_NE(pSkillsButton, nullptr);
    const QPointF Centre = pSkillsButton->mapToScene(QPointF(pSkillsButton->width() / 2, pSkillsButton->height() / 2));
    ASSERT_TRUE(Bar.contains(Centre));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return shownWidgets().size() == Opened - 1; }, 5000))
        << shownWidgets().size();
    EXPECT_TRUE(qmlWarnings.texts().isEmpty()) << qmlWarnings.texts().join('\n').toStdString();
}

// Buttons that come back to the bar give it another row. Where the column then no longer holds its
// panels and the battle list beneath them, it starts to scroll, which narrows the bar for the scroll
// bar while the bar is still growing; with the battle list toggled after, and at the full-HD height
// too, the bar settles each time without the QML reporting a binding loop.
TEST_F(SidebarInTheLocalWorld, TheButtonBarSettlesWhenButtonsComeBackAndTheColumnStartsToScroll)
{
    const auto pOptions = client->getClientOptions();
    ASSERT_NE(pOptions, nullptr);
    const norva::config::TButtonBarOptions Start = pOptions->getControlButtonsOptions();
    norva::config::TButtonBarOptions Fewer = Start;
    const std::vector<int> Hidden = {4, 8, 9, 14};
    for (const int Button : Hidden)
    {
        Fewer.enabledButtons.erase(std::remove(Fewer.enabledButtons.begin(), Fewer.enabledButtons.end(), Button),
                                   Fewer.enabledButtons.end());
        Fewer.disabledButtons.push_back(Button);
    }
    std::sort(Fewer.disabledButtons.begin(), Fewer.disabledButtons.end());

    ASSERT_TRUE(resizeTo(QSize(1920, 1080)));
    QQuickItem* pBar = buttonBar();
    ASSERT_NE(pBar, nullptr);
    QQuickItem* pScroller = scrollerOf(pBar);
    ASSERT_NE(pScroller, nullptr);
    QQuickItem* pColumn = pScroller->parentItem();
    QQuickItem* pUpper = findItem(pColumn, QStringLiteral("sidebarUpperPane"));
    QQuickItem* pBattleList = findItem(window.contentItem(), QStringLiteral("battleListWidget"));
    ASSERT_TRUE(pColumn && pUpper && pBattleList);
    const double Full = pUpper->height();
    // The bar lays its buttons out as the window draws its next frame: each change is waited for.
    const auto settlesTo = [](const std::function<bool()>& Done)
    {
        return QTest::qWaitFor(
            [&]
            {
                norva::test::TDialogTestWindow::settle();
                return Done();
            },
            5000);
    };
    pOptions->setControlButtonsOptions(Fewer);
    ASSERT_TRUE(settlesTo([&] { return pUpper->height() < Full; })) << "the hidden buttons took no row of the bar";
    const double Short = pUpper->height();

    // The column holds the shorter bar's panels and the battle list at its least height, not the
    // longer bar's.
    const double Offset = window.height() - pColumn->height();
    const int Height = qRound(Offset + Short + pBattleList->property("minHeight").toDouble() + (Full - Short) / 2);
    ASSERT_TRUE(resizeTo(QSize(1920, Height)));
    ASSERT_EQ(pScroller->property("scrollRange").toInt(), 0);
    pOptions->setControlButtonsOptions(Start);
    EXPECT_TRUE(settlesTo([&] { return pScroller->property("scrollRange").toInt() > 0; }))
        << "the column holds the longer bar";
    EXPECT_TRUE(qmlWarnings.texts().isEmpty()) << qmlWarnings.texts().join('\n').toStdString();

    for (const int WindowHeight : {Height, 1080})
    {
        SCOPED_TRACE(WindowHeight);
        ASSERT_TRUE(resizeTo(QSize(1920, WindowHeight)));
        for (const auto& Options : {Fewer, Start})
        {
            pOptions->setControlButtonsOptions(Options);
            norva::test::TDialogTestWindow::settle();
            for (int Toggle = 0; Toggle < 2; ++Toggle)
            {
                ASSERT_TRUE(click("button_1"));
            }
        }
    }
    EXPECT_TRUE(qmlWarnings.texts().isEmpty()) << qmlWarnings.texts().join('\n').toStdString();
}

} // namespace
