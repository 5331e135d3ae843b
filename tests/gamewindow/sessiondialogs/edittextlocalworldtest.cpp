// The edit-list dialog answers the local world over loopback: the real game client's live session
// receives the server's list, the dialog shows it, and OK sends the edited list, which the
// server reads with its own wire code.
#include "../../client/gameclient/gameclienttestsupport.h"
#include "dialogtestwindow.h"

#include "client/session/gameservergamesession.h"
#include "gamewindow/sessiondialogs/edittextcontroller.h"
#include "gamewindow/sessiondialogs/edittextuidata.h"
#include "gamewindow/sessiondialogs/sessiondialogsqmltypes.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"
#include "support/localworldsignin/localworldsignin.h"

#include <QQuickItem>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

using norva::gamewindow::TEditTextController;
using norva::test::findItem;
using norva::test::TDialogTestWindow;
using norva::test::TLocalWorldSignIn;

class EditListInTheLocalWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        norva::gamewindow::registerSessionDialogsQmlTypes();
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        ASSERT_NO_THROW(localWorld.startServer());
        localWorld.prepareInstallation(parts.installation);
        client = parts.makeClient();
        client->start();
        ASSERT_TRUE(TLocalWorldSignIn::waitForAssets(*client));

        session = localWorld.signIn(*client);
        ASSERT_NE(session, nullptr);
        TLocalWorldSignIn::driveFrames(frames, session);
        ASSERT_TRUE(TLocalWorldSignIn::waitForPlayerCreature(*session));
        dialog = std::make_unique<TEditTextController>(window.engine(), window.contentItem());
        dialog->connectToGameSession(session);
    }

    void TearDown() override
    {
        if (dialog)
        {
            dialog->connectToGameSession(nullptr);
        }
        dialog.reset();
        TDialogTestWindow::settle();
    }

    norva::test::TLocalWorldServer::TSession& serverSession() const { return localWorld.serverSession(); }

    // The edit lists the server received, as they came.
    std::vector<QByteArray> editLists() const
    {
        std::vector<QByteArray> lists;
        for (const QByteArray& message : serverSession().clientMessages)
        {
            if (static_cast<uint8_t>(message.at(0)) == norva::test::clientopcodes::EditList)
            {
                lists.push_back(message);
            }
        }
        return lists;
    }

    norva::test::TLocalWorldSignIn localWorld;
    norva::test::TGameClientParts parts;
    std::unique_ptr<norva::client::TGameClient> client;
    std::shared_ptr<norva::client::TGameserverGameSession> session;
    QTimer frames;
    TDialogTestWindow window;
    std::unique_ptr<TEditTextController> dialog;
};

TEST_F(EditListInTheLocalWorld, OkSendsTheEditedListWithTheServersIdentifierAndListType)
{
    localWorld.server->sendMessages(serverSession(), {norva::test::TLocalWorldServer::editListMessage(
                                                         1, 0x00C0FFEE, QStringLiteral("Anna\nBert"))});
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return dialog->getDialogItem() != nullptr; }, 10000));
    TDialogTestWindow::settle();
    EXPECT_EQ(dialog->getEditMode(), TEditTextController::NameList);
    QQuickItem* pText = findItem(dialog->getDialogItem(), "textArea");
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->property("text").toString(), QStringLiteral("Anna\nBert"));

    pText->setProperty("text", QStringLiteral("Anna\nCora"));
    QMetaObject::invokeMethod(findItem(dialog->getDialogItem(), "okButton"), "clicked");
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return !editLists().empty(); }, 10000));
    EXPECT_EQ(dialog->getDialogItem(), nullptr);

    const std::vector<QByteArray> lists = editLists();
    ASSERT_EQ(lists.size(), 1u);
    norva::test::TWireCursor cursor(lists.front());
    EXPECT_EQ(cursor.u8(), norva::test::clientopcodes::EditList);
    EXPECT_EQ(cursor.u8(), 1);
    EXPECT_EQ(cursor.u32(), 0x00C0FFEEu);
    EXPECT_EQ(cursor.str16(), QStringLiteral("Anna\nCora"));
    EXPECT_TRUE(cursor.atEnd());

    // A second list the player gives up on sends nothing.
    localWorld.server->sendMessages(serverSession(),
                                    {norva::test::TLocalWorldServer::editListMessage(3, 7, QStringLiteral("Door"))});
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return dialog->getDialogItem() != nullptr; }, 10000));
    TDialogTestWindow::settle();
    QMetaObject::invokeMethod(findItem(dialog->getDialogItem(), "cancelButton"), "clicked");
    TDialogTestWindow::settle();
    EXPECT_EQ(dialog->getDialogItem(), nullptr);
    // Time for a message to cross the loopback, were one sent.
    norva::test::waitWithEvents([] { return false; }, 1000);
    EXPECT_EQ(editLists().size(), 1u);
}

} // namespace
