// The message dialog on its real QML in a shown window: keys and clicks reach the controller,
// which reports the button they mean.
#include "dialogtestwindow.h"

#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"

#include <QJSValue>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using namespace norva::contracts;
using norva::test::findItem;
using norva::test::findItems;
using norva::test::TDialogTestWindow;

class MessageDialogControllerTest : public testing::Test
{
protected:
    MessageDialogControllerTest()
        : m_Controller(m_Window.engine(), m_Window.contentItem(), nullptr)
    {
        QObject::connect(&m_Controller, &TMessageDialogController::buttonClicked,
                         [this](EMessageDialogButtonIdentifier Id)
                         { m_Events.push_back("button " + std::to_string(int(Id))); });
        QObject::connect(&m_Controller, &TMessageDialogController::acceptClicked,
                         [this] { m_Events.push_back("accept"); });
        QObject::connect(&m_Controller, &TMessageDialogController::discardClicked,
                         [this] { m_Events.push_back("discard"); });
        QObject::connect(&m_Controller, &TMessageDialogController::dialogClosed,
                         [this] { m_Events.push_back("closed"); });
    }

    void show(const std::vector<TMessageDialogButton>& Buttons)
    {
        m_Controller.showDialog("caption", "message", Buttons);
        TDialogTestWindow::settle();
        m_Events.clear();
    }

    // The key goes where the window sends it: to the dialog, which holds the focus.
    void press(int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QQuickItem* Dialog = m_Controller.getDialogItem();
        ASSERT_NE(Dialog, nullptr);
        EXPECT_TRUE(Dialog->hasFocus());
        norva::test::sendKey(Dialog, Key, Modifiers);
    }

    QList<QQuickItem*> buttonItems() { return findItems(m_Controller.getDialogItem(), "messageDialogButton"); }

    TDialogTestWindow m_Window;
    TMessageDialogController m_Controller;
    std::vector<std::string> m_Events;
};

using TEvents = std::vector<std::string>;

TEST_F(MessageDialogControllerTest, KeysAnswerTheStandardLists)
{
    const struct
    {
        const char* Name;
        std::vector<TMessageDialogButton> (*Create)();
        int Key;
        Qt::KeyboardModifiers Modifiers;
        TEvents Expected;
    } Cases[] = {
        {"ok Return", createOkButtons, Qt::Key_Return, Qt::NoModifier, {"button 0", "accept"}},
        {"ok keypad Enter", createOkButtons, Qt::Key_Enter, Qt::KeypadModifier, {"button 0", "accept"}},
        {"ok Esc", createOkButtons, Qt::Key_Escape, Qt::NoModifier, {"button 0", "accept"}},
        {"cancel Return", createCancelButtons, Qt::Key_Return, Qt::NoModifier, {"button 1", "discard"}},
        {"cancel Esc", createCancelButtons, Qt::Key_Escape, Qt::NoModifier, {"button 1", "discard"}},
        {"ok cancel Enter", createOkCancelButtons, Qt::Key_Enter, Qt::NoModifier, {"button 0", "accept"}},
        {"ok cancel Esc", createOkCancelButtons, Qt::Key_Escape, Qt::NoModifier, {"button 1", "discard"}},
        {"yes no Return", createYesNoButtons, Qt::Key_Return, Qt::NoModifier, {"button 2", "accept"}},
        {"yes no Esc", createYesNoButtons, Qt::Key_Escape, Qt::NoModifier, {"button 3", "discard"}},
        {"yes no Shift+Return", createYesNoButtons, Qt::Key_Return, Qt::ShiftModifier, {}},
        {"yes no Ctrl+Esc", createYesNoButtons, Qt::Key_Escape, Qt::ControlModifier, {}},
        {"yes no plain letter", createYesNoButtons, Qt::Key_Y, Qt::NoModifier, {}},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        show(Case.Create());
        press(Case.Key, Case.Modifiers);
        EXPECT_EQ(m_Events, Case.Expected);
    }
}

TEST_F(MessageDialogControllerTest, KeySharedByTwoButtonsPressesBothInButtonOrder)
{
    std::vector<TMessageDialogButton> Buttons;
    Buttons.emplace_back(Custom, "logout", TMessageDialogButton::ReturnAndEnterKeys);
    Buttons.emplace_back(Yes, "exit", TMessageDialogButton::ReturnAndEnterKeys | TMessageDialogButton::EscapeKey);
    show(Buttons);
    press(Qt::Key_Return);
    EXPECT_EQ(m_Events, (TEvents{"button 4", "button 2", "accept"}));
    m_Events.clear();
    press(Qt::Key_Escape);
    EXPECT_EQ(m_Events, (TEvents{"button 2", "accept"}));
}

TEST_F(MessageDialogControllerTest, IdentifiersOutsideAcceptAndDiscardOnlyReportTheButton)
{
    show(createOkButtons());
    for (int Identifier : {4, 5, -1})
    {
        m_Events.clear();
        m_Controller.onDialogButtonClicked(Identifier);
        EXPECT_EQ(m_Events, (TEvents{"button " + std::to_string(Identifier)}));
    }
}

TEST_F(MessageDialogControllerTest, ClickOnAButtonReportsItsIdentifier)
{
    show(createYesNoButtons());
    const QList<QQuickItem*> Buttons = buttonItems();
    ASSERT_EQ(Buttons.size(), 2);
    EXPECT_EQ(Buttons[0]->property("text").toString(), "yes");
    EXPECT_EQ(Buttons[1]->property("text").toString(), "no");
    const QPointF Centre = Buttons[1]->mapToScene(QPointF(Buttons[1]->width() / 2, Buttons[1]->height() / 2));
    QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Events, (TEvents{"button 3", "discard"}));
}

TEST_F(MessageDialogControllerTest, ClosesAfterTheSignalsOnlyWhenAskedTo)
{
    show(createOkButtons());
    press(Qt::Key_Return);
    EXPECT_EQ(m_Events, (TEvents{"button 0", "accept"}));
    EXPECT_NE(m_Controller.getDialogItem(), nullptr);

    m_Controller.setCloseOnButtonClick(true);
    show(createOkButtons());
    press(Qt::Key_Return);
    EXPECT_EQ(m_Events, (TEvents{"button 0", "accept", "closed"}));
    EXPECT_EQ(m_Controller.getDialogItem(), nullptr);
    // The copies of the buttons outlive the close.
    EXPECT_EQ(m_Controller.getButtons().size(), 1u);
}

int listLength(const QVariant& Value)
{
    if (Value.userType() == qMetaTypeId<QJSValue>())
    {
        return Value.value<QJSValue>().property("length").toInt();
    }
    return Value.toList().size();
}

// Records the length of the dialog's "buttons" list at every change.
class TButtonsWatcher : public QObject
{
    Q_OBJECT

public:
    explicit TButtonsWatcher(QQuickItem* Item)
        : m_pItem(Item)
    {
        connect(Item, SIGNAL(buttonsChanged()), this, SLOT(onButtonsChanged()));
    }

    std::vector<int> Lengths;

public slots:
    void onButtonsChanged() { Lengths.push_back(listLength(m_pItem->property("buttons"))); }

private:
    QQuickItem* m_pItem;
};

TEST_F(MessageDialogControllerTest, ShowingAgainReplacesTheButtonsThroughAnEmptyList)
{
    m_Controller.setTextCentered(true);
    m_Controller.setUseStyledText(true);
    show(createOkButtons());
    QQuickItem* Item = m_Controller.getDialogItem();
    ASSERT_NE(Item, nullptr);
    EXPECT_EQ(Item->property("caption").toString(), "caption");
    EXPECT_EQ(Item->property("message").toString(), "message");
    EXPECT_TRUE(Item->property("textCentered").toBool());
    EXPECT_TRUE(Item->property("useStyledText").toBool());
    EXPECT_EQ(Item->property("controller").value<QObject*>(), &m_Controller);
    ASSERT_NE(findItem(Item, "messageText"), nullptr);
    EXPECT_EQ(findItem(Item, "messageText")->property("text").toString(), "message");
    EXPECT_EQ(buttonItems().size(), 1);

    TButtonsWatcher Watcher(Item);
    m_Controller.showDialog("other", "text", createYesNoButtons());
    TDialogTestWindow::settle();
    EXPECT_EQ(Watcher.Lengths, (std::vector<int>{0, 2}));
    EXPECT_EQ(Item, m_Controller.getDialogItem());
    EXPECT_EQ(Item->property("caption").toString(), "other");
    EXPECT_EQ(buttonItems().size(), 2);
}

TEST_F(MessageDialogControllerTest, ReactionThatReplacesTheButtonsEndsTheKeyWalkSafely)
{
    std::vector<TMessageDialogButton> Buttons;
    Buttons.emplace_back(Custom, "first", TMessageDialogButton::ReturnAndEnterKeys);
    Buttons.emplace_back(Yes, "second", TMessageDialogButton::ReturnAndEnterKeys);
    show(Buttons);
    QObject::connect(&m_Controller, &TMessageDialogController::buttonClicked, &m_Controller,
                     [this] { m_Controller.setButtons(createOkButtons()); });
    press(Qt::Key_Return);
    EXPECT_EQ(m_Events, (TEvents{"button 4"}));
    ASSERT_EQ(m_Controller.getButtons().size(), 1u);
    EXPECT_EQ(m_Controller.getButtons()[0]->getIdentifier(), Ok);
}

TEST_F(MessageDialogControllerTest, WithoutAnItemNoButtonsAreKept)
{
    m_Controller.setButtons(createYesNoButtons());
    EXPECT_TRUE(m_Controller.getButtons().empty());
    m_Controller.onDialogReturnKeyPressed();
    EXPECT_TRUE(m_Events.empty());
}

} // namespace

#include "messagedialogcontrollertest.moc"
