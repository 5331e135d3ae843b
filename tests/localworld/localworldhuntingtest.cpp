// The local world's hunting reports: their exact wire bytes, and a fight, a healing spell, a used
// object and the party-hunt analyser's requests through the live session's network pipeline, read
// by the client's own translators.
#include "support/gameserver/localworld/localworldhunting.h"
#include "support/assetgen/assetgenerator.h"
#include "support/clientprocess.h"
#include "support/gameserver/gameserverpacketbuilder.h"
#include "support/gameserver/localworld/localworldbestiary.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldcontainers.h"
#include "support/gameserver/localworld/localworldobjects.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/testgameserver.h"
#include "support/localworldlink/localworldlink.h"

#include "protobuf/protocol/cyclopediarecords.pb.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_combat.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_loot.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_stashandteam.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_combat.pb.h"
#include "protobuf/protocol/gameserver_container.pb.h"
#include "protobuf/protocol/gameserver_creature.pb.h"
#include "protobuf/protocol/gameserver_information.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_monstercyclopedia.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameserver_social.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protobuf/protocol/gameserver_tracking.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"
#include "protocol/protocolmessagequeue.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QStringList>

namespace
{

using norva::test::TLocalWorldHunting;
namespace huntpb = norva::protobuf::protocol;
namespace huntids = norva::test::assetgen::ids;

// Spaces between the bytes are skipped.
QByteArray hex(const char* Hex)
{
    return QByteArray::fromHex(Hex);
}

TEST(LocalWorldHuntingWire, EachReportHasTheWireLayout)
{
    const TLocalWorldHunting::TDrop Gold{static_cast<uint16_t>(huntids::GoldCoin), "gold coin", true, 12};
    const TLocalWorldHunting::TDrop Sword{static_cast<uint16_t>(huntids::Sword), "short sword"};
    const TLocalWorldHunting::TDrop Axe{static_cast<uint16_t>(huntids::Axe), "war axe", false, 1, true, 2};
    TLocalWorldHunting::TPartyMember Member{0x10000001, "Mira", true, 1142, 50, 120, 90};
    TLocalWorldHunting::TPartyMember Unnamed = Member;
    Unnamed.name.clear();
    Unnamed.inParty = false;

    const struct
    {
        const char* what;
        QByteArray message;
        QByteArray expected;
    } Cases[] = {
        // Name, outfit 129 with four colours and no add-ons, three drops: 12 coins, a plain
        // sword, an axe of tier 2.
        {"kill with drops", TLocalWorldHunting::killTrackingMessage("Slime", 129, {Gold, Sword, Axe}),
         hex("d10500") + "Slime" + hex("8100 4e453a4c 00 03 66000c 6b00 6d0002")},
        // No outfit: an empty object look instead; no drops.
        {"kill without drops", TLocalWorldHunting::killTrackingMessage("Rat", 0, {}),
         hex("d10300") + "Rat" + hex("0000 0000 00")},
        {"looted coins", TLocalWorldHunting::itemLootedMessage(Gold), hex("cf66000c0900") + "gold coin"},
        {"looted plain object", TLocalWorldHunting::itemLootedMessage(Sword), hex("cf6b000b00") + "short sword"},
        {"looted upgradeable object", TLocalWorldHunting::itemLootedMessage(Axe), hex("cf6d00020700") + "war axe"},
        {"wasted", TLocalWorldHunting::itemWastedMessage(static_cast<uint16_t>(huntids::Vial)), hex("ce6a00")},
        // Healing has no element and no source; damage dealt an element; damage taken both.
        {"healing", TLocalWorldHunting::impactTrackingMessage(0, 90, 3, "ignored"), hex("cc005a000000")},
        {"damage dealt", TLocalWorldHunting::impactTrackingMessage(1, 300, 4, "ignored"), hex("cc012c01000004")},
        {"damage taken", TLocalWorldHunting::impactTrackingMessage(2, 12, 2, "Slime"),
         hex("cc020c000000020500") + "Slime"},
        {"experience", TLocalWorldHunting::xpChangedMessage(40, 0x100000003c),
         hex("af 2800000000000000 3c00000010000000")},
        // A tier byte only for an upgradeable type.
        {"market prices",
         TLocalWorldHunting::marketStatisticsMessage({{static_cast<uint16_t>(huntids::Sword), false, 0, 180},
                                                      {static_cast<uint16_t>(huntids::Axe), true, 1, 2400}}),
         hex("cd0200 6b00b400000000000000 6d00016009000000000000")},
        {"party with names", TLocalWorldHunting::partyHuntAnalyserMessage(5, 0x10000001, 1, {Member}),
         hex("2b 05000000 01000010 01 01 01000010 01 7604000000000000 3200000000000000 7800000000000000 "
             "5a00000000000000 01 01 01000010 0400") +
             "Mira"},
        {"party without names", TLocalWorldHunting::partyHuntAnalyserMessage(0, 7, 0, {Unnamed}),
         hex("2b 00000000 07000000 00 01 01000010 00 7604000000000000 3200000000000000 7800000000000000 "
             "5a00000000000000 00")},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Case.message.toHex().toStdString(), Case.expected.toHex().toStdString()) << Case.what;
    }
}

TEST(LocalWorldHuntingWire, UnreadablePartyHuntRequestsAreErrors)
{
    // The server closes the connection on an error; the session has no connection here, so
    // nothing may be answered either.
    norva::test::TListeningLocalWorldServer server{norva::test::TLocalWorldDescription()};
    norva::test::TLocalWorldSession session;
    const auto map = norva::test::TLocalWorldMapDescription::makeDefault();
    session.character = norva::test::TLocalWorldCharacter::make(map, 0x10000001, QStringLiteral("Mira"));
    session.game = std::make_unique<norva::test::TLocalWorldGame>(map, session.character);
    TLocalWorldHunting hunting;
    const struct
    {
        const char* what;
        const char* message;
    } Cases[] = {
        {"no action", "2b"},
        {"unknown action", "2b03"},
        {"reset with bytes after it", "2b0000"},
        {"loot type missing", "2b01"},
        {"unknown loot type", "2b0102"},
        {"loot type with bytes after it", "2b010100"},
        {"fewer prices than counted", "2b02 0200 6b00 f401000000000000"},
        {"a price cut short", "2b02 0100 6b00 f401"},
        {"bytes after the prices", "2b02 0100 6b00 f401000000000000 00"},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_THROW(hunting.readClientMessage(server, session, norva::test::clientopcodes::PartyHuntAnalyser,
                                               QByteArray::fromHex(Case.message)),
                     std::runtime_error)
            << Case.what;
    }
}

// The creature health changes among Messages, as creature id and per cent, in order.
std::vector<std::pair<uint32_t, uint32_t>> healthsOf(const std::vector<huntpb::GameserverMessage>& Messages)
{
    std::vector<std::pair<uint32_t, uint32_t>> healths;
    for (const auto& message : Messages)
    {
        const auto& creature = message.GetExtension(huntpb::GameserverMessageCreatureHealth::extension).creature();
        healths.emplace_back(creature.creature_id(), creature.health_percent());
    }
    return healths;
}

// The killed monster leaves its field's pile, where it lay above the ground, and its corpse lies
// in its place, right above the ground with nothing else on the field.
void expectTakenAwayWithItsCorpse(const std::vector<huntpb::GameserverMessage>& Deletions,
                                  const std::vector<huntpb::GameserverMessage>& Creations,
                                  const norva::test::TLocalWorldCreature& Monster)
{
    ASSERT_EQ(Deletions.size(), 1u);
    const auto& deletion = Deletions[0].GetExtension(huntpb::GameserverMessageDeleteOnMap::extension);
    ASSERT_TRUE(deletion.has_position());
    EXPECT_EQ(deletion.position().coordinate().x(), static_cast<uint32_t>(Monster.position.x));
    EXPECT_EQ(deletion.position().coordinate().y(), static_cast<uint32_t>(Monster.position.y));
    EXPECT_EQ(deletion.position().coordinate().z(), static_cast<uint32_t>(Monster.position.z));
    EXPECT_EQ(deletion.position().stack_position(), 1u);
    ASSERT_EQ(Creations.size(), 1u);
    const auto& corpse = Creations[0].GetExtension(huntpb::GameserverMessageCreateOnMap::extension);
    EXPECT_EQ(corpse.appearance_instance().appearance_type_id(), huntids::SlimeCorpse);
    EXPECT_EQ(corpse.coordinate().x(), static_cast<uint32_t>(Monster.position.x));
    EXPECT_EQ(corpse.coordinate().y(), static_cast<uint32_t>(Monster.position.y));
    EXPECT_EQ(corpse.stack_position(), 1u);
}

class LocalWorldHunting : public testing::Test, protected norva::test::TLocalWorldClientLink
{
protected:
    // A client that reads no appearances gets a world without the things whose bytes need them.
    void enterWorld(bool ClientReadsAppearances = true)
    {
        norva::test::TLocalWorldDescription description;
        description.worldName = norva::test::LocalWorldName;
        description.map.playerCarriesThings = ClientReadsAppearances;
        description.characters = characters;
        pServer = std::make_unique<norva::test::TListeningLocalWorldServer>(description);
        norva::test::TListeningLocalWorldServer& server = *pServer;
        QObject::connect(&server, &norva::test::TLocalWorldServer::logLine,
                         [this](const QString& Line) { worldLines.append(Line); });
        buildPipeline();
        QObject::connect(queue.get(), &norva::protocol::TProtocolMessageQueue::receivedMessage,
                         [this](const std::shared_ptr<huntpb::GameserverMessage>& Message)
                         { received.push_back(*Message); });
        ASSERT_TRUE(signIn(server, QStringLiteral("Mira Stonehand")));
        ASSERT_TRUE(norva::test::waitWithEvents(
            [this] { return !ofType(huntpb::GAMESERVER_MESSAGE_TYPE_PARTYHUNTANALYSER).empty(); }));
        playerId = server.getSessions().front()->character->creature.id;
        ASSERT_NE(playerId, 0u);
    }

    std::vector<huntpb::GameserverMessage> ofType(huntpb::EGameserverMessageType Type, size_t From = 0) const
    {
        std::vector<huntpb::GameserverMessage> found;
        for (size_t i = From; i < received.size(); ++i)
        {
            if (received[i].message_type() == Type)
            {
                found.push_back(received[i]);
            }
        }
        return found;
    }

    const huntpb::GameserverMessagePartyHuntAnalyser& lastPartyHunt() const
    {
        for (auto it = received.rbegin(); it != received.rend(); ++it)
        {
            if (it->message_type() == huntpb::GAMESERVER_MESSAGE_TYPE_PARTYHUNTANALYSER)
            {
                return it->GetExtension(huntpb::GameserverMessagePartyHuntAnalyser::extension);
            }
        }
        throw std::runtime_error("no party-hunt analyser message");
    }

    void attack(uint32_t CreatureId)
    {
        huntpb::GameclientMessageAttack message;
        message.set_creature_id(CreatureId);
        message.set_echo_id(CreatureId);
        queue->sendAttack(message);
    }

    // Sends a party-hunt analyser request and waits for its answer.
    void requestPartyHunt(const huntpb::GameclientMessagePartyHuntAnalyser& Message)
    {
        const size_t before = ofType(huntpb::GAMESERVER_MESSAGE_TYPE_PARTYHUNTANALYSER).size();
        queue->sendPartyHuntAnalyser(Message);
        ASSERT_TRUE(norva::test::waitWithEvents(
            [this, before] { return ofType(huntpb::GAMESERVER_MESSAGE_TYPE_PARTYHUNTANALYSER).size() == before + 1; }))
            << worldLines.join('\n').toStdString();
    }

    std::string output() const { return worldLines.join('\n').toStdString(); }

    // The world's characters besides the fixture's, which plays under the world's default id.
    std::vector<norva::test::TLocalWorldCharacterDefinition> characters;
    std::unique_ptr<norva::test::TListeningLocalWorldServer> pServer;
    std::vector<huntpb::GameserverMessage> received;
    QStringList worldLines;
    uint32_t playerId = 0;
};

TEST_F(LocalWorldHunting, EnteringBringsTheMarketPricesAndThePlayerAloneInThePartyHuntAnalyser)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto markets = ofType(huntpb::GAMESERVER_MESSAGE_TYPE_MARKETSTATISTICS);
    ASSERT_EQ(markets.size(), 1u);
    const auto& prices = markets[0].GetExtension(huntpb::GameserverMessageMarketStatistics::extension).prices();
    const auto expected = TLocalWorldHunting::marketPrices();
    ASSERT_EQ(prices.size(), static_cast<int>(expected.size()));
    int tiered = 0;
    for (int i = 0; i < prices.size(); ++i)
    {
        EXPECT_EQ(prices[i].object_type_id(), expected[i].typeId) << i;
        EXPECT_EQ(prices[i].average_price(), expected[i].averagePrice) << i;
        // The client reads a tier for the upgradeable axe only.
        EXPECT_EQ(prices[i].has_tier(), expected[i].typeId == huntids::Axe) << i;
        EXPECT_EQ(prices[i].tier(), expected[i].tier) << i;
        tiered += prices[i].tier() != 0 ? 1 : 0;
    }
    EXPECT_EQ(tiered, 1) << "one price the client must skip";

    const auto& party = lastPartyHunt();
    EXPECT_EQ(party.leader_id(), playerId);
    EXPECT_EQ(party.loot_price_type(), huntpb::PARTY_LOOT_PRICE_AVERAGE_MARKET_PRICES);
    EXPECT_LE(party.session_seconds(), 5u);
    ASSERT_EQ(party.member_stats_size(), 1);
    EXPECT_EQ(party.member_stats(0).character_id(), playerId);
    EXPECT_TRUE(party.member_stats(0).is_in_party());
    EXPECT_EQ(party.member_stats(0).gain(), 0u);
    ASSERT_EQ(party.member_names_size(), 1);
    EXPECT_EQ(party.member_names(0).character_id(), playerId);
    EXPECT_EQ(party.member_names(0).name(), "Mira Stonehand");
    EXPECT_TRUE(worldLines.contains(QStringLiteral("hunting: sent market statistics: 5 prices"))) << output();
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join('\n').toStdString();
}

TEST_F(LocalWorldHunting, AFightAHealingSpellAndAUsedObjectAreReportedAndCountInThePartyHunt)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const norva::test::TLocalWorldMapDescription& map = pServer->getWorld().map;
    const auto slime = std::find_if(map.creatures.begin(), map.creatures.end(),
                                    [](const auto& Creature) { return Creature.type == 1; });
    const auto trader = std::find_if(map.creatures.begin(), map.creatures.end(),
                                     [](const auto& Creature) { return Creature.type == 2; });
    ASSERT_NE(slime, map.creatures.end());
    ASSERT_NE(trader, map.creatures.end());

    // An NPC is no prey, and an attack of 0 stops attacking: neither is fought. The slime is.
    const size_t from = received.size();
    attack(trader->id);
    attack(0);
    attack(slime->id);
    ASSERT_TRUE(
        norva::test::waitWithEvents([&] { return !ofType(huntpb::GAMESERVER_MESSAGE_TYPE_XPCHANGED, from).empty(); }))
        << output();

    const auto impacts = ofType(huntpb::GAMESERVER_MESSAGE_TYPE_IMPACTTRACKING, from);
    ASSERT_EQ(impacts.size(), 4u);
    const struct
    {
        huntpb::ImpactMessageType kind;
        uint32_t amount;
        huntpb::DAMAGE_TYPE element;
        const char* source;
    } ExpectedImpacts[] = {
        {huntpb::IMPACTMESSAGE_DAMAGE_DONE, TLocalWorldHunting::PlayerHit, huntpb::TYPE_PHYSICAL, ""},
        {huntpb::IMPACTMESSAGE_DAMAGE_TAKEN, TLocalWorldHunting::CreatureEarthHit, huntpb::TYPE_EARTH, "Slime"},
        {huntpb::IMPACTMESSAGE_DAMAGE_TAKEN, TLocalWorldHunting::CreaturePhysicalHit, huntpb::TYPE_PHYSICAL, "Slime"},
        {huntpb::IMPACTMESSAGE_DAMAGE_DONE, TLocalWorldHunting::PlayerHit, huntpb::TYPE_PHYSICAL, ""},
    };
    for (size_t i = 0; i < impacts.size(); ++i)
    {
        const auto& impact = impacts[i].GetExtension(huntpb::GameserverMessageImpactTracking::extension);
        EXPECT_EQ(impact.impact_type(), ExpectedImpacts[i].kind) << i;
        EXPECT_EQ(impact.amount(), ExpectedImpacts[i].amount) << i;
        EXPECT_EQ(impact.damage_type(), ExpectedImpacts[i].element) << i;
        EXPECT_EQ(impact.source_name(), ExpectedImpacts[i].source) << i;
    }

    const auto kills = ofType(huntpb::GAMESERVER_MESSAGE_TYPE_KILLTRACKING, from);
    ASSERT_EQ(kills.size(), 1u);
    const auto& kill = kills[0].GetExtension(huntpb::GameserverMessageKillTracking::extension);
    EXPECT_EQ(kill.killed_creature().name(), "Slime");
    EXPECT_EQ(kill.killed_creature().outfit().outfit_type_id(), slime->outfit);
    const auto drops = TLocalWorldHunting::dropTable();
    ASSERT_EQ(kill.loot_size(), static_cast<int>(drops.size()));
    const auto looted = ofType(huntpb::GAMESERVER_MESSAGE_TYPE_ITEMLOOTED, from);
    ASSERT_EQ(looted.size(), drops.size());
    for (size_t i = 0; i < drops.size(); ++i)
    {
        const auto& loot = looted[i].GetExtension(huntpb::GameserverMessageItemLooted::extension);
        for (const huntpb::AppearanceInstance* pObject : {&kill.loot(static_cast<int>(i)), &loot.object()})
        {
            EXPECT_EQ(pObject->appearance_type_id(), drops[i].typeId) << i;
            EXPECT_EQ(pObject->HasExtension(huntpb::cumulative_object), drops[i].cumulative) << i;
            if (drops[i].cumulative)
            {
                EXPECT_EQ(pObject->GetExtension(huntpb::cumulative_object).count(), drops[i].count) << i;
            }
            EXPECT_EQ(pObject->HasExtension(huntpb::upgradeable_object), drops[i].upgradeable) << i;
        }
        EXPECT_EQ(loot.text(), drops[i].name.toStdString()) << i;
    }

    const auto experience = ofType(huntpb::GAMESERVER_MESSAGE_TYPE_XPCHANGED, from);
    ASSERT_EQ(experience.size(), 1u);
    const auto& xp = experience[0].GetExtension(huntpb::GameserverMessageXpChanged::extension);
    EXPECT_EQ(xp.base_xp_gain(), 40);
    EXPECT_EQ(xp.xp_gain(), 60);
    EXPECT_TRUE(worldLines.contains(QStringLiteral("hunting: sent kill tracking: \"Slime\" with 3 drops"))) << output();
    // The party-hunt analyser follows the fight unasked, as the loot and impact reports do.
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return !ofType(huntpb::GAMESERVER_MESSAGE_TYPE_PARTYHUNTANALYSER, from).empty(); }))
        << output();
    ASSERT_EQ(lastPartyHunt().member_stats_size(), 1);
    EXPECT_EQ(lastPartyHunt().member_stats(0).gain(), 12u + 442u + 950u);
    EXPECT_EQ(lastPartyHunt().member_stats(0).damage(), 2u * TLocalWorldHunting::PlayerHit);
    EXPECT_TRUE(worldLines.contains(QStringLiteral("client attacks creature %1").arg(slime->id))) << output();

    // A healing spell reports the hit points it gave back, the slime's hit rather than the 90 it
    // could heal, and still starts its cooldown; a spell of another group heals nothing.
    const size_t beforeSpell = received.size();
    huntpb::GameclientMessageTalk talk;
    talk.set_mode(huntpb::CHATMESSAGE_MODE_SAY);
    talk.set_text("tracer nar kin");
    queue->sendTalkMessage(talk);
    talk.set_text("Velu  dor");
    queue->sendTalkMessage(talk);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return ofType(huntpb::GAMESERVER_MESSAGE_TYPE_SPELLDELAY, beforeSpell).size() == 2; }));
    const auto healings = ofType(huntpb::GAMESERVER_MESSAGE_TYPE_IMPACTTRACKING, beforeSpell);
    ASSERT_EQ(healings.size(), 1u);
    const auto& healing = healings[0].GetExtension(huntpb::GameserverMessageImpactTracking::extension);
    EXPECT_EQ(healing.impact_type(), huntpb::IMPACTMESSAGE_HEALING);
    EXPECT_EQ(healing.amount(), TLocalWorldHunting::CreatureHit);
    EXPECT_FALSE(healing.has_damage_type());

    // A vial used on another creature is not used up; on the player it is.
    const size_t beforeUse = received.size();
    huntpb::GameclientMessageUseOnCreature use;
    use.mutable_object_position()->set_unknown_position(true);
    use.mutable_object_identifier()->set_type_id(huntids::Vial);
    use.set_creature_id(slime->id);
    queue->sendUseOnCreature(use);
    use.set_creature_id(playerId);
    queue->sendUseOnCreature(use);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return !ofType(huntpb::GAMESERVER_MESSAGE_TYPE_MULTIUSEDELAY, beforeUse).empty(); }));
    const auto wasted = ofType(huntpb::GAMESERVER_MESSAGE_TYPE_ITEMWASTED, beforeUse);
    ASSERT_EQ(wasted.size(), 1u);
    EXPECT_EQ(wasted[0].GetExtension(huntpb::GameserverMessageItemWasted::extension).object_type_id(), huntids::Vial);

    // The party-hunt analyser's answers count what happened, valued at the market's averages
    // (coins at 1 each), then at the leader's prices once asked to, and nothing after a reset,
    // which keeps the loot type.
    huntpb::GameclientMessagePartyHuntAnalyser prices;
    prices.set_action(huntpb::PARTY_HUNT_ACTION_UPDATE_PRICES);
    auto* pSwordPrice = prices.add_loot_prices();
    pSwordPrice->set_type_id(huntids::Sword);
    pSwordPrice->set_price(500);
    ASSERT_NO_FATAL_FAILURE(requestPartyHunt(prices));
    EXPECT_EQ(lastPartyHunt().loot_price_type(), huntpb::PARTY_LOOT_PRICE_AVERAGE_MARKET_PRICES);
    ASSERT_EQ(lastPartyHunt().member_stats_size(), 1);
    EXPECT_EQ(lastPartyHunt().member_stats(0).gain(), 12u + 442u + 950u);
    EXPECT_EQ(lastPartyHunt().member_stats(0).waste(), 50u);
    EXPECT_EQ(lastPartyHunt().member_stats(0).damage(), 2u * TLocalWorldHunting::PlayerHit);
    EXPECT_EQ(lastPartyHunt().member_stats(0).healing(), TLocalWorldHunting::CreatureHit);

    huntpb::GameclientMessagePartyHuntAnalyser lootType;
    lootType.set_action(huntpb::PARTY_HUNT_ACTION_SET_PRICE_MODE);
    lootType.set_price_mode(huntpb::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES);
    ASSERT_NO_FATAL_FAILURE(requestPartyHunt(lootType));
    EXPECT_EQ(lastPartyHunt().loot_price_type(), huntpb::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES);
    EXPECT_EQ(lastPartyHunt().member_stats(0).gain(), 12u + 500u + 950u);

    huntpb::GameclientMessagePartyHuntAnalyser reset;
    reset.set_action(huntpb::PARTY_HUNT_ACTION_RESET);
    ASSERT_NO_FATAL_FAILURE(requestPartyHunt(reset));
    const auto& afterReset = lastPartyHunt();
    EXPECT_EQ(afterReset.loot_price_type(), huntpb::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES);
    EXPECT_EQ(afterReset.session_seconds(), 0u);
    ASSERT_EQ(afterReset.member_stats_size(), 1);
    EXPECT_EQ(afterReset.member_stats(0).gain(), 0u);
    EXPECT_EQ(afterReset.member_stats(0).waste(), 0u);
    EXPECT_EQ(afterReset.member_stats(0).damage(), 0u);
    EXPECT_EQ(afterReset.member_stats(0).healing(), 0u);
    EXPECT_TRUE(worldLines.contains(QStringLiteral("hunting: party hunt analyser request: action 1, loot type 1")))
        << output();
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join('\n').toStdString();
}

// As a game server does, the fight is told in texts of the damage, loot and experience modes and
// shown on the map: the monster's health as it drops, the player's, the monster gone and its corpse
// on its field. A dead monster is fought no more.
TEST_F(LocalWorldHunting, AFightIsToldInTextsAndTheKilledMonsterLeavesItsCorpse)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const norva::test::TLocalWorldMapDescription& map = pServer->getWorld().map;
    const auto slime = std::find_if(map.creatures.begin(), map.creatures.end(),
                                    [](const auto& Creature) { return Creature.type == 1; });
    ASSERT_NE(slime, map.creatures.end());
    const norva::test::TLocalWorldPosition start = map.start;
    const size_t from = received.size();
    attack(slime->id);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return ofType(huntpb::GAMESERVER_MESSAGE_TYPE_MESSAGE, from).size() == 5; }, 30000))
        << output();

    const struct
    {
        huntpb::CHATMESSAGE_MODE mode;
        const char* text;
        int value;
        bool onPlayer;
    } ExpectedTexts[] = {
        {huntpb::CHATMESSAGE_MODE_DAMAGE_DEALED, "A slime loses 60 hit points due to your attack.", 60, false},
        {huntpb::CHATMESSAGE_MODE_DAMAGE_RECEIVED, "You lose 12 hit points due to an attack by a slime.", 12, true},
        {huntpb::CHATMESSAGE_MODE_DAMAGE_DEALED, "A slime loses 60 hit points due to your attack.", 60, false},
        {huntpb::CHATMESSAGE_MODE_LOOT, "Loot of a slime: {102|12 gold coins}, {107|a short sword}, {109|a war axe}.",
         0, false},
        {huntpb::CHATMESSAGE_MODE_EXP, "You gained 60 experience points.", 60, true},
    };
    const auto texts = ofType(huntpb::GAMESERVER_MESSAGE_TYPE_MESSAGE, from);
    for (size_t i = 0; i < texts.size(); ++i)
    {
        const auto& text = texts[i].GetExtension(huntpb::GameserverMessageMessage::extension);
        const auto& expected = ExpectedTexts[i];
        EXPECT_EQ(text.mode(), expected.mode) << i;
        EXPECT_EQ(text.text(), expected.text) << i;
        EXPECT_EQ(text.primary_value(), expected.value) << i;
        if (expected.value != 0)
        {
            const norva::test::TLocalWorldPosition& at = expected.onPlayer ? start : slime->position;
            EXPECT_EQ(text.position().x(), static_cast<uint32_t>(at.x)) << i;
            EXPECT_EQ(text.position().y(), static_cast<uint32_t>(at.y)) << i;
        }
    }

    // The slime's health halves, then drops to nought; the player's drops by the blow it took.
    const auto healths = healthsOf(ofType(huntpb::GAMESERVER_MESSAGE_TYPE_CREATUREHEALTH, from));
    ASSERT_EQ(healths.size(), 3u);
    EXPECT_EQ(healths[0], std::make_pair(slime->id, 50u));
    EXPECT_EQ(healths[1].first, playerId);
    EXPECT_LT(healths[1].second, 100u);
    EXPECT_GT(healths[1].second, 0u);
    EXPECT_EQ(healths[2], std::make_pair(slime->id, 0u));

    ASSERT_NO_FATAL_FAILURE(expectTakenAwayWithItsCorpse(ofType(huntpb::GAMESERVER_MESSAGE_TYPE_DELETEONMAP, from),
                                                         ofType(huntpb::GAMESERVER_MESSAGE_TYPE_CREATEONMAP, from),
                                                         *slime));

    // Attacking the dead monster again starts no fight.
    const size_t again = received.size();
    attack(slime->id);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return worldLines.count(QStringLiteral("client attacks creature %1").arg(slime->id)) == 2; }))
        << output();
    EXPECT_TRUE(ofType(huntpb::GAMESERVER_MESSAGE_TYPE_KILLTRACKING, again).empty());
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join('\n').toStdString();
}

// The slime's corpse holds the loot its text names but the coins, which the character has at once:
// a use of the corpse walks the character there and opens it, and what the character takes out
// of it is carried: its weight, the carried counts, the capacity it needs. Quick looting puts the
// rest into the backpack.
TEST_F(LocalWorldHunting, TheCorpseHoldsTheLootAndWhatIsTakenOutOfItIsCarried)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    norva::test::TLocalWorldSession& session = *pServer->getSessions().front();
    const norva::test::TLocalWorldMapDescription& map = pServer->getWorld().map;
    const auto slime = std::find_if(map.creatures.begin(), map.creatures.end(),
                                    [](const auto& Creature) { return Creature.type == 1; });
    ASSERT_NE(slime, map.creatures.end());
    const uint64_t goldBefore = session.character->inventoryGold;
    attack(slime->id);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [this] { return !ofType(huntpb::GAMESERVER_MESSAGE_TYPE_XPCHANGED).empty(); }, 30000))
        << output();
    EXPECT_EQ(session.character->inventoryGold, goldBefore + 12);

    const auto corpsePosition = [&](huntpb::ObjectPosition& Position)
    {
        auto* pField = Position.mutable_worldmap_position();
        pField->mutable_coordinate()->set_x(slime->position.x);
        pField->mutable_coordinate()->set_y(slime->position.y);
        pField->mutable_coordinate()->set_z(slime->position.z);
        pField->set_stack_position(1);
    };
    // The newest content of window 1 from the index From on, once it came.
    const auto corpseWindow = [this](size_t From)
    {
        std::vector<huntpb::GameserverMessageContainer> shown;
        EXPECT_TRUE(norva::test::waitWithEvents(
            [&]
            {
                shown.clear();
                for (const auto& message : ofType(huntpb::GAMESERVER_MESSAGE_TYPE_CONTAINER, From))
                {
                    const auto& container = message.GetExtension(huntpb::GameserverMessageContainer::extension);
                    if (container.container_id() == 1)
                    {
                        shown.push_back(container);
                    }
                }
                return !shown.empty();
            },
            30000))
            << output();
        return shown.empty() ? huntpb::GameserverMessageContainer() : shown.back();
    };
    const auto typesIn = [](const huntpb::GameserverMessageContainer& Container)
    {
        std::vector<uint32_t> types;
        for (const auto& object : Container.objects())
        {
            types.push_back(object.appearance_type_id());
        }
        return types;
    };

    // The corpse lies out of reach: the character walks to it and the corpse opens.
    huntpb::GameclientMessageUseObject open;
    corpsePosition(*open.mutable_object_position());
    open.mutable_object_identifier()->set_type_id(huntids::SlimeCorpse);
    open.set_container_id(1);
    size_t from = received.size();
    queue->sendUseObject(open);
    const auto opened = corpseWindow(from);
    EXPECT_EQ(opened.container_object().appearance_type_id(), huntids::SlimeCorpse);
    EXPECT_EQ(opened.name(), "dead slime");
    EXPECT_FALSE(opened.has_parent());
    EXPECT_EQ(typesIn(opened), (std::vector<uint32_t>{huntids::Sword, huntids::Axe}));

    // The sword goes onto the backpack on the character's back.
    const auto swordsCarried = [&] { return norva::test::TLocalWorldContainers::carriedCounts(session)[huntids::Sword]; };
    const uint32_t swordsBefore = swordsCarried();
    const uint32_t weightBefore = session.character->carriedWeight();
    const auto takeOut = [&](uint32_t TypeId)
    {
        huntpb::GameclientMessageMoveObject move;
        move.mutable_source_position()->mutable_container_position()->set_container_id(1);
        move.mutable_source_position()->mutable_container_position()->set_slot_index(0);
        move.mutable_object_identifier()->set_type_id(TypeId);
        move.mutable_destination_position()->mutable_inventory_position()->set_slot(huntpb::INVENTORY_POSITION_BACK);
        move.set_count(1);
        queue->sendMoveObject(move);
    };
    from = received.size();
    takeOut(huntids::Sword);
    EXPECT_EQ(typesIn(corpseWindow(from)), (std::vector<uint32_t>{huntids::Axe}));
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return !ofType(huntpb::GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT, from).empty(); }))
        << output();
    EXPECT_EQ(swordsCarried(), swordsBefore + 1);
    EXPECT_EQ(session.character->carriedWeight(), weightBefore + norva::test::localWorldObjectWeight(huntids::Sword));
    EXPECT_EQ(ofType(huntpb::GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT, from)
                  .back()
                  .GetExtension(huntpb::GameserverMessagePlayerDataCurrent::extension)
                  .free_capacity(),
              session.character->freeCapacityNow());
    const auto inventories = ofType(huntpb::GAMESERVER_MESSAGE_TYPE_PLAYERINVENTORY, from);
    ASSERT_FALSE(inventories.empty()) << output();
    uint32_t swordsTold = 0;
    for (const auto& item :
         inventories.back().GetExtension(huntpb::GameserverMessagePlayerInventory::extension).items())
    {
        swordsTold += item.object().type_id() == huntids::Sword ? item.amount() : 0;
    }
    EXPECT_EQ(swordsTold, swordsBefore + 1);

    // An axe heavier than the capacity left stays in the corpse.
    const auto axesCarried = [&] { return norva::test::TLocalWorldContainers::carriedCounts(session)[huntids::Axe]; };
    const uint32_t axesBefore = axesCarried();
    const uint32_t capacity = session.character->capacity;
    session.character->capacity = session.character->carriedWeight();
    from = received.size();
    takeOut(huntids::Axe);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return !ofType(huntpb::GAMESERVER_MESSAGE_TYPE_MESSAGE, from).empty(); }))
        << output();
    EXPECT_EQ(ofType(huntpb::GAMESERVER_MESSAGE_TYPE_MESSAGE, from)[0]
                  .GetExtension(huntpb::GameserverMessageMessage::extension)
                  .text(),
              "This object is too heavy for you to carry.");
    EXPECT_EQ(axesCarried(), axesBefore);

    // With the capacity back, a quick loot of the corpse puts the axe, which stayed there, into the
    // backpack.
    session.character->capacity = capacity;
    huntpb::GameclientMessageQuickLoot loot;
    corpsePosition(*loot.mutable_object_position());
    loot.mutable_object_identifier()->set_type_id(huntids::SlimeCorpse);
    from = received.size();
    queue->sendQuickLoot(loot);
    EXPECT_TRUE(typesIn(corpseWindow(from)).empty());
    EXPECT_EQ(axesCarried(), axesBefore + 1);
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join('\n').toStdString();
}

TEST_F(LocalWorldHunting, AClientThatReadsNoAppearancesGetsOnlyPlainObjects)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld(false));
    const auto markets = ofType(huntpb::GAMESERVER_MESSAGE_TYPE_MARKETSTATISTICS);
    ASSERT_EQ(markets.size(), 1u);
    for (const auto& price : markets[0].GetExtension(huntpb::GameserverMessageMarketStatistics::extension).prices())
    {
        EXPECT_NE(price.object_type_id(), huntids::Axe);
    }
    EXPECT_EQ(markets[0].GetExtension(huntpb::GameserverMessageMarketStatistics::extension).prices_size(), 3);

    const auto& creatures = pServer->getWorld().map.creatures;
    const auto slime =
        std::find_if(creatures.begin(), creatures.end(), [](const auto& Creature) { return Creature.type == 1; });
    ASSERT_NE(slime, creatures.end());
    attack(slime->id);
    ASSERT_TRUE(
        norva::test::waitWithEvents([this] { return !ofType(huntpb::GAMESERVER_MESSAGE_TYPE_XPCHANGED).empty(); }))
        << output();
    const auto kills = ofType(huntpb::GAMESERVER_MESSAGE_TYPE_KILLTRACKING);
    ASSERT_EQ(kills.size(), 1u);
    const auto& kill = kills[0].GetExtension(huntpb::GameserverMessageKillTracking::extension);
    ASSERT_EQ(kill.loot_size(), 1);
    EXPECT_EQ(kill.loot(0).appearance_type_id(), huntids::Sword);
    ASSERT_EQ(ofType(huntpb::GAMESERVER_MESSAGE_TYPE_ITEMLOOTED).size(), 1u);
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join('\n').toStdString();
}

// The bestiary counts the slime the fight kills, in the tracker at once and in the race's details;
// the kills stay with the character's name, so its next session's kill brings the first details,
// which the character is told of. The cyclopedia's request of the bonus points is answered.
TEST_F(LocalWorldHunting, AKilledSlimeCountsForItsRaceAcrossSessionsAndTheBonusPointsAreAnswered)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const norva::test::TLocalWorldMapDescription& map = pServer->getWorld().map;
    const auto slime = std::find_if(map.creatures.begin(), map.creatures.end(),
                                    [](const auto& Creature) { return Creature.type == 1; });
    ASSERT_NE(slime, map.creatures.end());
    const auto slimeKills = [](const std::vector<huntpb::GameserverMessage>& Messages) -> int
    {
        for (auto it = Messages.rbegin(); it != Messages.rend(); ++it)
        {
            for (const auto& entry : it->GetExtension(huntpb::GameserverMessageBestiaryTracker::extension).entries())
            {
                if (entry.race_id() == norva::test::TLocalWorldBestiary::Slime)
                {
                    return int(entry.current_kills());
                }
            }
        }
        return -1;
    };

    huntpb::GameclientMessageRequestResourceBalance balance;
    balance.set_resource_type(static_cast<huntpb::RESOURCE>(30));
    queue->sendRequestResourceBalance(balance);
    size_t from = received.size();
    attack(slime->id);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return slimeKills(ofType(huntpb::GAMESERVER_MESSAGE_TYPE_BESTIARYTRACKER, from)) == 4; }))
        << output();
    // The kill also brings the carried gold's balance; the bonus points are the balance of kind 30.
    const auto balances = ofType(huntpb::GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE);
    const auto bonusPoints = std::find_if(
        balances.cbegin(), balances.cend(),
        [](const auto& message) {
            return int(message.GetExtension(huntpb::GameserverMessageResourceBalance::extension).resource_type()) == 30;
        });
    ASSERT_NE(bonusPoints, balances.cend()) << output();
    EXPECT_EQ(bonusPoints->GetExtension(huntpb::GameserverMessageResourceBalance::extension).signed_balance(),
              norva::test::TLocalWorldBestiary::StartBonusPoints);
    EXPECT_TRUE(worldLines.contains(QStringLiteral("bestiary: kill of race 12: 4 kills, unlock state 1"))) << output();

    // The character's next session, which takes it over from the first: the slime lives again
    // there, and its fifth kill brings the first of the three stages of details.
    norva::test::TLocalWorldClientLink next;
    next.buildPipeline();
    std::vector<huntpb::GameserverMessage> nextReceived;
    QObject::connect(next.queue.get(), &norva::protocol::TProtocolMessageQueue::receivedMessage,
                     [&](const std::shared_ptr<huntpb::GameserverMessage>& Message)
                     { nextReceived.push_back(*Message); });
    ASSERT_TRUE(next.signIn(*pServer, QStringLiteral("Mira Stonehand")));
    const auto nextOfType = [&](huntpb::EGameserverMessageType Type)
    {
        std::vector<huntpb::GameserverMessage> found;
        std::copy_if(nextReceived.begin(), nextReceived.end(), std::back_inserter(found),
                     [Type](const huntpb::GameserverMessage& Message) { return Message.message_type() == Type; });
        return found;
    };
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return slimeKills(nextOfType(huntpb::GAMESERVER_MESSAGE_TYPE_BESTIARYTRACKER)) == 4; }))
        << output();
    huntpb::GameclientMessageAttack nextAttack;
    nextAttack.set_creature_id(slime->id);
    nextAttack.set_echo_id(slime->id);
    next.queue->sendAttack(nextAttack);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return slimeKills(nextOfType(huntpb::GAMESERVER_MESSAGE_TYPE_BESTIARYTRACKER)) == 5; }))
        << output();
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            const auto texts = nextOfType(huntpb::GAMESERVER_MESSAGE_TYPE_MESSAGE);
            return std::any_of(texts.begin(), texts.end(),
                               [](const huntpb::GameserverMessage& Message)
                               {
                                   return Message.GetExtension(huntpb::GameserverMessageMessage::extension).text() ==
                                          "You unlocked details for the creature 'slime'.";
                               });
        }))
        << output();

    huntpb::GameclientMessageOpenMonsterCyclopediaRace open;
    open.set_race_id(norva::test::TLocalWorldBestiary::Slime);
    next.queue->sendOpenMonsterCyclopediaRace(open);
    // Entering the world brought the cave troll's details; the slime's answer the request.
    const auto slimeDetails = [&]
    {
        huntpb::GameserverMessageMonsterCyclopediaRace Details;
        for (const auto& Message : nextOfType(huntpb::GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_RACE))
        {
            const auto& Race = Message.GetExtension(huntpb::GameserverMessageMonsterCyclopediaRace::extension);
            if (Race.race_id() == norva::test::TLocalWorldBestiary::Slime)
            {
                Details = Race;
            }
        }
        return Details;
    };
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return slimeDetails().has_race_id(); })) << output();
    const auto race = slimeDetails();
    EXPECT_EQ(race.total_kills(), 5u);
    EXPECT_EQ(int(race.unlock_state()), 2);
    EXPECT_EQ(race.hitpoints(), 2 * TLocalWorldHunting::PlayerHit) << output();
    EXPECT_EQ(race.experience(), TLocalWorldHunting::BaseExperience);
    EXPECT_TRUE(next.connectionErrors.isEmpty()) << next.connectionErrors.join('\n').toStdString();
}

TEST_F(LocalWorldHunting, AMonsterKilledByOneCharacterDiesForEveryCharacterInTheWorld)
{
    norva::test::TLocalWorldCharacterDefinition other;
    other.name = QStringLiteral("Tarn Ashvale");
    other.id = 0x10000042;
    characters.push_back(other);
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const norva::test::TLocalWorldMapDescription& map = pServer->getWorld().map;
    const auto slime = std::find_if(map.creatures.begin(), map.creatures.end(),
                                    [](const auto& Creature) { return Creature.type == 1; });
    ASSERT_NE(slime, map.creatures.end());

    // The second character on a link of its own, in the world beside the first.
    norva::test::TLocalWorldClientLink second;
    second.buildPipeline();
    std::vector<huntpb::GameserverMessage> secondReceived;
    QObject::connect(second.queue.get(), &norva::protocol::TProtocolMessageQueue::receivedMessage,
                     [&](const std::shared_ptr<huntpb::GameserverMessage>& Message)
                     { secondReceived.push_back(*Message); });
    ASSERT_TRUE(second.signIn(*pServer, other.name));
    const auto secondOfType = [&](huntpb::EGameserverMessageType Type, size_t From)
    {
        std::vector<huntpb::GameserverMessage> found;
        std::copy_if(secondReceived.begin() + static_cast<std::ptrdiff_t>(From), secondReceived.end(),
                     std::back_inserter(found),
                     [Type](const huntpb::GameserverMessage& Message) { return Message.message_type() == Type; });
        return found;
    };
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return !secondOfType(huntpb::GAMESERVER_MESSAGE_TYPE_PARTYHUNTANALYSER, 0).empty(); }))
        << output();

    // The first kills the slime: the second sees its health drop, then the slime gone and its
    // corpse in its place; the fight's reports and loot are the killer's alone.
    const size_t from = secondReceived.size();
    attack(slime->id);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return !secondOfType(huntpb::GAMESERVER_MESSAGE_TYPE_CREATEONMAP, from).empty(); }))
        << output();
    const std::vector<std::pair<uint32_t, uint32_t>> expectedHealths{{slime->id, 50u}, {slime->id, 0u}};
    EXPECT_EQ(healthsOf(secondOfType(huntpb::GAMESERVER_MESSAGE_TYPE_CREATUREHEALTH, from)), expectedHealths);
    ASSERT_NO_FATAL_FAILURE(
        expectTakenAwayWithItsCorpse(secondOfType(huntpb::GAMESERVER_MESSAGE_TYPE_DELETEONMAP, from),
                                     secondOfType(huntpb::GAMESERVER_MESSAGE_TYPE_CREATEONMAP, from), *slime));
    EXPECT_TRUE(secondOfType(huntpb::GAMESERVER_MESSAGE_TYPE_KILLTRACKING, from).empty());

    // The second's attack on the dead slime starts no fight.
    const size_t again = secondReceived.size();
    huntpb::GameclientMessageAttack secondAttack;
    secondAttack.set_creature_id(slime->id);
    secondAttack.set_echo_id(slime->id);
    second.queue->sendAttack(secondAttack);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return worldLines.count(QStringLiteral("client attacks creature %1").arg(slime->id)) == 2; }))
        << output();
    EXPECT_TRUE(secondOfType(huntpb::GAMESERVER_MESSAGE_TYPE_KILLTRACKING, again).empty());
    // The bestiary counts the kill for the killer alone.
    EXPECT_EQ(worldLines.filter(QStringLiteral("bestiary: kill of race 12")).size(), 1) << output();

    // A character entering while another plays finds the slime dead and its corpse on its field.
    norva::test::TLocalWorldClientLink late;
    late.buildPipeline();
    ASSERT_TRUE(late.signIn(*pServer, QStringLiteral("Ola Fenn")));
    const auto& lateSession = *pServer->getSessions().back();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return lateSession.isInWorld(); })) << output();
    EXPECT_EQ(lateSession.game->findCreature(slime->id), nullptr);
    EXPECT_TRUE(lateSession.game->hasItem(slime->position, static_cast<uint16_t>(huntids::SlimeCorpse)));
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join('\n').toStdString();
    EXPECT_TRUE(second.connectionErrors.isEmpty()) << second.connectionErrors.join('\n').toStdString();
}

} // namespace
