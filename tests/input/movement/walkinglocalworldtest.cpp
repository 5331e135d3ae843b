// The real game client walks its character in the local world over loopback: held movement keys
// reach the server as single steps, a walk to a field several fields away as a path that the
// server walks, and the client's character ends where the server put it.
#include "../../client/gameclient/gameclienttestsupport.h"

#include "creatures/creature.h"
#include "client/session/gameservergamesession.h"
#include "input/actions/gameactionplayermovementintent.h"
#include "input/keyboardstatusstorage.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldmap.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/localworldsignin/localworldsignin.h"
#include "worldmap/worldmapcoordinate.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using norva::test::TLocalWorldGame;
using norva::test::TLocalWorldPosition;
using norva::test::TLocalWorldSignIn;
using norva::worldmap::TWorldMapCoordinate;

namespace
{

class WalkingInTheLocalWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_THROW(localWorld.startServer());
        // The generated assets the local world's map is made of, so that the client knows which
        // things are ground and which block a step.
        localWorld.prepareInstallation(parts.installation);
        client = parts.makeClient();
        client->start();
        ASSERT_TRUE(TLocalWorldSignIn::waitForAssets(*client));

        session = localWorld.signIn(*client);
        ASSERT_NE(session, nullptr);

        // Frames as the window would ask for them.
        TLocalWorldSignIn::driveFrames(frames, session);

        ASSERT_TRUE(TLocalWorldSignIn::waitForPlayerCreature(*session));
        player = session->getPlayerCreature().lock();
        ASSERT_EQ(player->getPosition(), TWorldMapCoordinate(100, 102, 7));
    }

    const TLocalWorldGame& game() const { return *localWorld.serverSession().game; }

    // The walking requests the server received since From, by opcode.
    std::vector<QByteArray> walkingRequests(std::size_t From = 0) const
    {
        std::vector<QByteArray> requests;
        const auto& messages = localWorld.serverSession().clientMessages;
        for (std::size_t index = From; index < messages.size(); ++index)
        {
            const auto opcode = static_cast<uint8_t>(messages[index].at(0));
            if (opcode >= norva::test::clientopcodes::GoPath && opcode <= norva::test::clientopcodes::GoNorthWest)
            {
                requests.push_back(messages[index]);
            }
        }
        return requests;
    }

    // The requests as hex bytes, for a failure message that shows what the server was asked.
    static std::string hexOf(const std::vector<QByteArray>& Requests)
    {
        QByteArray text;
        for (const QByteArray& request : Requests)
        {
            text += request.toHex() + ' ';
        }
        return text.toStdString();
    }

    std::size_t messageCount() const { return localWorld.serverSession().clientMessages.size(); }

    bool standsOn(const TLocalWorldPosition& Position) const
    {
        return game().getPlayer().position == Position &&
               player->getPosition() == TWorldMapCoordinate(Position.x, Position.y, Position.z) && !player->isMoving();
    }

    norva::test::TLocalWorldSignIn localWorld;
    norva::test::TGameClientParts parts;
    std::unique_ptr<norva::client::TGameClient> client;
    std::shared_ptr<norva::client::TGameserverGameSession> session;
    std::shared_ptr<norva::creatures::TCreature> player;
    QTimer frames;
};

TEST_F(WalkingInTheLocalWorld, HeldKeysSendSingleStepsAndAClickFarAwayAPath)
{
    const auto storage = client->getKeyboardStatusStorage();
    ASSERT_TRUE(storage);

    // Up held for a while, then released: only single steps north reach the server.
    storage->onKeyPressed(Qt::Key_Up, false, Qt::NoModifier);
    emit storage->checkForChangeAfterDelay(0);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return walkingRequests().size() >= 2; }, 10000))
        << walkingRequests().size();
    storage->onKeyReleased(Qt::Key_Up, false, Qt::NoModifier);
    emit storage->checkForChangeAfterDelay(0);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [this]
        {
            const int steps = static_cast<int>(walkingRequests().size());
            return standsOn({100, 102 - steps, 7});
        },
        10000))
        << walkingRequests().size() << " steps; server " << game().getPlayer().position.y << ", client "
        << player->getPosition();
    const std::vector<QByteArray> keySteps = walkingRequests();
    for (const QByteArray& request : keySteps)
    {
        EXPECT_EQ(request, QByteArray(1, char(norva::test::clientopcodes::GoNorth)));
    }
    const int north = 102 - static_cast<int>(keySteps.size());
    ASSERT_GE(north, 97) << "the walk north stays inside the room";

    // A walk two fields west and two south (clear of the market board west of the room's middle):
    // the server is sent a path and walks it.
    const std::size_t before = messageCount();
    // The click's action, as a map click publishes it, enters through the client's routing.
    emit client->publishGameAction(
        norva::input::createMoveToCoordinateGameAction(TWorldMapCoordinate(98, north + 2, 7), true));
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] {
            return standsOn({98, north + 2, 7});
        },
        10000))
        << "server " << game().getPlayer().position.x << "," << game().getPlayer().position.y << ", client "
        << player->getPosition() << "; walking requests since the click: " << hexOf(walkingRequests(before));
    const std::vector<QByteArray> clickRequests = walkingRequests(before);
    ASSERT_FALSE(clickRequests.empty());
    EXPECT_EQ(static_cast<uint8_t>(clickRequests.front().at(0)), norva::test::clientopcodes::GoPath);
    EXPECT_EQ(clickRequests.front().at(1), char(4)) << "four steps, planned at once";
    EXPECT_EQ(clickRequests.size(), 1u) << "the server walks the path by itself";
}

} // namespace
