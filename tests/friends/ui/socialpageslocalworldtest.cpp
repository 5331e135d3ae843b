// The real game client with a live session on the local world's server: the social dialog the
// client made shows its friend list from the server's answer, and what the player does on the
// friend list and the account search reaches the server with its fields.
#include "../../client/gameclient/gameclienttestsupport.h"

#include "client/session/gameservergamesession.h"
#include "friends/ui/friendsaccountsearchpagecontroller.h"
#include "friends/ui/friendsfriendlistpagecontroller.h"
#include "friends/ui/socialdialogcontroller.h"
#include "support/clientprocess.h"
#include "support/localworldsignin/localworldsignin.h"

#include <QAbstractItemModel>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

using norva::friends::TSocialDialogController;

class SocialPagesInTheLocalWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_THROW(localWorld.startServer());
        QObject::connect(localWorld.server.get(), &norva::test::TLocalWorldServer::logLine,
                         [this](const QString& Line) { worldLines << Line; });
        localWorld.prepareInstallation(parts.installation);
        client = parts.makeClient();
        // The game window's objects hear of a session only when they exist at its hand-over.
        ASSERT_TRUE(norva::test::TLocalWorldSignIn::startWithGameWindow(*client));
        session = localWorld.signIn(*client);
        ASSERT_NE(session, nullptr);
        ASSERT_TRUE(localWorld.waitForWorldEntries(1, 15000));
        dialog = client->findService<TSocialDialogController>();
        ASSERT_NE(dialog, nullptr);
    }

    void TearDown() override
    {
        if (client)
        {
            client->setCurrentGameSession(nullptr);
        }
        dialog.reset();
        session.reset();
        client.reset();
    }

    static bool waitFor(const std::function<bool()>& Condition)
    {
        return norva::test::waitWithEvents(Condition, 15000);
    }
    bool waitForLine(const QString& Line) const
    {
        return waitFor([&] { return worldLines.contains(Line); });
    }
    std::string output() const { return worldLines.join('\n').toStdString(); }

    norva::test::TLocalWorldSignIn localWorld;
    norva::test::TGameClientParts parts;
    std::unique_ptr<norva::client::TGameClient> client;
    std::shared_ptr<norva::client::TGameserverGameSession> session;
    std::shared_ptr<TSocialDialogController> dialog;
    QStringList worldLines;
};

TEST_F(SocialPagesInTheLocalWorld, TheFriendListAndTheSearchActOnTheServer)
{
    dialog->showDialog(TSocialDialogController::FriendList);
    auto* pFriends = qobject_cast<norva::friends::TFriendsFriendListPageController*>(
        dialog->pageOfTab(TSocialDialogController::FriendList));
    ASSERT_NE(pFriends, nullptr);
    const auto* pRows = qobject_cast<QAbstractItemModel*>(pFriends->getFriendList());
    ASSERT_TRUE(waitFor([&] { return pRows->rowCount() > 0; })) << output();
    EXPECT_TRUE(worldLines.contains("friends: received action 0")) << output();
    pFriends->changeFriendGroup(2002, 2);
    EXPECT_TRUE(waitForLine("friends: received action 10 account=2002 group=2")) << output();

    dialog->showDialog(TSocialDialogController::AccountSearch);
    auto* pSearch = qobject_cast<norva::friends::TFriendsAccountSearchPageController*>(
        dialog->pageOfTab(TSocialDialogController::AccountSearch));
    ASSERT_NE(pSearch, nullptr);
    pSearch->onClickedSearchForCharacter(QStringLiteral("Mira Vale"));
    ASSERT_TRUE(waitFor([&] { return !pSearch->getShowEmptyTab(); })) << output();
    EXPECT_TRUE(worldLines.contains("friends: received action 11 search=\"Mira Vale\"")) << output();
    EXPECT_TRUE(pSearch->hasMainCharacter());
    pSearch->onClickedSetOnBlacklist();
    EXPECT_TRUE(waitForLine("friends: received action 7 account=2004")) << output();
    dialog->closeDialog();
}

} // namespace
