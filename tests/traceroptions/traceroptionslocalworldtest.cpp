// The real game client with a live session on an optional-PvP local world: the options the server
// sends on world entry land in the session's storage, and the options dialog's apply reaches the
// server as the whitelist differences, whose answer changes the storage.
#include "../client/gameclient/localworldsessiontest.h"

#include "client/registration/qmltyperegistration.h"
#include "client/session/gameservergamesession.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldtraceroptions.h"
#include "support/localworldsignin/localworldsignin.h"
#include "traceroptions/traceroptionsstorage.h"
#include "traceroptions/ui/traceroptionsdialogcontroller.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

using norva::test::TLocalWorldTracerOptions;

class TracerOptionsInTheLocalWorld : public norva::test::TLocalWorldSessionTest
{
protected:
    void prepareWorld() override
    {
        localWorld.world.worldType = TLocalWorldTracerOptions::OptionalPvpWorldType;
        // The program's QML types, as its main function registers them.
        norva::client::registerQmlTypes();
    }

    // The server's lines for the client's options messages, in order.
    QStringList receivedOptions() const
    {
        QStringList Lines;
        for (const QByteArray& Message : localWorld.serverSession().clientMessages)
        {
            const QString Line = TLocalWorldTracerOptions::describeClientMessage(Message);
            if (!Line.isEmpty())
            {
                Lines << Line;
            }
        }
        return Lines;
    }
};

TEST_F(TracerOptionsInTheLocalWorld, TheWorldsOptionsArriveAndTheDialogsApplyReachesTheServer)
{
    const auto pStorage = session->getTracerOptionsStorage();
    ASSERT_NE(pStorage, nullptr);
    ASSERT_TRUE(waitFor([&] { return !pStorage->guildWhitelist().empty(); }));
    EXPECT_EQ(pStorage->characterWhitelist(), (std::set<QString>{"Local Sorcerer"}));
    EXPECT_EQ(pStorage->guildWhitelist(), (std::set<QString>{"Red Hand"}));
    EXPECT_TRUE(pStorage->allowGuild());
    EXPECT_FALSE(pStorage->allowEveryone());

    const auto pDialog = client->findService<norva::traceroptions::TTracerOptionsDialogController>();
    ASSERT_NE(pDialog, nullptr);
    // The client's show-options action opens the dialog on this world.
    pDialog->handleGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::ShowTracerOptions));
    ASSERT_NE(pDialog->getDialogItem(), nullptr);
    EXPECT_EQ(pDialog->getCharacterWhitelist(), QStringLiteral("Local Sorcerer\n"));

    pDialog->setAllowVIPs(true);
    pDialog->applyButtonClicked(QStringLiteral("Ann\n"), QStringLiteral("Red Hand\n"));
    ASSERT_TRUE(waitFor([&] { return !receivedOptions().isEmpty(); }));
    EXPECT_EQ(receivedOptions(),
              QStringList{"options flags 011100 +chars[Ann] -chars[Local Sorcerer] +guilds[] -guilds[]"});
    ASSERT_TRUE(waitFor([&] { return pStorage->allowVIPs(); }));
    EXPECT_EQ(pStorage->characterWhitelist(), (std::set<QString>{"Ann"}));
    EXPECT_EQ(pDialog->getCharacterWhitelist(), QStringLiteral("Ann\n"));
    pDialog->closeDialog();
}

} // namespace
