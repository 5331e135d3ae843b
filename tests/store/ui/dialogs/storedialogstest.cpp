// The store's hireling configuration and credit transfer dialogs on their real QML: what the player
// types and picks reaches the store's signals, empty names keep the hireling dialog open, and the
// credit numbers are grouped the English way.
#include "dialogtestwindow.h"
#include "support/englishtexts.h"

#include "store/ui/dialogs/hirelingconfigurationdialogcontroller.h"
#include "store/ui/dialogs/storedialogsqmltypes.h"
#include "store/ui/dialogs/transfercreditsdialogcontroller.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using norva::creatures::ECreatureSex;
using norva::store::THirelingConfigurationDialogController;
using norva::store::TTransferCreditsDialogController;
using norva::test::findItem;
using norva::test::TDialogTestWindow;

class StoreDialogsTest : public testing::Test
{
protected:
    StoreDialogsTest() { norva::store::registerStoreDialogsQmlTypes(); }

    void click(QQuickItem* pDialog, const QString& ObjectName)
    {
        ASSERT_NE(pDialog, nullptr);
        QQuickItem* pItem = findItem(pDialog, ObjectName);
        ASSERT_NE(pItem, nullptr) << ObjectName.toStdString();
        QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier,
                          pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
        TDialogTestWindow::settle();
    }

    void type(QQuickItem* pDialog, const QString& FieldName, const QString& Text)
    {
        ASSERT_NE(pDialog, nullptr);
        QQuickItem* pField = findItem(pDialog, FieldName);
        ASSERT_NE(pField, nullptr) << FieldName.toStdString();
        pField->setProperty("text", Text);
        TDialogTestWindow::settle();
    }

    TDialogTestWindow m_Window;
};

TEST_F(StoreDialogsTest, TheHirelingsNameAndSexReachTheStoreAndAnEmptyNameKeepsTheDialogOpen)
{
    struct TCase
    {
        const char* name;
        QString typed;
        QString sexButton;
        ECreatureSex sex;
    };
    const std::vector<TCase> Cases = {
        {"the preselected sex", "Brunhild", "", ECreatureSex::Male},
        {"female chosen", "Odalie", "femaleButton", ECreatureSex::Female},
        {"male chosen after female", "Torvin", "maleButton", ECreatureSex::Male},
        // The name field takes the whole 30 characters a name may have.
        {"a name of 30 characters", "Abcdefghij Klmnopqrst Uvwxyzab", "", ECreatureSex::Male},
    };
    THirelingConfigurationDialogController Controller(m_Window.engine(), m_Window.contentItem());
    int OfferId = 900;
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        Controller.showDialog(++OfferId);
        TDialogTestWindow::settle();
        QSignalSpy Done(&Controller, &THirelingConfigurationDialogController::hirelingConfigurationDone);
        if (Case.sexButton == "maleButton")
        {
            click(Controller.getDialogItem(), "femaleButton");
        }
        if (!Case.sexButton.isEmpty())
        {
            click(Controller.getDialogItem(), Case.sexButton);
        }
        type(Controller.getDialogItem(), "nameField", Case.typed);
        click(Controller.getDialogItem(), "okButton");
        ASSERT_EQ(Done.size(), 1);
        EXPECT_EQ(Done.at(0).at(0).value<norva::store::TOfferID>(), OfferId);
        EXPECT_EQ(Done.at(0).at(1).toString(), Case.typed);
        EXPECT_EQ(Done.at(0).at(2).value<ECreatureSex>(), Case.sex);
        EXPECT_EQ(Controller.getDialogItem(), nullptr);
    }

    // An empty name: nothing is reported and the dialog stays, from the QML and from the slot.
    Controller.showDialog(5);
    TDialogTestWindow::settle();
    QSignalSpy Done(&Controller, &THirelingConfigurationDialogController::hirelingConfigurationDone);
    QSignalSpy Closed(&Controller, &THirelingConfigurationDialogController::dialogClosed);
    norva::test::sendKey(findItem(Controller.getDialogItem(), "nameField"), Qt::Key_Return);
    Controller.requestHireling(QString(), 2);
    TDialogTestWindow::settle();
    EXPECT_TRUE(Done.isEmpty());
    EXPECT_TRUE(Closed.isEmpty());
    ASSERT_NE(Controller.getDialogItem(), nullptr);

    // Another offer's dialog closes this one and configures the other offer.
    Controller.showDialog(6);
    TDialogTestWindow::settle();
    EXPECT_EQ(Closed.size(), 1);
    EXPECT_EQ(Controller.getOfferId(), 6);
    click(Controller.getDialogItem(), "cancelButton");
    EXPECT_EQ(Closed.size(), 2);
    EXPECT_TRUE(Done.isEmpty());
    EXPECT_EQ(Controller.getDialogItem(), nullptr);
}

TEST_F(StoreDialogsTest, TheCreditTransferClosesBeforeItAsksForTheReceiverAndAmount)
{
    // The English texts, in which the amount says what it counts.
    const norva::test::TEnglishTexts Texts;
    TTransferCreditsDialogController Controller(m_Window.engine(), m_Window.contentItem());
    Controller.showDialog(12500, 250);
    TDialogTestWindow::settle();
    ASSERT_NE(Controller.getDialogItem(), nullptr);
    EXPECT_EQ(Controller.getTransferableCredits(), 12500);
    EXPECT_EQ(Controller.getCreditPacketSize(), 250);
    EXPECT_EQ(Controller.getMaximumNameLength(), 29);
    EXPECT_EQ(findItem(Controller.getDialogItem(), "receiverField")->property("maximumLength").toInt(), 29);
    EXPECT_EQ(findItem(Controller.getDialogItem(), "amountText")->property("text").toString(), "Coins to transfer: 250");

    // Two packets more, one less: 500 credits, each step a whole packet.
    click(Controller.getDialogItem(), "moreButton");
    click(Controller.getDialogItem(), "moreButton");
    click(Controller.getDialogItem(), "lessButton");
    EXPECT_EQ(findItem(Controller.getDialogItem(), "amountText")->property("text").toString(), "Coins to transfer: 500");
    type(Controller.getDialogItem(), "receiverField", "Mira Stone");

    QSignalSpy Requested(&Controller, &TTransferCreditsDialogController::transferRequested);
    bool ClosedBeforeRequest = false;
    QObject::connect(&Controller, &TTransferCreditsDialogController::transferRequested,
                     [&] { ClosedBeforeRequest = Controller.getDialogItem() == nullptr; });
    click(Controller.getDialogItem(), "transferButton");
    ASSERT_EQ(Requested.size(), 1);
    EXPECT_EQ(Requested.at(0).at(0).toString(), "Mira Stone");
    EXPECT_EQ(Requested.at(0).at(1).value<norva::store::TStoreCredits>(), 500);
    EXPECT_TRUE(ClosedBeforeRequest);

    // The controller passes on what it is given, negative amounts widened with their sign.
    Controller.showDialog(0x100000005LL, 1);
    EXPECT_EQ(Controller.getTransferableCredits(), 5) << "QML sees the low 32 bits";
    Controller.requestTransfer(QString(), -3);
    ASSERT_EQ(Requested.size(), 2);
    EXPECT_EQ(Requested.at(1).at(1).value<norva::store::TStoreCredits>(), -3);

    Controller.showDialog(100, 10);
    TDialogTestWindow::settle();
    QSignalSpy Closed(&Controller, &TTransferCreditsDialogController::dialogClosed);
    click(Controller.getDialogItem(), "cancelButton");
    EXPECT_EQ(Closed.size(), 1);
    EXPECT_EQ(Requested.size(), 2);
}

TEST_F(StoreDialogsTest, CreditNumbersAreGroupedByThousandsWithCommas)
{
    TTransferCreditsDialogController Controller(m_Window.engine(), m_Window.contentItem());
    const std::vector<std::pair<int, QString>> Cases = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-25000, "-25,000"}};
    for (const auto& [Value, Text] : Cases)
    {
        EXPECT_EQ(Controller.formatCreditNumber(Value), Text) << Value;
    }
}

} // namespace
