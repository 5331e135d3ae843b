// What the world sends two characters about each other through their clients' live network
// pipelines: the party marks as one invites the other, who joins and leaves; the aggressor's
// skull of a character that attacks the other with secure mode off; a summon beside its master.
#include "support/gameserver/localworld/localworldparty.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldspells.h"
#include "support/gameserver/testgameserver.h"
#include "support/localworldlink/localworldlink.h"

#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_combat.pb.h"
#include "protobuf/protocol/gameserver_creature.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protocol/protocolmessagequeue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>

namespace
{

namespace partypb = norva::protobuf::protocol;
using TParty = norva::test::TLocalWorldParty;

// One character's client: the marks it was last told of each creature, and the masters of the
// summons that came onto its map.
struct TMarksClient : norva::test::TLocalWorldClientLink
{
    TMarksClient()
    {
        buildPipeline();
        using Queue = norva::protocol::TProtocolMessageQueue;
        QObject::connect(queue.get(), &Queue::receivedCreaturePartyMessage,
                         [this](const partypb::GameserverMessageCreatureParty& Message)
                         { party[Message.creature().creature_id()] = Message.creature().party_flag(); });
        QObject::connect(queue.get(), &Queue::receivedCreatureSkullMessage,
                         [this](const partypb::GameserverMessageCreatureSkull& Message)
                         { skulls[Message.creature().creature_id()] = Message.creature().player_killer_flag(); });
        QObject::connect(queue.get(), &Queue::receivedCreateOnMapMessage,
                         [this](const partypb::GameserverMessageCreateOnMap& Message)
                         {
                             if (!Message.appearance_instance().HasExtension(partypb::creature_data))
                                 return;
                             const auto& Creature = Message.appearance_instance().GetExtension(partypb::creature_data);
                             if (Creature.creature_type() == partypb::CREATURE_TYPE_PLAYERSUMMON)
                                 masters[Creature.creature_id()] = Creature.summoner_id();
                         });
    }

    int partyFlag(uint32_t Id) const { return party.count(Id) ? party.at(Id) : -1; }

    std::map<uint32_t, int> party;
    std::map<uint32_t, int> skulls;
    std::map<uint32_t, uint32_t> masters;
};

class LocalWorldTwoCharacters : public testing::Test
{
protected:
    void SetUp() override
    {
        norva::test::TLocalWorldDescription Description;
        Description.worldName = norva::test::LocalWorldName;
        // Two characters with creature ids of their own.
        for (const char* Name : {"Mira Stonehand", "Bren Ashford"})
        {
            norva::test::TLocalWorldCharacterDefinition Character;
            Character.name = QString::fromLatin1(Name);
            Character.id = Description.playerCreatureId + static_cast<uint32_t>(Description.characters.size());
            Description.characters.push_back(Character);
        }
        pServer = std::make_unique<norva::test::TListeningLocalWorldServer>(Description);
        QObject::connect(pServer.get(), &norva::test::TLocalWorldServer::logLine,
                         [this](const QString& Line) { worldLines.append(Line); });
        ASSERT_TRUE(mira.signIn(*pServer, QStringLiteral("Mira Stonehand")));
        ASSERT_TRUE(bren.signIn(*pServer, QStringLiteral("Bren Ashford")));
        ASSERT_TRUE(norva::test::waitWithEvents([this] { return idOf("Mira Stonehand") && idOf("Bren Ashford"); }));
        miraId = idOf("Mira Stonehand");
        brenId = idOf("Bren Ashford");
        // Both stand in the room: each has seen the other enter.
        ASSERT_TRUE(norva::test::waitWithEvents(
            [this]
            {
                return worldLines.filter(QStringLiteral("stands at")).size() >= 2 &&
                       sessionOf(miraId)->game->findCreature(brenId) != nullptr;
            }))
            << output();
    }

    uint32_t idOf(const char* Name) const
    {
        for (const auto& pSession : pServer->getSessions())
        {
            if (pSession->enteredWorld && pSession->character &&
                pSession->character->creature.name == QLatin1String(Name))
                return pSession->character->creature.id;
        }
        return 0;
    }
    const norva::test::TLocalWorldSession* sessionOf(uint32_t Id) const
    {
        for (const auto& pSession : pServer->getSessions())
        {
            if (pSession->character && pSession->character->creature.id == Id)
                return pSession.get();
        }
        return nullptr;
    }
    std::string output() const { return worldLines.join('\n').toStdString(); }

    static void say(TMarksClient& Client, const char* Words)
    {
        partypb::GameclientMessageTalk Talk;
        Talk.set_mode(partypb::CHATMESSAGE_MODE_SAY);
        Talk.set_text(Words);
        Client.queue->sendTalkMessage(Talk);
    }

    std::unique_ptr<norva::test::TListeningLocalWorldServer> pServer;
    QStringList worldLines;
    TMarksClient mira;
    TMarksClient bren;
    uint32_t miraId = 0;
    uint32_t brenId = 0;
};

// Each step's marks as both clients have them: Mira's of herself and of Bren, Bren's of himself
// and of Mira.
TEST_F(LocalWorldTwoCharacters, APartyFormsSharesExperienceAndEndsWithItsMarksOnBothSides)
{
    struct TStep
    {
        const char* what;
        std::function<void()> send;
        int miraSeesMira, miraSeesBren, brenSeesBren, brenSeesMira;
    };
    const auto invite = [this]
    {
        partypb::GameclientMessageInviteToParty Invite;
        Invite.set_creature_id(brenId);
        mira.queue->sendInviteToParty(Invite);
    };
    const auto join = [this]
    {
        partypb::GameclientMessageJoinParty Join;
        Join.set_creature_id(miraId);
        bren.queue->sendJoinParty(Join);
    };
    const auto share = [this]
    {
        partypb::GameclientMessageShareExperience Share;
        Share.set_enabled(true);
        mira.queue->sendShareExperience(Share);
    };
    const auto leave = [this] { bren.queue->sendLeaveParty(partypb::GameclientMessageLeaveParty()); };
    const TStep Steps[] = {
        {"invited", invite, TParty::InvitingLeader, TParty::InvitedGuest, -1, TParty::InvitingLeader},
        {"joined", join, TParty::Leader, TParty::Member, TParty::Member, TParty::Leader},
        {"sharing", share, TParty::LeaderSharingExperience, TParty::MemberSharingExperience,
         TParty::MemberSharingExperience, TParty::LeaderSharingExperience},
        {"left", leave, TParty::NoParty, TParty::NoParty, TParty::NoParty, TParty::NoParty},
    };
    for (const TStep& Step : Steps)
    {
        SCOPED_TRACE(Step.what);
        Step.send();
        ASSERT_TRUE(norva::test::waitWithEvents(
            [&]
            {
                return mira.partyFlag(miraId) == Step.miraSeesMira && mira.partyFlag(brenId) == Step.miraSeesBren &&
                       bren.partyFlag(brenId) == Step.brenSeesBren && bren.partyFlag(miraId) == Step.brenSeesMira;
            }))
            << "Mira: " << mira.partyFlag(miraId) << " " << mira.partyFlag(brenId)
            << ", Bren: " << bren.partyFlag(brenId) << " " << bren.partyFlag(miraId) << "\n"
            << output();
    }
    // A join without an invitation is refused with words, and changes no mark.
    partypb::GameclientMessageJoinParty Join;
    Join.set_creature_id(miraId);
    bren.queue->sendJoinParty(Join);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [this] { return worldLines.contains(QStringLiteral("party: sent Mira Stonehand has not invited you.")); }))
        << output();
    EXPECT_EQ(bren.partyFlag(miraId), TParty::NoParty);
}

TEST_F(LocalWorldTwoCharacters, AnAttackWithSecureModeOffMarksTheAttackerForBoth)
{
    const auto tactics = [this](bool Secure)
    {
        partypb::GameclientMessageSetTactics Tactics;
        Tactics.set_secure_mode_enabled(Secure);
        bren.queue->sendSetTactics(Tactics);
    };
    partypb::GameclientMessageAttack Attack;
    Attack.set_creature_id(miraId);
    Attack.set_echo_id(miraId);
    tactics(true);
    bren.queue->sendAttack(Attack);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [this]
        { return worldLines.contains(QStringLiteral("battle: refused the attack on Mira Stonehand in secure mode")); }))
        << output();
    EXPECT_TRUE(mira.skulls.empty());
    EXPECT_TRUE(bren.skulls.empty());

    tactics(false);
    bren.queue->sendAttack(Attack);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return mira.skulls.count(brenId) && bren.skulls.count(brenId); }))
        << output();
    EXPECT_EQ(mira.skulls.at(brenId), partypb::PLAYER_KILLER_FLAG_AGGRESSOR);
    EXPECT_EQ(bren.skulls.at(brenId), partypb::PLAYER_KILLER_FLAG_AGGRESSOR);
    EXPECT_EQ(mira.skulls.count(miraId), 0U) << "the attacked one stays unmarked";
}

TEST_F(LocalWorldTwoCharacters, ASummonStandsBesideItsMasterForEveryoneOneAtATime)
{
    say(mira, "velu res");
    const uint32_t SummonId = norva::test::TLocalWorldSpells::summonIdOf(miraId);
    ASSERT_TRUE(
        norva::test::waitWithEvents([&] { return mira.masters.count(SummonId) && bren.masters.count(SummonId); }))
        << output();
    EXPECT_EQ(mira.masters.at(SummonId), miraId);
    EXPECT_EQ(bren.masters.at(SummonId), miraId);
    const auto* pSummon = sessionOf(brenId)->game->findCreature(SummonId);
    ASSERT_NE(pSummon, nullptr);
    const auto& Master = sessionOf(miraId)->game->getPlayer().position;
    EXPECT_EQ(std::abs(pSummon->position.x - Master.x) + std::abs(pSummon->position.y - Master.y), 1)
        << "on a field beside its master";
    // One summon at a time.
    say(mira, "velu res");
    ASSERT_TRUE(norva::test::waitWithEvents(
        [this] { return worldLines.contains(QStringLiteral("spells: refused a second summon of Mira Stonehand")); }))
        << output();
}

} // namespace
