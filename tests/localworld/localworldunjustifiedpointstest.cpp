// The local world's unjustified points through the live session's network pipeline: the messages
// that the world sends as the character enters reach the session's handler, whose storage then
// holds the character's way to the next skull.
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/testgameserver.h"
#include "support/localworldlink/localworldlink.h"

#include "creatures/unjustifiedpointsprotocolmessagehandler.h"
#include "creatures/unjustifiedpointsstorage.h"
#include "protobuf/protocol/gameserver_combat.pb.h"
#include "protocol/protocolmessagequeue.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

class LocalWorldUnjustifiedPoints : public testing::Test, protected norva::test::TLocalWorldClientLink
{
protected:
    static norva::test::TLocalWorldDescription world()
    {
        norva::test::TLocalWorldDescription description;
        description.worldName = norva::test::LocalWorldName;
        return description;
    }

    norva::test::TListeningLocalWorldServer server{world()};
    std::shared_ptr<norva::creatures::TUnjustifiedPointsStorage> storage =
        std::make_shared<norva::creatures::TUnjustifiedPointsStorage>();
    norva::creatures::TUnjustifiedPointsProtocolMessageHandler handler{storage};
    QStringList worldLines;
};

TEST_F(LocalWorldUnjustifiedPoints, EnteringTheWorldBringsTheCharactersWayToTheNextSkull)
{
    QObject::connect(&server, &norva::test::TLocalWorldServer::logLine,
                     [this](const QString& Line) { worldLines.append(Line); });
    QSignalSpy changed(storage.get(), &norva::creatures::TUnjustifiedPointsStorage::unjustifiedPointsDataChanged);
    buildPipeline();
    QObject::connect(queue.get(), &norva::protocol::TProtocolMessageQueue::receivedUnjustifiedPointsMessage, &handler,
                     &norva::creatures::TUnjustifiedPointsProtocolMessageHandler::handleUnjustifiedPoints);
    QObject::connect(queue.get(), &norva::protocol::TProtocolMessageQueue::receivedPvpSituationsMessage, &handler,
                     &norva::creatures::TUnjustifiedPointsProtocolMessageHandler::handlePvpSituations);
    ASSERT_TRUE(signIn(server, QStringLiteral("Mira Stonehand")));
    // Both messages: the points, then the open situations.
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return changed.count() == 2; }))
        << worldLines.join('\n').toStdString();

    // The one unjustified kill of the character, against 3, 5 and 10 kills to a skull.
    EXPECT_EQ(storage->getDayProgress(), 33);
    EXPECT_EQ(storage->getDayKillsToNextSkull(), 2);
    EXPECT_EQ(storage->getWeekProgress(), 20);
    EXPECT_EQ(storage->getWeekKillsToNextSkull(), 4);
    EXPECT_EQ(storage->getMonthProgress(), 10);
    EXPECT_EQ(storage->getMonthKillsToNextSkull(), 9);
    EXPECT_EQ(storage->getSkullDuration(), 0);
    EXPECT_EQ(storage->getOpenPvpSituationCount(), 0);
    EXPECT_TRUE(worldLines.contains(QStringLiteral("unjustified points: sent 1 kill (day 33% 2 left, week 20% 4 "
                                                   "left, month 10% 9 left), skull 0, open situations 0")))
        << worldLines.join('\n').toStdString();
}

} // namespace
