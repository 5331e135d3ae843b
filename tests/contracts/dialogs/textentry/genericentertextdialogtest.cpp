// The generic text-entry dialog on its real QML: what the view shows and what OK and Cancel emit.
#include "textentrydialogtest.h"

#include "contracts/dialogs/genericentertextdialogcontroller.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using norva::contracts::TGenericEnterTextDialogController;
using norva::test::findItem;
using norva::test::TDialogTestWindow;
using norva::test::TTextEntryDialogTest;
using norva::test::typeText;

class GenericEnterTextDialogTest : public TTextEntryDialogTest<TGenericEnterTextDialogController>
{
protected:
    GenericEnterTextDialogTest()
        : TTextEntryDialogTest("Rename", "Enter a <b>new</b> name", 29)
    {
    }

    void setFieldText(const QString& Text) { item("textField")->setProperty("text", Text); }

    // The order in which the controller's signals came, by name.
    void record(QStringList& Order)
    {
        QObject::connect(&m_Controller, &TGenericEnterTextDialogController::dialogClosed,
                         [&Order] { Order.append("dialogClosed"); });
        QObject::connect(&m_Controller, &TGenericEnterTextDialogController::abort, [&Order] { Order.append("abort"); });
        QObject::connect(&m_Controller, &TGenericEnterTextDialogController::textEntered,
                         [&Order](const QString& Text) { Order.append("textEntered " + Text); });
    }
};

TEST_F(GenericEnterTextDialogTest, ShowsItsTextsAndLimitsTheField)
{
    m_Controller.showDialog("Old Name");
    TDialogTestWindow::settle();
    ASSERT_NE(m_Controller.getDialogItem(), nullptr);
    EXPECT_TRUE(m_Controller.getDialogItem()->isVisible());
    EXPECT_EQ(m_Controller.getDialogItem()->property("caption").toString(), "Rename");
    EXPECT_EQ(item("descriptionText")->property("text").toString(), "Enter a <b>new</b> name");
    EXPECT_EQ(item("descriptionText")->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(item("textField")->property("text").toString(), "Old Name");
    EXPECT_EQ(item("textField")->property("maximumLength").toInt(), 29);

    QQuickItem* pField = item("textField");
    pField->forceActiveFocus();
    pField->setProperty("text", "");
    typeText(m_Window.window(), QString(35, 'a'));
    TDialogTestWindow::settle();
    EXPECT_EQ(pField->property("text").toString(), QString(29, 'a'));
}

TEST_F(GenericEnterTextDialogTest, OkAndCancelCloseFirstAndThenReport)
{
    struct TCase
    {
        const char* name;
        QString text;
        bool acceptEmpty;
        const char* button;
        QStringList expected;
        QString storedAfter;
    };
    const TCase Cases[] = {
        {"ok with text", "Knight Blue", false, "okButton", {"dialogClosed", "textEntered Knight Blue"}, "Knight Blue"},
        {"ok with an empty field", "", false, "okButton", {"dialogClosed", "abort"}, ""},
        {"ok empty where empty is accepted", "", true, "okButton", {"dialogClosed", "textEntered "}, ""},
        {"cancel with text", "Knight Blue", false, "cancelButton", {"dialogClosed", "abort"}, "start"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        QStringList& Order = m_Order;
        Order.clear();
        m_Controller.setAcceptEmptyText(Case.acceptEmpty);
        m_Controller.showDialog("start");
        TDialogTestWindow::settle();
        setFieldText(Case.text);
        record(Order);
        click(Case.button);
        QObject::disconnect(&m_Controller, nullptr, nullptr, nullptr);
        EXPECT_EQ(Order, Case.expected);
        EXPECT_EQ(m_Controller.getDialogItem(), nullptr);
        EXPECT_EQ(m_Controller.getEnteredText(), Case.storedAfter);
    }
}

TEST_F(GenericEnterTextDialogTest, ReturnAcceptsAndEscapeCancels)
{
    QStringList& Order = m_Order;
    record(Order);
    m_Controller.showDialog("");
    TDialogTestWindow::settle();
    setFieldText("Hunters");
    norva::test::sendKey(item("textField"), Qt::Key_Return);
    EXPECT_EQ(Order, (QStringList{"dialogClosed", "textEntered Hunters"}));

    Order.clear();
    m_Controller.showDialog("");
    TDialogTestWindow::settle();
    norva::test::sendKey(item("textField"), Qt::Key_Escape);
    EXPECT_EQ(Order, (QStringList{"dialogClosed", "abort"}));
}

TEST_F(GenericEnterTextDialogTest, ASecondShowOnlyRaisesTheOpenDialog)
{
    m_Controller.showDialog("first");
    TDialogTestWindow::settle();
    QQuickItem* pFirstItem = m_Controller.getDialogItem();
    setFieldText("typed");
    m_Controller.showDialog("second");
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Controller.getDialogItem(), pFirstItem);
    EXPECT_EQ(item("textField")->property("text").toString(), "typed");
    EXPECT_EQ(m_Controller.getEnteredText(), "second");

    m_Controller.close();
    TDialogTestWindow::settle();
    m_Controller.showDialog("third");
    TDialogTestWindow::settle();
    EXPECT_EQ(item("textField")->property("text").toString(), "third");
}

TEST_F(GenericEnterTextDialogTest, DigitsOnlyFieldRejectsLetters)
{
    m_Controller.setIntOnly(true);
    m_Controller.showDialog("");
    TDialogTestWindow::settle();
    EXPECT_TRUE(m_Controller.getDialogItem()->property("intOnly").toBool());
    QQuickItem* pField = item("textField");
    pField->forceActiveFocus();
    typeText(m_Window.window(), "4a2b");
    TDialogTestWindow::settle();
    EXPECT_EQ(pField->property("text").toString(), "42");
}

} // namespace
