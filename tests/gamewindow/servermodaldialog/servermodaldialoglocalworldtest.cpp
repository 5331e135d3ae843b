// The real game client in a shown main window, logged into the local world over loopback: a
// dialog the server sends appears in the window's dialog placeholder, and the button the player
// presses reaches the server as the answer with the server's ids.
#include "../../client/gameclient/gameclienttestsupport.h"

#include "game/sessioninterface/igamesession.h"
#include "gamewindow/gamewindowqmltypes.h"
#include "gamewindow/servermodaldialog/servermodaldialogcontroller.h"
#include "support/buildpaths.h"
#include "support/clientprocess.h"
#include "support/display.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/localworldsignin/localworldsignin.h"

#include <QQuickWindow>
#include <QResource>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using norva::gamewindow::TServerModalDialogController;
using norva::test::TLocalWorldModalDialog;
using norva::test::TLocalWorldSignIn;

QQuickItem* findNamed(QQuickItem* pRoot, const QString& Name)
{
    if (pRoot == nullptr || pRoot->objectName() == Name)
    {
        return pRoot;
    }
    for (QQuickItem* pChild : pRoot->childItems())
    {
        if (QQuickItem* pFound = findNamed(pChild, Name))
        {
            return pFound;
        }
    }
    return nullptr;
}

class ServerModalDialogInTheLocalWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        norva::test::requireDisplay();
        norva::gamewindow::registerGameWindowQmlTypes();
        QResource::registerResource(QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc"));

        ASSERT_NO_THROW(localWorld.startServer(QHostAddress::LocalHost));
        localWorld.prepareInstallation(parts.installation);

        ASSERT_TRUE(TLocalWorldSignIn::showMainWindow(window, parts.placeholder));
        client = parts.makeClient();
        ASSERT_TRUE(TLocalWorldSignIn::startWithGameWindow(*client));
        ASSERT_NE(client->getServerModalDialog(), nullptr);

        ASSERT_NE(localWorld.signIn(*client, QStringLiteral("127.0.0.1")), nullptr);
        ASSERT_TRUE(localWorld.waitForWorldEntries(1));
    }

    void TearDown() override
    {
        client.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    norva::test::TLocalWorldServer::TSession& serverSession() { return localWorld.serverSession(); }
    TServerModalDialogController& dialog() { return *client->getServerModalDialog(); }

    norva::test::TLocalWorldSignIn localWorld;
    QQuickWindow window;
    norva::test::TGameClientParts parts;
    std::unique_ptr<norva::client::TGameClient> client;
};

TEST_F(ServerModalDialogInTheLocalWorld, TheClickedButtonAndTheChosenEntryReachTheServer)
{
    TLocalWorldModalDialog Sent;
    Sent.dialogId = 0x01020304;
    Sent.title = QStringLiteral("Ferry");
    Sent.text = QStringLiteral("Where to?");
    Sent.buttons = {{QStringLiteral("Sail"), 4}, {QStringLiteral("Stay"), 8}};
    Sent.choices = {{QStringLiteral("North"), 17}, {QStringLiteral("East"), 42}};
    Sent.escapeButton = 1;
    Sent.enterButton = 0;
    localWorld.server->showModalDialog(serverSession(), Sent);

    ASSERT_TRUE(norva::test::waitWithEvents([this] { return dialog().getDialogItem() != nullptr; }, 10000));
    QQuickItem* pDialogItem = dialog().getDialogItem();
    EXPECT_TRUE(client->getDialogPlaceholder()->isAncestorOf(pDialogItem));
    EXPECT_EQ(pDialogItem->property("caption").toString(), "Ferry");
    EXPECT_EQ(dialog().getAnswerButtons(), QStringList({"Sail", "Stay"}));
    EXPECT_EQ(dialog().getSelectionList(), QStringList({"North", "East"}));

    for (const QString& Name : {QStringLiteral("choice_1"), QStringLiteral("answerButton_0")})
    {
        ASSERT_TRUE(norva::test::waitWithEvents(
            [&]
            {
                QQuickItem* pItem = findNamed(pDialogItem, Name);
                return pItem != nullptr && pItem->width() > 0 && pItem->isVisible();
            },
            20000))
            << Name.toStdString();
        QQuickItem* pItem = findNamed(pDialogItem, Name);
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
                          pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
    }
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return !serverSession().modalDialogAnswers.empty(); }, 10000))
        << serverSession().closeReason.toStdString();
    ASSERT_EQ(serverSession().modalDialogAnswers.size(), 1u);
    EXPECT_EQ(serverSession().modalDialogAnswers[0].dialogId, 0x01020304u);
    EXPECT_EQ(serverSession().modalDialogAnswers[0].buttonId, 4);
    EXPECT_EQ(serverSession().modalDialogAnswers[0].choiceId, 42);
    EXPECT_EQ(dialog().getDialogItem(), nullptr);

    // A dialog without choices, closed with Escape: its escape button and no choice (255).
    Sent.dialogId = 77;
    Sent.choices.clear();
    localWorld.server->showModalDialog(serverSession(), Sent);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return dialog().getDialogItem() != nullptr; }, 10000));
    QKeyEvent Press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog().getDialogItem(), &Press);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return serverSession().modalDialogAnswers.size() == 2; }, 10000));
    EXPECT_EQ(serverSession().modalDialogAnswers[1].dialogId, 77u);
    EXPECT_EQ(serverSession().modalDialogAnswers[1].buttonId, 8);
    EXPECT_EQ(serverSession().modalDialogAnswers[1].choiceId, 255);
    EXPECT_TRUE(serverSession().closeReason.isEmpty()) << serverSession().closeReason.toStdString();
}

} // namespace
