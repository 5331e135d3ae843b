// The world-transfer and main-character-change dialogs on their real QML: the conditions and
// worlds shown, and what a confirmation emits.
#include "dialogtestwindow.h"

#include "store/ui/dialogs/characterworldtransferdialogcontroller.h"
#include "store/ui/dialogs/maincharacterchangedialogcontroller.h"
#include "store/ui/dialogs/storedialogsqmltypes.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using norva::store::TCharacterWorldTransferDialogController;
using norva::store::TMainCharacterChangeDialogController;
using norva::store::TQmlTargetWorld;
using norva::store::TQmlWorldTransferCondition;
using norva::store::TWorldTransferInformation;
using norva::test::findItem;
using norva::test::TDialogTestWindow;

TWorldTransferInformation transferInformation()
{
    TWorldTransferInformation Information;
    Information.targetWorlds = {{"Aldora", false, false, 0}, {"Brisk", true, false, 2}, {"Cupola", true, true, 7}};
    return Information;
}

class AccountDialogsTest : public testing::Test
{
protected:
    AccountDialogsTest() { norva::store::registerStoreDialogsQmlTypes(); }

    ~AccountDialogsTest() override
    {
        m_Transfer.close();
        m_MainChar.close();
        TDialogTestWindow::settle();
    }

    QQuickItem* item(QQuickItem* pRoot, const QString& ObjectName)
    {
        QQuickItem* pItem = findItem(pRoot, ObjectName);
        EXPECT_NE(pItem, nullptr) << ObjectName.toStdString();
        return pItem;
    }

    void click(QQuickItem* pItem)
    {
        ASSERT_NE(pItem, nullptr);
        const QPointF Centre = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2));
        QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
        TDialogTestWindow::settle();
    }

    TDialogTestWindow m_Window;
    TCharacterWorldTransferDialogController m_Transfer{m_Window.engine(), m_Window.contentItem()};
    TMainCharacterChangeDialogController m_MainChar{m_Window.engine(), m_Window.contentItem()};
};

TEST_F(AccountDialogsTest, ACleanCharacterMeetsAllConditionsAndTransfersToTheChosenWorld)
{
    m_Transfer.showDialog(77, "Knight <Blue>", transferInformation());
    TDialogTestWindow::settle();
    QQuickItem* pDialog = m_Transfer.getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_TRUE(m_Transfer.getCanTransfer());
    EXPECT_EQ(item(pDialog, "characterNameText")->property("text").toString(), "Knight <Blue>");
    const QStringList Texts = {
        qtTrId("characterworldtransfer_no_redskull"), qtTrId("characterworldtransfer_no_blackskull"),
        qtTrId("characterworldtransfer_not_guild_leader"), qtTrId("characterworldtransfer_not_house_owner"),
        qtTrId("characterworldtransfer_no_coin_offers")};
    ASSERT_EQ(m_Transfer.getConditions().size(), 5);
    for (int Index = 0; Index < 5; ++Index)
    {
        EXPECT_TRUE(m_Transfer.getConditions().at(Index)->property("meetsCondition").toBool());
        EXPECT_EQ(m_Transfer.getConditions().at(Index)->property("conditionText").toString(), Texts.at(Index));
        EXPECT_TRUE(item(pDialog, QStringLiteral("condition_%1").arg(Index))
                        ->property("text")
                        .toString()
                        .endsWith(Texts.at(Index)));
    }
    EXPECT_FALSE(item(pDialog, "transferButton")->property("enabled").toBool()) << "no world chosen yet";

    QSignalSpy Confirmed(&m_Transfer, &TCharacterWorldTransferDialogController::targetWorldConfirmed);
    QSignalSpy Closed(&m_Transfer, &TCharacterWorldTransferDialogController::dialogClosed);
    click(item(pDialog, "worldRow_Brisk"));
    EXPECT_TRUE(item(pDialog, "transferButton")->property("enabled").toBool());
    click(item(pDialog, "transferButton"));
    ASSERT_EQ(Confirmed.size(), 1);
    EXPECT_EQ(Confirmed.front().at(0).toInt(), 77);
    EXPECT_EQ(Confirmed.front().at(1).toString(), "Brisk");
    EXPECT_EQ(Closed.size(), 1);
    EXPECT_EQ(m_Transfer.getDialogItem(), nullptr);
    EXPECT_TRUE(m_Transfer.getConditions().isEmpty());
    EXPECT_TRUE(m_Transfer.getWorlds().isEmpty());
}

TEST_F(AccountDialogsTest, AnyBlockingConditionForbidsTheTransfer)
{
    struct TCase
    {
        bool TWorldTransferInformation::*flag;
        int condition;
        const char* text;
    };
    const TCase Cases[] = {
        {&TWorldTransferInformation::hasRedSkull, 0, "characterworldtransfer_redskull"},
        {&TWorldTransferInformation::hasBlackSkull, 1, "characterworldtransfer_blackskull"},
        {&TWorldTransferInformation::isGuildLeader, 2, "characterworldtransfer_guild_leader"},
        {&TWorldTransferInformation::isHouseOwner, 3, "characterworldtransfer_house_owner"},
        {&TWorldTransferInformation::hasCoinOffers, 4, "characterworldtransfer_coin_offers"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.text);
        TWorldTransferInformation Information = transferInformation();
        Information.*Case.flag = true;
        QSignalSpy Closed(&m_Transfer, &TCharacterWorldTransferDialogController::dialogClosed);
        m_Transfer.showDialog(5, "Knight", Information);
        TDialogTestWindow::settle();
        EXPECT_EQ(Closed.size(), 1) << "every opening closes the previous one";
        EXPECT_FALSE(m_Transfer.getCanTransfer());
        for (int Index = 0; Index < 5; ++Index)
        {
            EXPECT_EQ(m_Transfer.getConditions().at(Index)->property("meetsCondition").toBool(),
                      Index != Case.condition);
        }
        EXPECT_EQ(m_Transfer.getConditions().at(Case.condition)->property("conditionText").toString(),
                  qtTrId(Case.text));
        click(item(m_Transfer.getDialogItem(), "worldRow_Aldora"));
        EXPECT_FALSE(item(m_Transfer.getDialogItem(), "transferButton")->property("enabled").toBool());
    }
}

TEST_F(AccountDialogsTest, AnEmptyWorldNameLeavesTheDialogOpen)
{
    m_Transfer.showDialog(5, "Knight", transferInformation());
    TDialogTestWindow::settle();
    QSignalSpy Confirmed(&m_Transfer, &TCharacterWorldTransferDialogController::targetWorldConfirmed);
    m_Transfer.requestWorldTransfer(QString());
    EXPECT_EQ(Confirmed.size(), 0);
    ASSERT_NE(m_Transfer.getDialogItem(), nullptr);
    EXPECT_EQ(m_Transfer.getWorlds().size(), 3);

    // A locked world cannot be chosen in the view.
    click(item(m_Transfer.getDialogItem(), "worldRow_Cupola"));
    EXPECT_FALSE(item(m_Transfer.getDialogItem(), "transferButton")->property("enabled").toBool());

    norva::test::sendKey(m_Transfer.getDialogItem(), Qt::Key_Escape);
    EXPECT_EQ(m_Transfer.getDialogItem(), nullptr);
    EXPECT_EQ(Confirmed.size(), 0);
}

TEST(TargetWorld, DetailedNameCarriesThePvpTypeAndTheNotes)
{
    const QString Open = qtTrId("world_pvp_open");
    const QString Unknown = qtTrId("dummy_unknown");
    struct TCase
    {
        bool premium;
        bool locked;
        int pvp;
        QString expected;
    };
    const TCase Cases[] = {
        {false, false, 0, qtTrId("characterworldtransfer_world_name").arg("Aldora", Open)},
        {true, false, 0,
         qtTrId("characterworldtransfer_world_name_detail")
             .arg("Aldora", Open, qtTrId("characterworldtransfer_world_premium"))},
        {false, true, 9,
         qtTrId("characterworldtransfer_world_name_detail")
             .arg("Aldora", Unknown, qtTrId("characterworldtransfer_world_locked"))},
        {true, true, -1,
         qtTrId("characterworldtransfer_world_name_detail")
             .arg("Aldora", Unknown, qtTrId("characterworldtransfer_world_premium_and_locked"))},
    };
    for (const TCase& Case : Cases)
    {
        EXPECT_EQ(TQmlTargetWorld("Aldora", Case.premium, Case.locked, Case.pvp).getDetailedWorldName(), Case.expected);
    }
}

TEST_F(AccountDialogsTest, TheChosenMainCharacterIsConfirmed)
{
    m_MainChar.showDialog(9, {{"Anna", "Aldora", "Druid", 120}, {"Mira", "Brisk", "Paladin", 45}});
    TDialogTestWindow::settle();
    QQuickItem* pDialog = m_MainChar.getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    ASSERT_EQ(m_MainChar.getMainCharInfos().size(), 2);
    EXPECT_EQ(m_MainChar.getMainCharInfos().at(1)->property("level").toInt(), 45);
    EXPECT_EQ(m_MainChar.getMainCharInfos().at(1)->property("worldName").toString(), "Brisk");
    EXPECT_FALSE(item(pDialog, "changeButton")->property("enabled").toBool());
    EXPECT_EQ(item(pDialog, "changeButton")->property("text").toString(), qtTrId("store_buy_now"));
    EXPECT_EQ(item(pDialog, "characterColumnCaption")->property("text").toString(),
              qtTrId("maincharacterchange_column_character"));
    EXPECT_EQ(item(pDialog, "worldColumnCaption")->property("text").toString(),
              qtTrId("maincharacterchange_column_world"));
    QQuickItem* pMiraRow = item(pDialog, "mainCharRow_Mira");
    ASSERT_NE(pMiraRow, nullptr);
    EXPECT_EQ(item(pMiraRow, "characterCell")->property("text").toString(), "Mira (45, Paladin)");
    EXPECT_EQ(item(pMiraRow, "worldCell")->property("text").toString(), "Brisk");
    EXPECT_FALSE(item(pDialog, "noCharacterAvailableText")->isVisible());

    QSignalSpy Confirmed(&m_MainChar, &TMainCharacterChangeDialogController::mainCharChangeConfirmed);
    m_MainChar.requestMainCharChange(QString());
    EXPECT_EQ(Confirmed.size(), 0);
    EXPECT_NE(m_MainChar.getDialogItem(), nullptr);

    click(item(pDialog, "mainCharRow_Mira"));
    click(item(pDialog, "changeButton"));
    ASSERT_EQ(Confirmed.size(), 1);
    EXPECT_EQ(Confirmed.front().at(0).toInt(), 9);
    EXPECT_EQ(Confirmed.front().at(1).toString(), "Mira");
    EXPECT_EQ(m_MainChar.getDialogItem(), nullptr);
    EXPECT_TRUE(m_MainChar.getMainCharInfos().isEmpty());
    // The offer stays with the closed dialog until the store shows it for another one.
    m_MainChar.requestMainCharChange("Anna");
    ASSERT_EQ(Confirmed.size(), 2);
    EXPECT_EQ(Confirmed.back().at(0).toInt(), 9);
    EXPECT_EQ(Confirmed.back().at(1).toString(), "Anna");

    m_MainChar.showDialog(10, {{"Anna", "Aldora", "Druid", 120}});
    TDialogTestWindow::settle();
    QSignalSpy Closed(&m_MainChar, &TMainCharacterChangeDialogController::dialogClosed);
    click(item(m_MainChar.getDialogItem(), "cancelButton"));
    EXPECT_EQ(Closed.size(), 1);
    EXPECT_EQ(Confirmed.size(), 2);
}

TEST_F(AccountDialogsTest, WithoutCandidatesTheMainCharacterDialogOpensAndSaysSo)
{
    m_MainChar.showDialog(9, {{"Anna", "Aldora", "Druid", 120}});
    TDialogTestWindow::settle();
    QSignalSpy Closed(&m_MainChar, &TMainCharacterChangeDialogController::dialogClosed);

    // A new offer while open replaces the old one's candidates.
    m_MainChar.showDialog(11, {});
    TDialogTestWindow::settle();
    EXPECT_EQ(Closed.size(), 1);
    QQuickItem* pDialog = m_MainChar.getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_TRUE(m_MainChar.getMainCharInfos().isEmpty());
    EXPECT_EQ(findItem(pDialog, "mainCharRow_Anna"), nullptr);
    QQuickItem* pMessage = item(pDialog, "noCharacterAvailableText");
    ASSERT_NE(pMessage, nullptr);
    EXPECT_TRUE(pMessage->isVisible());
    EXPECT_EQ(pMessage->property("text").toString(), qtTrId("maincharacterchange_message_nocharacteravailable"));
    EXPECT_FALSE(item(pDialog, "changeButton")->property("enabled").toBool());
}

} // namespace
