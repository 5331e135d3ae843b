// The store's purchase success notice on its real QML: the server's message shows as plain text,
// a second message replaces the first, and OK or Escape close it.
#include "dialogtestwindow.h"

#include "store/ui/dialogs/storedialogsqmltypes.h"
#include "store/ui/dialogs/storepurchasesuccessdialogcontroller.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using norva::store::TStorePurchaseSuccessDialogController;
using norva::test::findItem;
using norva::test::TDialogTestWindow;

class StorePurchaseSuccessDialogTest : public testing::Test
{
protected:
    StorePurchaseSuccessDialogTest() { norva::store::registerStoreDialogsQmlTypes(); }

    TDialogTestWindow m_Window;
};

TEST_F(StorePurchaseSuccessDialogTest, TheServersMessageShowsAsPlainTextAndANewMessageReplacesIt)
{
    TStorePurchaseSuccessDialogController Controller(m_Window.engine(), m_Window.contentItem());
    const QString Markup = QStringLiteral("You bought <img src=\"http://x/y.png\"><b>5 potions</b>.");
    Controller.showDialog(Markup);
    TDialogTestWindow::settle();
    ASSERT_NE(Controller.getDialogItem(), nullptr);
    QQuickItem* pText = findItem(Controller.getDialogItem(), "messageText");
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->property("text").toString(), Markup);
    EXPECT_EQ(pText->property("textFormat").toInt(), static_cast<int>(Qt::PlainText));

    Controller.showDialog(QStringLiteral("Your coins arrived."));
    TDialogTestWindow::settle();
    ASSERT_NE(Controller.getDialogItem(), nullptr);
    pText = findItem(Controller.getDialogItem(), "messageText");
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->property("text").toString(), QStringLiteral("Your coins arrived."));
}

TEST_F(StorePurchaseSuccessDialogTest, OkAndEscapeCloseTheNotice)
{
    TStorePurchaseSuccessDialogController Controller(m_Window.engine(), m_Window.contentItem());
    QSignalSpy Closed(&Controller, &TStorePurchaseSuccessDialogController::dialogClosed);

    Controller.showDialog(QStringLiteral("Done."));
    TDialogTestWindow::settle();
    QQuickItem* pOk = findItem(Controller.getDialogItem(), "okButton");
    ASSERT_NE(pOk, nullptr);
    QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier,
                      pOk->mapToScene(QPointF(pOk->width() / 2, pOk->height() / 2)).toPoint());
    TDialogTestWindow::settle();
    EXPECT_EQ(Closed.size(), 1);
    EXPECT_EQ(Controller.getDialogItem(), nullptr);

    Controller.showDialog(QStringLiteral("Done again."));
    TDialogTestWindow::settle();
    ASSERT_NE(Controller.getDialogItem(), nullptr);
    QTest::keyClick(m_Window.window(), Qt::Key_Escape);
    TDialogTestWindow::settle();
    EXPECT_EQ(Closed.size(), 2);
    EXPECT_EQ(Controller.getDialogItem(), nullptr);
}

} // namespace
