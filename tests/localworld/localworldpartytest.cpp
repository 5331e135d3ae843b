// What the world sends two characters about each other through their clients' live network
// pipelines: the party marks as one invites the other, who joins and leaves; the experience of a
// kill in a party and the party-hunt analyser of its members; the aggressor's skull of a character
// that attacks the other with secure mode off; a summon beside its master; the trading partner on
// one field for both.
#include "support/gameserver/localworld/localworldparty.h"
#include "support/gameserver/localworld/localworldplayertrade.h"
#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldhunting.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldspells.h"
#include "support/gameserver/testgameserver.h"
#include "support/localworldlink/localworldlink.h"

#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_combat.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_creature.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_social.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protocol/protocolmessagequeue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <tuple>

namespace
{

namespace partypb = norva::protobuf::protocol;
using TParty = norva::test::TLocalWorldParty;

// One character's client: the marks it was last told of each creature, the masters of the
// summons that came onto its map, and every message it read.
struct TMarksClient : norva::test::TLocalWorldClientLink
{
    TMarksClient()
    {
        buildPipeline();
        using Queue = norva::protocol::TProtocolMessageQueue;
        QObject::connect(queue.get(), &Queue::receivedMessage,
                         [this](const std::shared_ptr<partypb::GameserverMessage>& Message)
                         { received.push_back(*Message); });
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
                             const auto& Field = Message.coordinate();
                             arrivals[Creature.creature_id()] = {Field.x(), Field.y(), Field.z()};
                             arrivalMarks[Creature.creature_id()] = {Creature.player_killer_flag(),
                                                                     Creature.party_flag()};
                             if (Creature.creature_type() == partypb::CREATURE_TYPE_PLAYERSUMMON)
                                 masters[Creature.creature_id()] = Creature.summoner_id();
                         });
    }

    int partyFlag(uint32_t Id) const { return party.count(Id) ? party.at(Id) : -1; }

    // The messages of one kind read since From.
    template <typename TMessage>
    std::vector<TMessage> read(partypb::EGameserverMessageType Type, size_t From = 0) const
    {
        std::vector<TMessage> Found;
        for (size_t i = From; i < received.size(); ++i)
        {
            if (received[i].message_type() == Type)
                Found.push_back(received[i].GetExtension(TMessage::extension));
        }
        return Found;
    }
    std::vector<partypb::GameserverMessagePartyHuntAnalyser> partyHunts(size_t From = 0) const
    {
        return read<partypb::GameserverMessagePartyHuntAnalyser>(partypb::GAMESERVER_MESSAGE_TYPE_PARTYHUNTANALYSER,
                                                                 From);
    }

    std::vector<partypb::GameserverMessage> received;
    std::map<uint32_t, int> party;
    std::map<uint32_t, int> skulls;
    std::map<uint32_t, uint32_t> masters;
    // The field each creature last came onto the map on, and the skull and party mark its
    // creature data carried then.
    std::map<uint32_t, std::tuple<uint32_t, uint32_t, uint32_t>> arrivals;
    std::map<uint32_t, std::pair<int, int>> arrivalMarks;
};

class LocalWorldTwoCharacters : public testing::Test
{
protected:
    // A fixture may widen the room.
    virtual void shapeWorld(norva::test::TLocalWorldDescription& Description) { (void)Description; }

    void SetUp() override
    {
        norva::test::TLocalWorldDescription Description;
        Description.worldName = norva::test::LocalWorldName;
        shapeWorld(Description);
        // Two characters with creature ids of their own.
        for (const char* Name : {"Mira Stonehand", "Bren Ashford"})
        {
            norva::test::TLocalWorldCharacterDefinition Character;
            Character.name = QString::fromLatin1(Name);
            Character.id = Description.playerCreatureId + static_cast<uint32_t>(Description.characters.size());
            Description.characters.push_back(Character);
        }
        // A second slime beside the map's one, on a free field of the room.
        auto& Creatures = Description.map.creatures;
        const auto Slime = std::find_if(Creatures.begin(), Creatures.end(), [](const auto& C) { return C.type == 1; });
        ASSERT_NE(Slime, Creatures.end());
        norva::test::TLocalWorldCreature Second = *Slime;
        Second.position = {109, 102, 7};
        Second.id = Creatures.back().id + 1;
        Creatures.push_back(Second);
        for (const auto& Creature : Creatures)
        {
            if (Creature.type == 1)
                slimes.push_back(Creature.id);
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

    // Mira invites Bren, who joins her party.
    void formParty()
    {
        partypb::GameclientMessageInviteToParty Invite;
        Invite.set_creature_id(brenId);
        mira.queue->sendInviteToParty(Invite);
        ASSERT_TRUE(norva::test::waitWithEvents([this] { return bren.partyFlag(miraId) == TParty::InvitingLeader; }))
            << output();
        partypb::GameclientMessageJoinParty Join;
        Join.set_creature_id(miraId);
        bren.queue->sendJoinParty(Join);
        ASSERT_TRUE(norva::test::waitWithEvents(
            [this] { return mira.partyFlag(brenId) == TParty::Member && bren.partyFlag(miraId) == TParty::Leader; }))
            << output();
    }

    static void attack(TMarksClient& Client, uint32_t CreatureId)
    {
        partypb::GameclientMessageAttack Attack;
        Attack.set_creature_id(CreatureId);
        Attack.set_echo_id(CreatureId);
        Client.queue->sendAttack(Attack);
    }

    uint64_t experienceOf(uint32_t Id) const { return sessionOf(Id)->character->experience; }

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
    // The monsters of the map.
    std::vector<uint32_t> slimes;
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

// Those who stay in the party read the name of a member who leaves it, whether the member leaves
// by the party's menu or logs out.
TEST_F(LocalWorldTwoCharacters, TheMembersWhoStayReadTheNameOfAMemberWhoLeavesOrLogsOut)
{
    const auto texts = [this](size_t From)
    {
        QStringList Texts;
        for (const auto& Message :
             mira.read<partypb::GameserverMessageMessage>(partypb::GAMESERVER_MESSAGE_TYPE_MESSAGE, From))
            Texts << QString::fromStdString(Message.text());
        return Texts;
    };
    const struct
    {
        const char* what;
        std::function<void()> leave;
    } Cases[] = {
        {"leaves", [this] { bren.queue->sendLeaveParty(partypb::GameclientMessageLeaveParty()); }},
        {"logs out", [this] { bren.queue->sendQuitGame(partypb::GameclientMessageQuitGame()); }},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.what);
        ASSERT_NO_FATAL_FAILURE(formParty());
        const size_t From = mira.received.size();
        Case.leave();
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return texts(From).size() > 0; })) << output();
        EXPECT_EQ(texts(From).join('\n').toStdString(), "Bren Ashford has left the party.") << output();
    }
}

// A kill's experience (40 points, 60 with the stamina's bonus) is the killer's alone in a party
// that does not share it; once the leader shares it, a kill by the member gives each member an
// even part, which each client is told with its new total.
TEST_F(LocalWorldTwoCharacters, AKillInAPartySharingExperienceGivesEachMemberAnEvenPart)
{
    ASSERT_NO_FATAL_FAILURE(formParty());
    ASSERT_EQ(slimes.size(), 2u);
    const struct
    {
        const char* what;
        bool shared;
        TMarksClient& killer;
        uint64_t miraBase, miraGain, brenBase, brenGain;
    } Cases[] = {
        {"not shared, Mira kills", false, mira, 40, 60, 0, 0},
        {"shared, Bren kills", true, bren, 20, 30, 20, 30},
    };
    for (size_t i = 0; i < std::size(Cases); ++i)
    {
        const auto& Case = Cases[i];
        SCOPED_TRACE(Case.what);
        if (Case.shared)
        {
            partypb::GameclientMessageShareExperience Share;
            Share.set_enabled(true);
            mira.queue->sendShareExperience(Share);
            ASSERT_TRUE(norva::test::waitWithEvents(
                [this] { return bren.partyFlag(miraId) == TParty::LeaderSharingExperience; }))
                << output();
        }
        const uint64_t MiraBefore = experienceOf(miraId);
        const uint64_t BrenBefore = experienceOf(brenId);
        const size_t MiraFrom = mira.received.size();
        const size_t BrenFrom = bren.received.size();
        attack(Case.killer, slimes[i]);
        using TXp = partypb::GameserverMessageXpChanged;
        using TData = partypb::GameserverMessagePlayerDataCurrent;
        const auto told = [](const TMarksClient& Client, size_t From, uint64_t Gain, uint64_t Total)
        {
            const auto Gains = Client.read<TXp>(partypb::GAMESERVER_MESSAGE_TYPE_XPCHANGED, From);
            const auto Data = Client.read<TData>(partypb::GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT, From);
            return Gain == 0 ? Gains.empty() : Gains.size() == 1 && !Data.empty() && Data.back().experience() == Total;
        };
        ASSERT_TRUE(norva::test::waitWithEvents(
            [&]
            {
                return told(mira, MiraFrom, Case.miraGain, MiraBefore + Case.miraGain) &&
                       told(bren, BrenFrom, Case.brenGain, BrenBefore + Case.brenGain);
            }))
            << output();
        EXPECT_EQ(experienceOf(miraId), MiraBefore + Case.miraGain);
        EXPECT_EQ(experienceOf(brenId), BrenBefore + Case.brenGain);
        for (const auto& [Client, From, Base, Gain] : {std::tuple{&mira, MiraFrom, Case.miraBase, Case.miraGain},
                                                       {&bren, BrenFrom, Case.brenBase, Case.brenGain}})
        {
            for (const TXp& Xp : Client->read<TXp>(partypb::GAMESERVER_MESSAGE_TYPE_XPCHANGED, From))
            {
                EXPECT_EQ(Xp.base_xp_gain(), static_cast<int64_t>(Base));
                EXPECT_EQ(Xp.xp_gain(), static_cast<int64_t>(Gain));
            }
        }
    }
    EXPECT_TRUE(worldLines.contains(
        QStringLiteral("hunting: shared experience of the kill: Mira Stonehand 30, Bren Ashford 30")))
        << output();
}

// The party-hunt analyser of each member shows the party as it is: its leader and both members,
// each with the figures of its own hunt, whoever kills; alone again after the party ends.
TEST_F(LocalWorldTwoCharacters, ThePartyHuntAnalyserShowsTheLeaderAndEachMembersOwnFigures)
{
    ASSERT_TRUE(
        norva::test::waitWithEvents([this] { return !mira.partyHunts().empty() && !bren.partyHunts().empty(); }))
        << output();
    struct TShown
    {
        uint32_t leader;
        // Each member's character id, gain and damage, in the message's order.
        std::vector<std::tuple<uint32_t, uint64_t, uint64_t>> members;
    };
    const auto shown = [](const partypb::GameserverMessagePartyHuntAnalyser& Message)
    {
        TShown Shown{Message.leader_id(), {}};
        for (const auto& Member : Message.member_stats())
            Shown.members.emplace_back(Member.character_id(), Member.gain(), Member.damage());
        return Shown;
    };
    const auto equal = [](const TShown& A, const TShown& B) { return A.leader == B.leader && A.members == B.members; };
    const auto describe = [](const TShown& Shown)
    {
        std::string Text = "leader " + std::to_string(Shown.leader) + ":";
        for (const auto& [Id, Gain, Damage] : Shown.members)
            Text += " " + std::to_string(Id) + " gain " + std::to_string(Gain) + " damage " + std::to_string(Damage);
        return Text;
    };
    // What a kill brings the killer's hunt: the value of its drops and two hits.
    uint64_t LootValue = 0;
    for (const auto& Drop : norva::test::TLocalWorldHunting::dropTable())
    {
        for (const auto& Price : norva::test::TLocalWorldHunting::marketPrices())
        {
            if (Price.typeId == Drop.typeId && Price.tier == 0)
                LootValue += Price.averagePrice;
        }
        LootValue += Drop.typeId == norva::test::assetgen::ids::GoldCoin ? Drop.count : 0;
    }
    const uint64_t KillDamage = 2 * norva::test::TLocalWorldHunting::PlayerHit;

    struct TStep
    {
        const char* what;
        std::function<void()> act;
        TShown expected;
        // Mira's view and Bren's, when they differ.
        std::optional<TShown> brenExpected;
    };
    const TStep Steps[] = {
        {"joined", [this] { formParty(); }, {miraId, {{miraId, 0, 0}, {brenId, 0, 0}}}, {}},
        {"the member kills",
         [this] { attack(bren, slimes[0]); },
         {miraId, {{miraId, 0, 0}, {brenId, LootValue, KillDamage}}},
         {}},
        {"the leader kills",
         [this] { attack(mira, slimes[1]); },
         {miraId, {{miraId, LootValue, KillDamage}, {brenId, LootValue, KillDamage}}},
         {}},
        {"left",
         [this] { bren.queue->sendLeaveParty(partypb::GameclientMessageLeaveParty()); },
         {miraId, {{miraId, LootValue, KillDamage}}},
         TShown{brenId, {{brenId, LootValue, KillDamage}}}},
    };
    for (const TStep& Step : Steps)
    {
        SCOPED_TRACE(Step.what);
        Step.act();
        const TShown& BrenExpected = Step.brenExpected ? *Step.brenExpected : Step.expected;
        ASSERT_TRUE(norva::test::waitWithEvents(
            [&]
            {
                return equal(shown(mira.partyHunts().back()), Step.expected) &&
                       equal(shown(bren.partyHunts().back()), BrenExpected);
            }))
            << "Mira: " << describe(shown(mira.partyHunts().back()))
            << ", Bren: " << describe(shown(bren.partyHunts().back())) << "\n"
            << output();
    }
    // A member whose link drops, without a logout, leaves the party: the leader's analyser shows
    // her alone again.
    ASSERT_NO_FATAL_FAILURE(formParty());
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return mira.partyHunts().back().member_stats_size() == 2; }))
        << output();
    const size_t MiraShown = mira.partyHunts().size();
    bren.pipeline->stop();
    const TShown Alone{miraId, {{miraId, LootValue, KillDamage}}};
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return mira.partyHunts().size() > MiraShown && equal(shown(mira.partyHunts().back()), Alone); }))
        << "Mira: " << describe(shown(mira.partyHunts().back())) << "\n"
        << output();

    // Each member is named in the party's analyser.
    const auto& Named = bren.partyHunts(0);
    const auto InParty =
        std::find_if(Named.begin(), Named.end(), [](const auto& M) { return M.member_stats_size() == 2; });
    ASSERT_NE(InParty, Named.end());
    ASSERT_EQ(InParty->member_names_size(), 2);
    EXPECT_EQ(InParty->member_names(0).name(), "Mira Stonehand");
    EXPECT_EQ(InParty->member_names(1).name(), "Bren Ashford");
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

// The second character steps aside from the first on the start field; the trading partner still
// stands on one field of the world, the same in both characters' maps.
TEST_F(LocalWorldTwoCharacters, TheTradingPartnerStandsOnOneFieldForEveryCharacter)
{
    using norva::test::TLocalWorldPlayerTrade;
    ASSERT_TRUE(norva::test::waitWithEvents(
        [this] { return mira.arrivals.count(TLocalWorldPlayerTrade::PartnerId) &&
                        bren.arrivals.count(TLocalWorldPlayerTrade::PartnerId); }))
        << output();
    ASSERT_FALSE(sessionOf(miraId)->game->getPlayer().position == sessionOf(brenId)->game->getPlayer().position);
    EXPECT_EQ(mira.arrivals.at(TLocalWorldPlayerTrade::PartnerId), bren.arrivals.at(TLocalWorldPlayerTrade::PartnerId));
    const auto* pSeenByMira = sessionOf(miraId)->game->findCreature(TLocalWorldPlayerTrade::PartnerId);
    const auto* pSeenByBren = sessionOf(brenId)->game->findCreature(TLocalWorldPlayerTrade::PartnerId);
    ASSERT_NE(pSeenByMira, nullptr);
    ASSERT_NE(pSeenByBren, nullptr);
    EXPECT_EQ(pSeenByMira->position, pSeenByBren->position);
    QStringList Waits = worldLines.filter(QStringLiteral("the partner waits at"));
    Waits.removeDuplicates();
    EXPECT_EQ(Waits.size(), 1) << output();
}

} // namespace

namespace
{

// The two characters in a room wide enough for one to walk out of the other's view.
class LocalWorldTwoCharactersInAWideRoom : public LocalWorldTwoCharacters
{
protected:
    void shapeWorld(norva::test::TLocalWorldDescription& Description) override { Description.map.width = 40; }

    // Bren walks a row south of the slimes Steps fields east and back, and Mira's client sees
    // him leave the view and come back onto the map.
    void brenWalksOutOfMirasViewAndBack(int Steps)
    {
        for (const auto Direction : {partypb::STEP_DIRECTION_EAST, partypb::STEP_DIRECTION_WEST})
        {
            const bool Away = Direction == partypb::STEP_DIRECTION_EAST;
            mira.arrivals.erase(brenId);
            partypb::GameclientMessageGoPath Path;
            if (Away)
                Path.add_steps(partypb::STEP_DIRECTION_SOUTH);
            for (int Step = 0; Step < Steps; ++Step)
                Path.add_steps(Direction);
            bren.queue->sendGoPath(Path);
            ASSERT_TRUE(norva::test::waitWithEvents(
                [&]
                {
                    const auto& Game = *sessionOf(miraId)->game;
                    const bool Seen = Game.isInView(Game.findCreature(brenId)->position);
                    return Away ? !Seen : Seen && mira.arrivals.count(brenId) != 0;
                }))
                << (Away ? "out of view" : "back in view") << "\n"
                << output();
        }
    }
};

} // namespace

// A character that comes back into another's view is described in full again: its creature data
// carries the party mark and the skull the other's client was told before, so the party stays
// and the aggressor stays marked, as they are for a character that never left the view.
TEST_F(LocalWorldTwoCharactersInAWideRoom, ACharacterBackInViewKeepsItsPartyMarkAndSkull)
{
    ASSERT_NO_FATAL_FAILURE(formParty());
    partypb::GameclientMessageSetTactics Tactics;
    Tactics.set_secure_mode_enabled(false);
    bren.queue->sendSetTactics(Tactics);
    attack(bren, miraId);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return mira.skulls.count(brenId) != 0; })) << output();
    const std::pair<int, int> Told{mira.skulls.at(brenId), mira.partyFlag(brenId)};
    ASSERT_EQ(Told, std::make_pair(int(partypb::PLAYER_KILLER_FLAG_AGGRESSOR), int(TParty::Member)));

    ASSERT_NO_FATAL_FAILURE(brenWalksOutOfMirasViewAndBack(14));
    EXPECT_EQ(mira.arrivalMarks.at(brenId), Told) << output();
}
