#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/damageinputstorage.h"
#include "cyclopedia/housesstorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "cyclopedia/partyhuntstorage.h"
#include "protobuf/protocol/gameclient_stashandteam.pb.h"
#include "protobuf/protocol/gameserver_social.pb.h"
#include "protobuf/protocol/gameserver_tracking.pb.h"
#include "shared/clockservice.h"

#include <QDateTime>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace norva::test
{
namespace
{

using norva::cyclopedia::THuntingSessionStorage;
using norva::cyclopedia::TPartyHuntStorage;
using norva::cyclopedia::TPartyMemberData;

TEST(HuntingSessionStorage, StartsAtTheFirstFrameAndPulsesAtMostOncePerSecond)
{
    THuntingSessionStorage Storage(nullptr);
    QSignalSpy Length(&Storage, &THuntingSessionStorage::sessionLengthChanged);
    QSignalSpy Experience(&Storage, &THuntingSessionStorage::experienceChanged);
    EXPECT_EQ(Storage.getSessionStart(), 0);

    struct TFrame
    {
        ::shared::TMilliseconds Now;
        int ExpectedPulses;
    };
    for (const TFrame& Frame : std::vector<TFrame>{{5000, 1}, {5999, 1}, {6000, 1}, {6001, 2}, {9000, 3}})
    {
        Storage.prepareNextFrame(Frame.Now);
        EXPECT_EQ(Length.count(), Frame.ExpectedPulses) << Frame.Now;
        EXPECT_EQ(Experience.count(), Frame.ExpectedPulses) << Frame.Now;
    }
    EXPECT_EQ(Storage.getSessionStart(), 5000);
    EXPECT_EQ(Storage.getSessionEnd(), 9000);
}

TEST(HuntingSessionStorage, CountsKillsByCaseSensitiveNameAndResetStartsAgainAtTheEndMark)
{
    THuntingSessionStorage Storage(nullptr);
    Storage.prepareNextFrame(1000);
    QSignalSpy Kills(&Storage, &THuntingSessionStorage::killedMonstersChanged);
    Storage.addKilledMonster("rat");
    Storage.addKilledMonster("Rat");
    Storage.addKilledMonster("rat");
    EXPECT_EQ(Kills.count(), 3);
    EXPECT_EQ(Storage.getKilledMonsters(), (THuntingSessionStorage::TKilledMonsters{{"Rat", 1}, {"rat", 2}}));
    EXPECT_EQ(Storage.getKilledMonsters().begin()->first, "Rat");

    Storage.prepareNextFrame(1000 + 3600000);
    EXPECT_EQ(Storage.getSessionLengthMinutes(), 60);

    QSignalSpy Length(&Storage, &THuntingSessionStorage::sessionLengthChanged);
    QSignalSpy Experience(&Storage, &THuntingSessionStorage::experienceChanged);
    Storage.reset();
    EXPECT_EQ(Kills.count(), 4);
    EXPECT_EQ(Length.count(), 1);
    EXPECT_EQ(Experience.count(), 1);
    EXPECT_TRUE(Storage.getKilledMonsters().empty());
    EXPECT_EQ(Storage.getSessionStart(), 1000 + 3600000);
    EXPECT_EQ(Storage.getSessionLengthMinutes(), 0);

    // The session goes on from the reset, not from the next frame.
    Storage.prepareNextFrame(1000 + 3600000 + 59999);
    EXPECT_EQ(Storage.getSessionStart(), 1000 + 3600000);
    EXPECT_EQ(Storage.getSessionLengthMinutes(), 0);
}

TEST(HuntingSessionStorage, ItsBlockHoldsShowBaseXp)
{
    THuntingSessionStorage Storage(nullptr);
    EXPECT_EQ(Storage.getJsonKey(), "huntingsessionanalyser");
    EXPECT_EQ(Storage.toJson(), (QJsonObject{{"showBaseXp", false}}));
    QSignalSpy Configuration(&Storage, &THuntingSessionStorage::configurationChangedFromUserInput);

    Storage.setShowBaseXp(true);
    Storage.setShowBaseXp(true);
    EXPECT_EQ(Configuration.count(), 1);
    EXPECT_EQ(Storage.toJson(), (QJsonObject{{"showBaseXp", true}}));

    Storage.fromJson(QJsonObject{{"showBaseXp", "yes"}});
    EXPECT_FALSE(Storage.getShowBaseXp());
    Storage.fromJson(QJsonObject{{"showBaseXp", true}});
    EXPECT_TRUE(Storage.getShowBaseXp());
    EXPECT_EQ(Configuration.count(), 1);
}

TPartyMemberData partyMember(std::uint32_t Id, std::uint64_t Gain, std::uint64_t Waste, bool InParty = true)
{
    TPartyMemberData Member;
    Member.characterID = Id;
    Member.isInParty = InParty;
    Member.gain = Gain;
    Member.waste = Waste;
    Member.damage = 1000 + Id;
    Member.healing = 500 + Id;
    return Member;
}

TEST(PartyHuntStorage, FillsNamesBalancesAndTotalsAndNamesAnUnknownIdAsUnknown)
{
    TPartyHuntStorage Storage;
    QSignalSpy Data(&Storage, &TPartyHuntStorage::partyHuntDataChanged);
    Storage.setPartyMembers({partyMember(1, 5000, 1200), partyMember(2, 100, 900), partyMember(3, 0, 0, false)},
                            {{1, "Knight"}, {2, "Druid"}});
    EXPECT_EQ(Data.count(), 1);

    const auto& Members = Storage.getMembers();
    ASSERT_EQ(Members.size(), 3u);
    EXPECT_EQ(Members[0].name, "Knight");
    EXPECT_EQ(Members[0].balance, 3800);
    EXPECT_EQ(Members[1].name, "Druid");
    EXPECT_EQ(Members[1].balance, -800);
    EXPECT_EQ(Members[2].name, qtTrId("dummy_unknown"));
    EXPECT_FALSE(Members[2].isInParty);
    EXPECT_EQ(Storage.getTotalGain(), 5100u);
    EXPECT_EQ(Storage.getTotalWaste(), 2100u);
    EXPECT_EQ(Storage.getTotalBalance(), 3000);

    // A later message without names keeps the known ones.
    Storage.setPartyMembers({partyMember(1, 6000, 1200), partyMember(2, 100, 900), partyMember(3, 0, 0, false)}, {});
    EXPECT_EQ(Data.count(), 2);
    EXPECT_EQ(Storage.getMembers()[0].name, "Knight");
    EXPECT_EQ(Storage.getTotalBalance(), 4000);
}

TEST(PartyHuntStorage, AnEmptyMemberListForgetsTheNamesAndIsSilentWhenAlreadyEmpty)
{
    TPartyHuntStorage Storage;
    QSignalSpy Data(&Storage, &TPartyHuntStorage::partyHuntDataChanged);
    Storage.setPartyMembers({}, {{1, "Knight"}});
    EXPECT_EQ(Data.count(), 0);
    EXPECT_TRUE(Storage.getMemberNames().isEmpty());

    Storage.setPartyMembers({partyMember(1, 10, 20)}, {{1, "Knight"}});
    EXPECT_EQ(Data.count(), 1);
    Storage.setPartyMembers({}, {});
    EXPECT_EQ(Data.count(), 2);
    EXPECT_TRUE(Storage.getMembers().empty());
    EXPECT_TRUE(Storage.getMemberNames().isEmpty());
    EXPECT_EQ(Storage.getTotalGain(), 0u);
    EXPECT_EQ(Storage.getTotalWaste(), 0u);
    EXPECT_EQ(Storage.getTotalBalance(), 0);
}

TEST(PartyHuntStorage, SettersSignalOnlyAChange)
{
    TPartyHuntStorage Storage;
    QSignalSpy LootType(&Storage, &TPartyHuntStorage::lootTypeChanged);
    QSignalSpy Start(&Storage, &TPartyHuntStorage::sessionStartChanged);
    QSignalSpy Leader(&Storage, &TPartyHuntStorage::partyLeaderIDChanged);
    for (int Round = 0; Round < 2; ++Round)
    {
        Storage.setLootType(true);
        Storage.setSessionStart(1700000000);
        Storage.setPartyLeaderID(42);
    }
    EXPECT_EQ(LootType.count(), 1);
    EXPECT_EQ(Start.count(), 1);
    EXPECT_EQ(Leader.count(), 1);
    EXPECT_TRUE(Storage.getLootType());
    EXPECT_EQ(Storage.getSessionStart(), 1700000000);
    EXPECT_EQ(Storage.getPartyLeaderID(), 42u);
}

namespace cpb = norva::protobuf::protocol;

cpb::GameserverMessagePartyHuntAnalyser partyHuntMessage(std::uint32_t SessionSeconds, std::uint32_t LeaderId,
                                                         int LootType)
{
    cpb::GameserverMessagePartyHuntAnalyser Message;
    Message.set_session_seconds(SessionSeconds);
    Message.set_leader_id(LeaderId);
    // The wire reader stores values outside the schema as they arrive; so does this.
    Message.set_loot_price_type(static_cast<cpb::PARTY_LOOT_PRICE>(LootType));
    return Message;
}

void addPartyMemberStats(cpb::GameserverMessagePartyHuntAnalyser& Message, std::uint32_t Id, std::uint64_t Gain,
                         std::uint64_t Waste, std::uint64_t Damage)
{
    cpb::PartyMemberStats* pStats = Message.add_member_stats();
    pStats->set_character_id(Id);
    pStats->set_is_in_party(true);
    pStats->set_gain(Gain);
    pStats->set_waste(Waste);
    pStats->set_damage(Damage);
    pStats->set_healing(7);
}

class PartyHuntAnalyserMessage : public ::testing::Test
{
protected:
    std::shared_ptr<norva::appearances::TAppearancesManager> m_pAppearances =
        std::make_shared<norva::appearances::TAppearancesManager>();
    std::shared_ptr<::shared::TClockService> m_pClock = std::make_shared<::shared::TClockService>();
    norva::cyclopedia::TCyclopediaProtocolMessageHandler m_Handler{
        std::make_shared<norva::appearances::TAppearanceInstanceFactory>(m_pAppearances),
        m_pClock,
        nullptr,
        std::make_shared<norva::cyclopedia::TMonsterRaceStorage>(),
        std::make_shared<norva::cyclopedia::TMonsterBonusEffectStorage>(),
        std::make_shared<norva::cyclopedia::TCyclopediaMapStorage>(),
        std::make_shared<norva::cyclopedia::TCharacterInfoStorage>(),
        std::make_shared<norva::cyclopedia::THousesStorage>(m_pClock),
        m_pAppearances};
    std::shared_ptr<TPartyHuntStorage> m_pStorage = std::make_shared<TPartyHuntStorage>();
};

TEST_F(PartyHuntAnalyserMessage, FillsTheStorageFromTheWallClockAndTheMembers)
{
    m_Handler.setPartyHuntStorage(m_pStorage);
    QSignalSpy Data(m_pStorage.get(), &TPartyHuntStorage::partyHuntDataChanged);
    QSignalSpy Leader(m_pStorage.get(), &TPartyHuntStorage::partyLeaderIDChanged);
    QSignalSpy LootType(m_pStorage.get(), &TPartyHuntStorage::lootTypeChanged);

    auto Message = partyHuntMessage(600, 11, 1);
    // The damage is kept in its low 32 bits.
    addPartyMemberStats(Message, 11, 9000, 4000, 0x100000005ull);
    addPartyMemberStats(Message, 12, 100, 2500, 3);
    cpb::PartyMemberName* pName = Message.add_member_names();
    pName->set_character_id(11);
    pName->set_name("Local Knight");

    const qint64 Before = QDateTime::currentSecsSinceEpoch();
    m_Handler.handlePartyHuntAnalyserMessage(Message);
    const qint64 After = QDateTime::currentSecsSinceEpoch();

    EXPECT_GE(m_pStorage->getSessionStart(), Before - 600);
    EXPECT_LE(m_pStorage->getSessionStart(), After - 600);
    EXPECT_TRUE(m_pStorage->getLootType());
    EXPECT_EQ(m_pStorage->getPartyLeaderID(), 11u);
    EXPECT_EQ(LootType.count(), 1);
    EXPECT_EQ(Leader.count(), 1);
    EXPECT_EQ(Data.count(), 1);
    const auto& Members = m_pStorage->getMembers();
    ASSERT_EQ(Members.size(), 2u);
    EXPECT_EQ(Members[0].name, "Local Knight");
    EXPECT_EQ(Members[0].damage, 5u);
    EXPECT_EQ(Members[0].healing, 7u);
    EXPECT_EQ(Members[0].balance, 5000);
    EXPECT_EQ(Members[1].name, qtTrId("dummy_unknown"));
    EXPECT_EQ(Members[1].balance, -2400);
    EXPECT_EQ(m_pStorage->getTotalBalance(), 2600);

    // The same leader and an unknown loot type change neither; an empty member list clears them.
    m_Handler.handlePartyHuntAnalyserMessage(partyHuntMessage(600, 11, 5));
    EXPECT_TRUE(m_pStorage->getLootType());
    EXPECT_EQ(LootType.count(), 1);
    EXPECT_EQ(Leader.count(), 1);
    EXPECT_EQ(Data.count(), 2);
    EXPECT_TRUE(m_pStorage->getMembers().empty());
    EXPECT_TRUE(m_pStorage->getMemberNames().isEmpty());

    m_Handler.handlePartyHuntAnalyserMessage(partyHuntMessage(600, 11, 0));
    EXPECT_FALSE(m_pStorage->getLootType());
    EXPECT_EQ(LootType.count(), 2);
    EXPECT_EQ(Data.count(), 2);
}

TEST_F(PartyHuntAnalyserMessage, IsDroppedWithoutAStorageAndAStorageSetLaterTakesTheNext)
{
    auto Message = partyHuntMessage(60, 3, 1);
    addPartyMemberStats(Message, 3, 1, 2, 3);
    m_Handler.handlePartyHuntAnalyserMessage(Message);

    m_Handler.setPartyHuntStorage(m_pStorage);
    m_Handler.handlePartyHuntAnalyserMessage(Message);
    EXPECT_EQ(m_pStorage->getPartyLeaderID(), 3u);
    EXPECT_EQ(m_pStorage->getMembers().size(), 1u);
}

// The hunting session counts each killed creature and the damage input takes each hit the player
// receives, whether or not the loot and impact analysers are there to take their parts.
TEST_F(PartyHuntAnalyserMessage, KillsReachTheHuntingSessionAndHitsTakenTheDamageInput)
{
    const auto pHunting = std::make_shared<THuntingSessionStorage>(nullptr);
    const auto pDamageInput = std::make_shared<norva::cyclopedia::TDamageInputStorage>();
    m_Handler.setHuntingSessionStorage(pHunting);
    m_Handler.setDamageInputStorage(pDamageInput);
    QSignalSpy Kills(pHunting.get(), &THuntingSessionStorage::killedMonstersChanged);

    cpb::GameserverMessageKillTracking Kill;
    Kill.mutable_killed_creature()->set_name("Slime");
    m_Handler.handleKillTrackingMessage(Kill);
    m_Handler.handleKillTrackingMessage(Kill);
    EXPECT_EQ(Kills.count(), 2);
    EXPECT_EQ(pHunting->getKilledMonsters(), (THuntingSessionStorage::TKilledMonsters{{QStringLiteral("Slime"), 2}}));

    cpb::GameserverMessageImpactTracking Hit;
    Hit.set_impact_type(cpb::IMPACTMESSAGE_DAMAGE_TAKEN);
    Hit.set_amount(12);
    Hit.set_damage_type(cpb::TYPE_EARTH);
    Hit.set_source_name("Slime");
    m_Handler.handleImpactTrackingMessage(Hit);
    Hit.set_impact_type(cpb::IMPACTMESSAGE_DAMAGE_DONE);
    m_Handler.handleImpactTrackingMessage(Hit);
    EXPECT_EQ(pDamageInput->getSessionTotal(), 12u);
    ASSERT_EQ(pDamageInput->getSessionSources().size(), 1u);
    EXPECT_EQ(pDamageInput->getSessionSources()[0].Name, QStringLiteral("Slime"));
}

} // namespace
} // namespace norva::test
