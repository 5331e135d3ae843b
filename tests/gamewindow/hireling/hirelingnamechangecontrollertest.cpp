// The hireling rename on a real test session and the real name dialog: the server's request
// opens the dialog, the entered name becomes the rename action for the last requested hireling.
#include "dialogtestwindow.h"
#include "testgamesession.h"

#include "contracts/dialogs/genericentertextdialogcontroller.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/hireling/hirelingnamechangecontroller.h"
#include "input/actions/gameactionsethirelingname.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "support/tempinstallation.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using norva::gamewindow::THirelingNameChangeController;
using norva::input::TGameActionSetHirelingName;
using norva::test::findItem;
using norva::test::TDialogTestWindow;

class HirelingNameChangeTest : public testing::Test
{
protected:
    HirelingNameChangeTest()
    {
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_Controller.connectToGameSession(m_pSession);
    }

    ~HirelingNameChangeTest() override
    {
        m_Controller.connectToGameSession(nullptr);
        TDialogTestWindow::settle();
    }

    // The server asks to rename the hireling.
    void requestRename(uint32_t CreatureId, uint32_t ObjectId)
    {
        norva::protobuf::protocol::GameserverMessageHirelingNameChange Message;
        Message.set_creature_id(CreatureId);
        Message.set_object_id(ObjectId);
        m_pSession->getPlayerProtocolMessageHandler()->handleHirelingNameChangeMessage(Message);
        TDialogTestWindow::settle();
    }

    QQuickItem* dialogItem() const { return m_Controller.getNameDialog()->getDialogItem(); }

    void enterName(const QString& Name)
    {
        ASSERT_NE(dialogItem(), nullptr);
        QQuickItem* pField = findItem(dialogItem(), "textField");
        ASSERT_NE(pField, nullptr);
        pField->setProperty("text", Name);
        QQuickItem* pOk = findItem(dialogItem(), "okButton");
        ASSERT_NE(pOk, nullptr);
        QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier,
                          pOk->mapToScene(QPointF(pOk->width() / 2, pOk->height() / 2)).toPoint());
        TDialogTestWindow::settle();
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    TDialogTestWindow m_Window;
    THirelingNameChangeController m_Controller{m_Window.engine(), m_Window.contentItem()};
};

std::shared_ptr<TGameActionSetHirelingName> publishedRename(const QSignalSpy& Published, int Index)
{
    return std::dynamic_pointer_cast<TGameActionSetHirelingName>(
        Published.at(Index).at(0).value<std::shared_ptr<norva::input::IGameAction>>());
}

TEST_F(HirelingNameChangeTest, TheServersRequestOpensTheDialogAndTheNameRenamesTheHireling)
{
    QSignalSpy Published(&m_Controller, &THirelingNameChangeController::publishGameAction);
    requestRename(0x40001234, 77);
    ASSERT_NE(dialogItem(), nullptr);
    EXPECT_TRUE(dialogItem()->isVisible());
    EXPECT_EQ(dialogItem()->property("caption").toString(), qtTrId("request_hireling_name_change_caption"));
    EXPECT_EQ(findItem(dialogItem(), "textField")->property("maximumLength").toInt(), 30);
    EXPECT_EQ(findItem(dialogItem(), "textField")->property("text").toString(), QString());

    enterName("Gormund");
    ASSERT_EQ(Published.size(), 1);
    const auto pRename = publishedRename(Published, 0);
    ASSERT_NE(pRename, nullptr);
    EXPECT_EQ(pRename->getType(), 103);
    EXPECT_EQ(pRename->getName(), "Gormund");
    EXPECT_EQ(pRename->getObjectId(), 77u);
    EXPECT_EQ(pRename->getCreatureId(), 0x40001234u);
    EXPECT_EQ(m_Controller.getLastEnteredName(), "Gormund");
    EXPECT_EQ(dialogItem(), nullptr);
}

TEST_F(HirelingNameChangeTest, ALaterRequestRenamesTheLaterHirelingAndAnEmptyNameNone)
{
    QSignalSpy Published(&m_Controller, &THirelingNameChangeController::publishGameAction);
    requestRename(0x40000001, 11);
    requestRename(0x40000002, 22);
    enterName("Second");
    ASSERT_EQ(Published.size(), 1);
    EXPECT_EQ(publishedRename(Published, 0)->getCreatureId(), 0x40000002u);
    EXPECT_EQ(publishedRename(Published, 0)->getObjectId(), 22u);

    requestRename(0x40000003, 33);
    enterName("");
    EXPECT_EQ(Published.size(), 1);
    EXPECT_EQ(dialogItem(), nullptr);
}

TEST_F(HirelingNameChangeTest, ANewSessionClosesTheDialogAndOnlyItsRequestsCount)
{
    requestRename(0x40000001, 11);
    ASSERT_NE(dialogItem(), nullptr);
    QSignalSpy Closed(m_Controller.getNameDialog().get(),
                      &norva::contracts::TGenericEnterTextDialogController::dialogClosed);
    auto pOtherSession = m_Services.makeSession();
    pOtherSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    m_Controller.connectToGameSession(pOtherSession);
    TDialogTestWindow::settle();
    EXPECT_EQ(Closed.size(), 1);
    EXPECT_EQ(dialogItem(), nullptr);

    requestRename(0x40000001, 11);
    EXPECT_EQ(dialogItem(), nullptr) << "the old session no longer reaches the dialog";

    norva::protobuf::protocol::GameserverMessageHirelingNameChange Message;
    Message.set_creature_id(5);
    Message.set_object_id(6);
    pOtherSession->getPlayerProtocolMessageHandler()->handleHirelingNameChangeMessage(Message);
    TDialogTestWindow::settle();
    EXPECT_NE(dialogItem(), nullptr);
}

} // namespace
