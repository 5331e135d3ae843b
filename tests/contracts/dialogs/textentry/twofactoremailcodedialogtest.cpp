// The e-mail code dialog of the login on its real QML: its texts, the button for a new code and
// what OK and Cancel emit.
#include "textentrydialogtest.h"

#include "contracts/dialogs/twofactoremailcodeentertextdialogcontroller.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using norva::contracts::TTwoFactorEMailCodeEnterTextDialogController;
using norva::test::findItem;
using norva::test::TDialogTestWindow;
using norva::test::TTextEntryDialogTest;
using norva::test::typeText;

class TwoFactorEMailCodeDialogTest : public TTextEntryDialogTest<TTwoFactorEMailCodeEnterTextDialogController>
{
protected:
    TwoFactorEMailCodeDialogTest()
        : TTextEntryDialogTest("E-Mail Code", "Enter the code we sent", "Send a new code", 6)
    {
    }
};

TEST_F(TwoFactorEMailCodeDialogTest, ShowsItsTextsAndTheButtonOnlyWhenTheLoginWantsIt)
{
    m_Controller.showDialog("");
    TDialogTestWindow::settle();
    ASSERT_NE(m_Controller.getDialogItem(), nullptr);
    EXPECT_EQ(m_Controller.getDialogItem()->property("caption").toString(), "E-Mail Code");
    EXPECT_EQ(item("descriptionText")->property("text").toString(), "Enter the code we sent");
    EXPECT_EQ(item("codeField")->property("maximumLength").toInt(), 6);
    EXPECT_FALSE(item("requestNewCodeButton")->isVisible());
    EXPECT_FALSE(item("additionalInfoText")->isVisible());

    m_Controller.setButtonVisible(true);
    m_Controller.setAdditionalInfo("A new code is on its way.", true);
    TDialogTestWindow::settle();
    EXPECT_TRUE(item("requestNewCodeButton")->isVisible());
    EXPECT_EQ(item("requestNewCodeButton")->property("text").toString(), "Send a new code");
    EXPECT_TRUE(item("additionalInfoText")->isVisible());
    EXPECT_EQ(item("additionalInfoText")->property("text").toString(), "A new code is on its way.");

    // A new view starts from the stored state.
    m_Controller.close();
    m_Controller.showDialog("12");
    TDialogTestWindow::settle();
    EXPECT_TRUE(item("requestNewCodeButton")->isVisible());
    EXPECT_EQ(item("codeField")->property("text").toString(), "12");
}

TEST_F(TwoFactorEMailCodeDialogTest, TheNewCodeButtonReportsAndLeavesTheDialogOpen)
{
    m_Controller.setButtonVisible(true);
    m_Controller.showDialog("");
    TDialogTestWindow::settle();
    QSignalSpy Clicked(&m_Controller, &TTwoFactorEMailCodeEnterTextDialogController::buttonClicked);
    QSignalSpy Closed(&m_Controller, &TTwoFactorEMailCodeEnterTextDialogController::dialogClosed);
    click("requestNewCodeButton");
    EXPECT_EQ(Clicked.size(), 1);
    EXPECT_EQ(Closed.size(), 0);
    ASSERT_NE(m_Controller.getDialogItem(), nullptr);
    EXPECT_TRUE(m_Controller.getDialogItem()->isVisible());
}

TEST_F(TwoFactorEMailCodeDialogTest, OkWithACodeEntersItAndOkWithoutOneCancels)
{
    QStringList& Order = m_Order;
    QObject::connect(&m_Controller, &TTwoFactorEMailCodeEnterTextDialogController::dialogClosed,
                     [&Order] { Order.append("dialogClosed"); });
    QObject::connect(&m_Controller, &TTwoFactorEMailCodeEnterTextDialogController::abort,
                     [&Order] { Order.append("abort"); });
    QObject::connect(&m_Controller, &TTwoFactorEMailCodeEnterTextDialogController::textEntered,
                     [&Order](const QString& Text) { Order.append("textEntered " + Text); });

    m_Controller.showDialog("");
    TDialogTestWindow::settle();
    item("codeField")->forceActiveFocus();
    typeText(m_Window.window(), "K7Q2Z9X");
    TDialogTestWindow::settle();
    click("okButton");
    EXPECT_EQ(Order, (QStringList{"dialogClosed", "textEntered K7Q2Z9"}));
    EXPECT_EQ(m_Controller.getEnteredText(), "K7Q2Z9") << "readable after the dialog closed";

    Order.clear();
    m_Controller.showDialog("");
    TDialogTestWindow::settle();
    click("okButton");
    EXPECT_EQ(Order, (QStringList{"dialogClosed", "abort"}));
    EXPECT_EQ(m_Controller.getEnteredText(), QString());

    Order.clear();
    m_Controller.showDialog("123");
    TDialogTestWindow::settle();
    click("cancelButton");
    EXPECT_EQ(Order, (QStringList{"dialogClosed", "abort"}));
}

} // namespace
