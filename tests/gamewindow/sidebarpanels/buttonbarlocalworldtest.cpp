// The button bar of the real game client in its shown window, signed in to the local world over
// loopback: a click on a widget's button opens the widget and the button stays down while the
// widget is shown, a second click closes it and lifts the button; a click on a dialog's button
// opens the dialog and leaves the button up, also after the dialog has closed.
#include "gamewindow/localworlddialogs.h"

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "contracts/sidebar/sidebartypes.h"
#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"
#include "highscores/ui/highscoresdialogcontroller.h"
#include "prey/ui/preydialogcontroller.h"
#include "questlog/ui/questlogcontroller.h"
#include "support/clientprocess.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace buttonbarlocalworldtest
{
namespace
{

using norva::contracts::EWidgetType;
using norva::gamewindow::TSidebarWidgetsManager;
using norva::test::findItem;

class ButtonBarInTheLocalWorld : public norva::test::TDialogsInTheLocalWorld
{
protected:
    QQuickItem* button(const char* ObjectName) const
    {
        return findItem(window.contentItem(), QString::fromLatin1(ObjectName));
    }

    void click(QQuickItem* pButton)
    {
        const QPointF Centre = pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
    }

    // Whether the widget of Type stands shown in a sidebar.
    bool widgetShown(EWidgetType Type) const
    {
        const auto pWidgets = client->findService<TSidebarWidgetsManager>();
        norva::contracts::TSidebarWidgetControllerBase* pWidget = pWidgets ? pWidgets->getWidget(Type) : nullptr;
        QQuickItem* pItem = pWidget ? pWidget->getWidgetItem() : nullptr;
        return pItem != nullptr && pItem->isVisible();
    }

    // Whether the button looks pressed.
    static bool down(const QQuickItem* pButton) { return pButton->property("_down").toBool(); }
};

TEST_F(ButtonBarInTheLocalWorld, AWidgetsButtonStaysDownExactlyWhileItsWidgetIsShown)
{
    ASSERT_TRUE(resizeTo({1920, 1080}));
    struct TWidgetButton
    {
        const char* objectName;
        EWidgetType type;
    };
    const TWidgetButton Buttons[] = {
        {"button_0", norva::contracts::SKILLS_WIDGET},
        {"button_3", norva::contracts::VIP_WIDGET},
        {"button_6", norva::contracts::QUEST_TRACKER_WIDGET},
        {"button_9", norva::contracts::PREY_WIDGET},
    };
    for (const TWidgetButton& Case : Buttons)
    {
        SCOPED_TRACE(Case.objectName);
        QQuickItem* pButton = button(Case.objectName);
        ASSERT_NE(pButton, nullptr);
        // Whatever the character's layout opened, the widget is closed to start with.
        if (widgetShown(Case.type))
        {
            click(pButton);
            ASSERT_TRUE(norva::test::waitWithEvents([&] { return !widgetShown(Case.type); }, 10000));
        }
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return !down(pButton); }, 10000));

        click(pButton);
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return widgetShown(Case.type); }, 10000));
        EXPECT_TRUE(norva::test::waitWithEvents([&] { return down(pButton); }, 10000));

        click(pButton);
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return !widgetShown(Case.type); }, 10000));
        EXPECT_TRUE(norva::test::waitWithEvents([&] { return !down(pButton); }, 10000));
        norva::test::TDialogTestWindow::settle();
        EXPECT_FALSE(down(pButton));
    }
    EXPECT_TRUE(qmlWarnings.texts().isEmpty()) << qmlWarnings.texts().join('\n').toStdString();
}

TEST_F(ButtonBarInTheLocalWorld, ADialogsButtonOpensItsDialogAndStaysUp)
{
    ASSERT_TRUE(resizeTo({1920, 1080}));
    struct TDialogButton
    {
        const char* objectName;
        std::function<norva::contracts::TDialogControllerBase*()> dialog;
    };
    const auto dialogOf = [this](auto* pType)
    {
        using TController = std::remove_pointer_t<decltype(pType)>;
        return [this]() -> norva::contracts::TDialogControllerBase*
        { return client->findService<TController>().get(); };
    };
    const TDialogButton Buttons[] = {
        {"button_5", dialogOf(static_cast<norva::questlog::TQuestLogController*>(nullptr))},
        {"button_8", dialogOf(static_cast<norva::prey::TPreyDialogController*>(nullptr))},
        {"button_20", dialogOf(static_cast<norva::highscores::THighscoresDialogController*>(nullptr))},
    };
    for (const TDialogButton& Case : Buttons)
    {
        SCOPED_TRACE(Case.objectName);
        QQuickItem* pButton = button(Case.objectName);
        norva::contracts::TDialogControllerBase* pDialog = Case.dialog();
        ASSERT_TRUE(pButton && pDialog);
        const auto open = [&] { return pDialog->getDialogItem() != nullptr && pDialog->getDialogItem()->isVisible(); };

        click(pButton);
        ASSERT_TRUE(norva::test::waitWithEvents(open, 10000));
        norva::test::TDialogTestWindow::settle();
        EXPECT_FALSE(down(pButton));

        QTest::keyClick(&window, Qt::Key_Escape);
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return !open(); }, 10000));
        norva::test::TDialogTestWindow::settle();
        EXPECT_FALSE(down(pButton));
    }
    EXPECT_TRUE(qmlWarnings.texts().isEmpty()) << qmlWarnings.texts().join('\n').toStdString();
}

} // namespace
} // namespace buttonbarlocalworldtest
