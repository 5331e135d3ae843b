#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/bestiarytrackerstorage.h"
#include "cyclopedia/staticdata.h"
#include "protobuf/protocol/gameclient_stashandteam.pb.h"
#include "protobuf/protocol/gameserver_combat.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace norva::test
{
namespace
{

using norva::cyclopedia::TBestiaryTrackerEntry;
using norva::cyclopedia::TBestiaryTrackerProtocolMessageHandler;
using norva::cyclopedia::TBestiaryTrackerStorage;

// A tracker message of Count races from 1 on, each with its own progress.
norva::protobuf::protocol::GameserverMessageBestiaryTracker trackerMessage(int Count)
{
    norva::protobuf::protocol::GameserverMessageBestiaryTracker Message;
    for (int Index = 1; Index <= Count; ++Index)
    {
        auto* pEntry = Message.add_entries();
        pEntry->set_race_id(std::uint32_t(Index));
        pEntry->set_current_kills(std::uint32_t(Index * 10));
        pEntry->set_kills_for_details_1(5);
        pEntry->set_kills_for_details_2(250);
        pEntry->set_kills_for_details_3(70000);
        pEntry->set_is_fully_unlocked(Index % 2 == 0);
    }
    return Message;
}

class BestiaryTracker : public ::testing::Test
{
protected:
    BestiaryTracker()
    {
        norva::cyclopedia::TStaticContentInformation Information;
        norva::cyclopedia::TStaticMonster Rat;
        Rat.RaceId = 1;
        Rat.Name = QStringLiteral("cave  rat");
        norva::cyclopedia::TStaticMonster Troll;
        Troll.RaceId = 2;
        Troll.Name = QStringLiteral("swamp troll");
        Information.Monsters = {Troll, Rat};
        norva::cyclopedia::storeStaticContentInformation(std::move(Information));
    }

    std::shared_ptr<TBestiaryTrackerStorage> m_pStorage = std::make_shared<TBestiaryTrackerStorage>();
    TBestiaryTrackerProtocolMessageHandler m_Handler{m_pStorage};
};

TEST_F(BestiaryTracker, TheServersListReplacesTheTrackedRacesWithTheirStaticNames)
{
    QStringList Signals;
    QObject::connect(m_pStorage.get(), &TBestiaryTrackerStorage::trackedMonstersChanged,
                     [&Signals] { Signals << QStringLiteral("tracked"); });
    QObject::connect(m_pStorage.get(), &TBestiaryTrackerStorage::canTrackMoreMonstersChanged,
                     [&Signals] { Signals << QStringLiteral("more"); });

    m_Handler.handleBestiaryTrackerMessage(trackerMessage(3));
    const auto& Tracked = m_pStorage->getTrackedMonsters();
    ASSERT_EQ(Tracked.size(), 3u);
    // Every word capitalised, both spaces kept; a race the static data lacks has no name.
    EXPECT_EQ(Tracked[0], (TBestiaryTrackerEntry{1, QStringLiteral("Cave  Rat"), 10, 5, 250, 70000 & 0xFFFF, false}));
    EXPECT_EQ(Tracked[1].name, QStringLiteral("Swamp Troll"));
    EXPECT_TRUE(Tracked[1].isFullyUnlocked);
    EXPECT_TRUE(Tracked[2].name.isEmpty());
    EXPECT_TRUE(m_pStorage->isTracked(3));
    EXPECT_FALSE(m_pStorage->isTracked(4));

    // A list in another order, then an empty one: both replace it whole and always announce it.
    auto Reordered = trackerMessage(2);
    Reordered.mutable_entries()->SwapElements(0, 1);
    m_Handler.handleBestiaryTrackerMessage(Reordered);
    ASSERT_EQ(m_pStorage->getTrackedMonsters().size(), 2u);
    EXPECT_EQ(m_pStorage->getTrackedMonsters()[0].raceId, 2);
    m_Handler.handleBestiaryTrackerMessage(trackerMessage(0));
    EXPECT_TRUE(m_pStorage->getTrackedMonsters().empty());
    EXPECT_EQ(Signals, (QStringList{"tracked", "more", "tracked", "more", "tracked", "more"}));
}

TEST_F(BestiaryTracker, FiftyTrackedRacesAreTheLimit)
{
    for (const auto& [Count, CanTrackMore] : {std::pair<int, bool>{0, true}, {49, true}, {50, false}, {51, false}})
    {
        m_Handler.handleBestiaryTrackerMessage(trackerMessage(Count));
        EXPECT_EQ(m_pStorage->canTrackMoreMonsters(), CanTrackMore) << Count;
    }
}

TEST_F(BestiaryTracker, ARequestSendsBothFieldsAndLeavesTheListAlone)
{
    m_Handler.handleBestiaryTrackerMessage(trackerMessage(1));
    std::vector<std::pair<std::uint32_t, bool>> Sent;
    QObject::connect(&m_Handler, &TBestiaryTrackerProtocolMessageHandler::sendTrackBestiaryRace,
                     [&Sent](const norva::protobuf::protocol::GameclientMessageTrackBestiaryRace& Message)
                     {
                         EXPECT_TRUE(Message.has_race_id() && Message.has_track());
                         Sent.emplace_back(Message.race_id(), Message.track());
                     });
    QSignalSpy Changed(m_pStorage.get(), &TBestiaryTrackerStorage::trackedMonstersChanged);
    m_Handler.trackBestiaryRace(2, true);
    m_Handler.trackBestiaryRace(1, false);
    EXPECT_EQ(Sent, (std::vector<std::pair<std::uint32_t, bool>>{{2, true}, {1, false}}));
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_FALSE(m_pStorage->isTracked(2));
}

} // namespace
} // namespace norva::test
