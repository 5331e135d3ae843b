// A context menu of the live session's actions for the player's own creature in the local world:
// picking its look entry sends the look at the creature to the server over loopback, which the
// server reads with its own wire code.
#include "../../client/gameclient/gameclienttestsupport.h"
#include "contextmenutestsupport.h"

#include "creatures/gameactions/lists/battlelistgameactionprovider.h"
#include "game/gameactionrouter.h"
#include "client/session/gameservergamesession.h"
#include "input/actions/gameactionselection.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"
#include "support/localworldsignin/localworldsignin.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace
{

using norva::test::TDialogTestWindow;
using norva::test::TLocalWorldSignIn;

class ContextMenuInTheLocalWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_THROW(localWorld.startServer());
        localWorld.prepareInstallation(parts.installation);
        client = parts.makeClient();
        client->start();
        ASSERT_TRUE(TLocalWorldSignIn::waitForAssets(*client));

        session = localWorld.signIn(*client);
        ASSERT_NE(session, nullptr);
        TLocalWorldSignIn::driveFrames(frames, session);
        ASSERT_TRUE(TLocalWorldSignIn::waitForPlayerCreature(*session));
        // The menu publishes into the session's router, as the client's router hands its actions on.
        QObject::connect(menu.menu.get(), SIGNAL(publishGameAction(std::shared_ptr<norva::input::IGameAction>)),
                         session->getGameActionRouter().get(),
                         SLOT(handleGameAction(std::shared_ptr<norva::input::IGameAction>)));
    }

    void TearDown() override
    {
        frames.stop();
        session.reset();
        client.reset();
        TDialogTestWindow::settle();
    }

    norva::test::TLocalWorldServer::TSession& serverSession() const { return localWorld.serverSession(); }

    std::vector<QByteArray> looks() const
    {
        std::vector<QByteArray> Looks;
        for (const QByteArray& Message : serverSession().clientMessages)
        {
            if (static_cast<uint8_t>(Message.at(0)) == norva::test::clientopcodes::LookAtCreature)
            {
                Looks.push_back(Message);
            }
        }
        return Looks;
    }

    norva::test::TLocalWorldSignIn localWorld;
    norva::test::TGameClientParts parts;
    std::unique_ptr<norva::client::TGameClient> client;
    std::shared_ptr<norva::client::TGameserverGameSession> session;
    QTimer frames;
    norva::test::TEnglishTexts texts;
    norva::test::TContextMenuFixture menu;
};

TEST_F(ContextMenuInTheLocalWorld, TheLookEntryOfThePlayersCreatureSendsTheLookAtItsId)
{
    const auto Offered =
        session->getBattleListGameActionProvider()->getGameActionsForCreature(localWorld.world.playerCreatureId);
    menu.menu->showGameActionsWithShortcuts(
        norva::input::buildContextMenuGameActions(Offered, {10, 1, 100, 62, 80, 16, 1, 38}), {9, 10}, {}, {});
    TDialogTestWindow::settle();
    EXPECT_EQ(menu.entries(), (std::vector<std::string>{"Look|Shift", "-", "Set Outfit|", "Mount|", "Open Prey Dialog|",
                                                        "Inspect Aria|", "-", "Copy Name|"}));

    menu.clickRow(menu.entryRows().front());
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return !looks().empty(); }, 10000))
        << serverSession().closeReason.toStdString();
    ASSERT_EQ(looks().size(), 1u);
    const QByteArray Look = looks().front();
    norva::test::TWireCursor Cursor(Look);
    EXPECT_EQ(Cursor.u8(), norva::test::clientopcodes::LookAtCreature);
    EXPECT_EQ(Cursor.u32(), localWorld.world.playerCreatureId);
    EXPECT_TRUE(Cursor.atEnd());
    EXPECT_FALSE(menu.menu->isShown());
}

} // namespace
