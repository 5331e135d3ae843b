// The real game client with a live session on the local world's server: the tracked list the
// world sends on entry lands in the session's quest log storage, a routed tracking action reaches
// the server as the whole set, ascending, and the server's answer replaces the list; the quest
// log and a quest line come on request, with a tracker update for the tracked flag.
#include "../client/gameclient/localworldsessiontest.h"

#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "client/session/gameservergamesession.h"
#include "input/actions/gameactionchangetrackedquestflags.h"
#include "questlog/questlogprotocolmessagehandler.h"
#include "questlog/questlogstorage.h"
#include "support/gameserver/localworld/localworldquestlog.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/localworldsignin/localworldsignin.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using norva::test::TLocalWorldQuestLog;

using QuestLogInTheLocalWorld = norva::test::TLocalWorldSessionTest;

QStringList questLogRequestLines(const norva::test::TLocalWorldSession& Session)
{
    QStringList Lines;
    for (const QByteArray& Message : Session.clientMessages)
    {
        const QString Line = TLocalWorldQuestLog::describeClientMessage(Message);
        if (!Line.isEmpty())
        {
            Lines.append(Line);
        }
    }
    return Lines;
}

std::vector<int> trackedIdsOf(const norva::questlog::TQuestLogStorage& Storage)
{
    std::vector<int> Ids;
    for (const auto& Entry : Storage.getTrackedQuestflags())
    {
        Ids.push_back(Entry.questflagId);
    }
    return Ids;
}

TEST_F(QuestLogInTheLocalWorld, TrackingGoesThroughTheServerAndTheQuestLogComesOnRequest)
{
    const auto pStorage = session->findPart<norva::questlog::TQuestLogStorage>();
    const auto pHandler = session->findPart<norva::questlog::TQuestLogProtocolMessageHandler>();
    ASSERT_NE(pStorage, nullptr);
    ASSERT_NE(pHandler, nullptr);
    ASSERT_TRUE(waitFor([&] { return !pStorage->getTrackedQuestflags().empty(); }));
    auto Tracked = pStorage->getTrackedQuestflags();
    EXPECT_EQ(Tracked[0].questflagId, TLocalWorldQuestLog::FindLanternFlag);
    EXPECT_EQ(Tracked[0].questLineName, QStringLiteral("The Lost Lantern"));
    EXPECT_EQ(Tracked[0].questflagName, QStringLiteral("Find the lantern"));
    EXPECT_EQ(Tracked[0].lastUpdate, 0);
    EXPECT_EQ(pStorage->getCanTrackAdditionalQuestflags(), 1);

    // Track one more, routed as the quest log publishes it; the server reads the whole set.
    session->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<norva::input::TGameActionChangeTrackedQuestflags>(
            std::vector<uint16_t>{TLocalWorldQuestLog::ReturnLanternFlag}, 0));
    const auto requestLines = [this]
    {
        QStringList Lines;
        for (const QByteArray& Message : localWorld.serverSession().clientMessages)
        {
            const QString Line = TLocalWorldQuestLog::describeClientMessage(Message);
            if (!Line.isEmpty())
            {
                Lines.append(Line);
            }
        }
        return Lines;
    };
    ASSERT_TRUE(waitFor([&] { return requestLines().contains(QStringLiteral("track [11, 12]")); }));
    ASSERT_TRUE(waitFor([&] { return trackedIdsOf(*pStorage) == std::vector<int>{11, 12}; }));
    EXPECT_EQ(pStorage->getCanTrackAdditionalQuestflags(), 0);

    pHandler->requestQuestLog();
    ASSERT_TRUE(waitFor([&] { return pStorage->getQuestLines().size() == 2; }));
    EXPECT_EQ(pStorage->getQuestLines()[0].name, QStringLiteral("The Lost Lantern"));
    EXPECT_TRUE(pStorage->getQuestLines()[1].completed);

    pHandler->requestQuestLine(TLocalWorldQuestLog::LanternLine);
    ASSERT_TRUE(waitFor([&] { return pStorage->getQuestLine(TLocalWorldQuestLog::LanternLine).parts.size() == 2; }));
    EXPECT_EQ(pStorage->getQuestLine(TLocalWorldQuestLog::LanternLine).parts[1].name,
              QStringLiteral("Return the lantern"));
    // The world follows the quest line with an update of each tracked flag in it.
    ASSERT_TRUE(waitFor([&] { return pStorage->getTrackedQuestflags()[1].lastUpdate != 0; }));
    Tracked = pStorage->getTrackedQuestflags();
    ASSERT_EQ(Tracked.size(), 2u);
    EXPECT_EQ(Tracked[1].questLineName, QStringLiteral("The Lost Lantern"));
    EXPECT_TRUE(requestLines().contains(QStringLiteral("quest line request 1")));
}

// A set longer than the message's count byte holds is not sent at all, rather than cut: 256 ids
// would reach the server as an empty set and end all tracking. The session goes on, the server
// keeps its list, and the next set that fits is sent.
TEST_F(QuestLogInTheLocalWorld, ATrackingSetTooLongForTheWireIsNotSentAndTheSessionGoesOn)
{
    const auto pStorage = session->findPart<norva::questlog::TQuestLogStorage>();
    ASSERT_NE(pStorage, nullptr);
    // Once the character's configuration has loaded, the client sends its stored set, empty for a
    // new character, and the world answers with the emptied list.
    ASSERT_TRUE(waitFor([&] { return questLogRequestLines(localWorld.serverSession()).contains("track []"); }));
    ASSERT_TRUE(waitFor([&] { return pStorage->getTrackedQuestflags().empty(); }));

    std::vector<uint16_t> TooMany;
    for (uint16_t Id = 1000; Id < 1256; ++Id)
    {
        TooMany.push_back(Id);
    }
    const auto track = [this](const std::vector<uint16_t>& Ids)
    {
        session->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
            std::make_shared<norva::input::TGameActionChangeTrackedQuestflags>(Ids, 0));
    };
    track(TooMany);
    track({TLocalWorldQuestLog::ReturnLanternFlag});
    ASSERT_TRUE(waitFor([&] { return trackedIdsOf(*pStorage) == std::vector<int>{12}; }));
    EXPECT_EQ(questLogRequestLines(localWorld.serverSession()), (QStringList{"track []", "track [12]"}));
}

} // namespace
