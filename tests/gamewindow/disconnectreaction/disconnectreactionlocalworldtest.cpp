// The game client with its game window in a shown main window, logged into the local world's
// server over loopback: the reactions to the real link. The server going away leaves the lost
// connection's message over the start screen; a login while it is gone is retried with the
// reconnection wait; a ping timeout that runs out closes the real connection.
#include "../../client/gameclient/gameclienttestsupport.h"

#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "contracts/dialogs/waitdialogcontroller.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/disconnectreaction/gamesessiondisconnectreactioncontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/gamewindowqmltypes.h"
#include "support/buildpaths.h"
#include "support/clientprocess.h"
#include "support/display.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/localworldsignin/localworldsignin.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

namespace
{

using norva::gamewindow::TGameSessionDisconnectReactionController;
using norva::test::TLocalWorldSignIn;

class DisconnectReactionsInTheLocalWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        norva::test::requireDisplay();
        norva::gamewindow::registerGameWindowQmlTypes();
        QResource::registerResource(QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc"));

        startServer(0);
        localWorld.prepareInstallation(parts.installation);

        ASSERT_TRUE(TLocalWorldSignIn::showMainWindow(window, parts.placeholder));
        client = parts.makeClient();
        ASSERT_TRUE(TLocalWorldSignIn::startWithGameWindow(*client));
        reactions = client->getDisconnectReactionController();
        ASSERT_NE(reactions, nullptr);
        port = localWorld.server->getPort();
    }

    void TearDown() override
    {
        client.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void startServer(quint16 Port) { ASSERT_NO_THROW(localWorld.startServer(QHostAddress::LocalHost, Port)); }

    void login()
    {
        TLocalWorldSignIn::signIn(*client, localWorld.world, port, QStringLiteral("127.0.0.1"));
        ASSERT_NE(client->getCurrentGameSession(), nullptr);
    }

    void enterWorld()
    {
        login();
        ASSERT_TRUE(norva::test::waitWithEvents(
            [this]
            {
                const auto& Sessions = localWorld.server->getSessions();
                return !Sessions.empty() && Sessions.back()->enteredWorld;
            },
            20000));
        ASSERT_TRUE(norva::test::waitWithEvents(
            [this] { return client->getGameWindowController()->getGameWindowState() == "INGAME"; }, 30000));
    }

    bool startScreenShown() const { return client->getGameWindowController()->getGameWindowState().isEmpty(); }

    norva::test::TLocalWorldSignIn localWorld;
    quint16 port = 0;
    QQuickWindow window;
    norva::test::TGameClientParts parts;
    std::unique_ptr<norva::client::TGameClient> client;
    std::shared_ptr<TGameSessionDisconnectReactionController> reactions;
};

TEST_F(DisconnectReactionsInTheLocalWorld, ServerGoneInTheWorldIsReportedAndALoginWhileItIsGoneIsRetried)
{
    enterWorld();
    ASSERT_TRUE(reactions->isLoginSuccessful());

    localWorld.server.reset();
    auto& Message = reactions->getConnectionErrorDialog();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Message.getDialogItem() != nullptr; }, 10000));
    EXPECT_EQ(Message.getDialogItem()->property("caption").toString(), qtTrId("connection_lost_caption"));
    EXPECT_TRUE(client->getDialogPlaceholder()->isAncestorOf(Message.getDialogItem()));
    EXPECT_EQ(reactions->getReconnectAttempts(), 0) << "a logged-in link is not retried";
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return client->getCurrentGameSession() == nullptr; }, 30000));
    EXPECT_TRUE(startScreenShown());
    Message.onDialogReturnKeyPressed();
    EXPECT_EQ(Message.getDialogItem(), nullptr);

    // Nobody listens on the port now: the refused connection is retried after a second. The wait
    // box names the attempt it counts; a machine that stalls past the second may already be on a
    // later attempt when the box is first seen, so the box is read against the count it shows.
    login();
    auto& Wait = reactions->getReconnectionWaitDialog();
    int Attempts = 0;
    QString WaitText;
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            if (Wait.getDialogItem() == nullptr)
                return false;
            Attempts = reactions->getReconnectAttempts();
            WaitText = Wait.getDialogText();
            return true;
        },
        20000));
    EXPECT_GE(Attempts, 1);
    EXPECT_LT(Attempts, TGameSessionDisconnectReactionController::MaximumReconnectAttempts);
    EXPECT_EQ(WaitText, qtTrId("gameserver_reconnection_attempt").arg(Attempts));
    EXPECT_EQ(Message.getDialogItem(), nullptr) << "no message while retrying";
}

// The server's login success names a tournament type this client cannot convert. The connection
// ends over it, and the player sees the connecting box replaced by the failed connection's message
// with the reason, over the start screen, instead of a login that never finishes.
TEST_F(DisconnectReactionsInTheLocalWorld, AnUnreadableLoginSuccessEndsTheConnectingBoxWithTheConnectionsError)
{
    // The English texts, so that the message is read with its reason filled in.
    static QTranslator English;
    static const bool EnglishInstalled = English.load(QStringLiteral(NORVA_INSTALL_BIN_DIR "/client.en")) &&
                                         QCoreApplication::installTranslator(&English);
    ASSERT_TRUE(EnglishInstalled);
    localWorld.server.reset();
    localWorld.world.tournamentType = 3;
    startServer(port);

    // The character list's login shows the connecting box while the session connects.
    client->getConnectingDialog().showDialog(qtTrId("connecting_caption"), qtTrId("connecting_description"),
                                             norva::contracts::createCancelButtons());
    ASSERT_NE(client->getConnectingDialog().getDialogItem(), nullptr);
    login();

    auto& Message = reactions->getConnectionErrorDialog();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Message.getDialogItem() != nullptr; }, 20000));
    EXPECT_EQ(Message.getDialogItem()->property("caption").toString(), qtTrId("connection_failed_caption"));
    const QString Text = Message.getDialogItem()->property("message").toString();
    EXPECT_TRUE(Text.contains("EWorldTournamentType 3 couldn't be converted")) << Text.toStdString();
    EXPECT_TRUE(client->getDialogPlaceholder()->isAncestorOf(Message.getDialogItem()));
    EXPECT_EQ(client->getConnectingDialog().getDialogItem(), nullptr);
    EXPECT_FALSE(reactions->isLoginSuccessful());
    EXPECT_EQ(reactions->getReconnectAttempts(), 0) << "a server that answered is not tried again";
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return client->getCurrentGameSession() == nullptr; }, 30000));
    EXPECT_TRUE(startScreenShown());

    // The packet's pending state behind the login success was never answered.
    const auto& Session = *localWorld.server->getSessions().front();
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return !Session.connection->isConnected(); }, 10000));
    EXPECT_TRUE(Session.loggedIn);
    EXPECT_FALSE(Session.enteredWorld);
}

TEST_F(DisconnectReactionsInTheLocalWorld, PingTimeoutThatRunsOutClosesTheRealConnection)
{
    enterWorld();
    const auto pSession = client->getCurrentGameSession();
    emit pSession->pingTimeout();
    auto& Wait = reactions->getPingTimeoutWaitDialog();
    ASSERT_NE(Wait.getDialogItem(), nullptr);
    // The player stops waiting: the connection is closed from this end.
    Wait.abortWait();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return client->getCurrentGameSession() == nullptr; }, 10000));
    EXPECT_TRUE(startScreenShown());
    EXPECT_EQ(reactions->getConnectionErrorDialog().getDialogItem(), nullptr) << "an expected end shows no error";
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return !localWorld.server->getSessions().back()->connection->isConnected(); }, 10000));
}

} // namespace
