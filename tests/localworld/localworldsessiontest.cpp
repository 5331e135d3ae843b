// A character logs in on the local world's server through the live session's network pipeline,
// enters the world, walks and talks: the client's own translators read what the server writes,
// so every field the client places must hold what the server's map has there.
#include "appearances/specialappearancesforprotocolparsing.h"
#include "authentication/gameserverlogin/authenticationandencryptioninfo.h"
#include "authentication/gameserverlogin/gameserverloginprocesscontroller.h"
#include "authentication/gameserverlogin/loginprotocolmessagehandler.h"
#include "client/session/gameservernetworkpipeline.h"
#include "config/clientoptions.h"
#include "network/gameserverdualconnection.h"
#include "network/networkqualityprotocolmessagehandler.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/clockservice.h"
#include "shared/hashhelper.h"
#include "support/assetgen/assetgenerator.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwounds.h"
#include "support/gameserver/testgameserver.h"
#include "support/localworldlink/localworldlink.h"
#include "support/localworldunhandled.h"

#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_combat.pb.h"
#include "protobuf/protocol/gameserver_creature.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protobuf/protocol/maprecords.pb.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <chrono>

using namespace norva::authentication;
using norva::client::TGameserverNetworkPipeline;
using norva::protocol::TProtocolMessageQueue;
using norva::test::LocalWorldName;
using norva::test::TListeningLocalWorldServer;
using norva::test::TLocalWorldDescription;
using norva::test::TLocalWorldMapDescription;
using norva::test::TLocalWorldPosition;
namespace pb = norva::protobuf::protocol;
namespace ids = norva::test::assetgen::ids;

namespace
{

const QString CharacterName = QStringLiteral("Mira Stonehand");

TLocalWorldPosition positionOf(const pb::Coordinate& Coordinate)
{
    return {static_cast<int>(Coordinate.x()), static_cast<int>(Coordinate.y()), static_cast<int>(Coordinate.z())};
}

struct TSeenField
{
    TLocalWorldPosition position;
    std::vector<uint32_t> typeIds;
    std::vector<pb::AppearanceInstance> things;
};

std::vector<TSeenField> fieldsOf(const pb::MapArea& Area)
{
    std::vector<TSeenField> fields;
    for (const pb::MapField& field : Area.field_data().fields().fields())
    {
        TSeenField seen;
        seen.position = positionOf(field.GetExtension(pb::extra_data).coordinate());
        for (const pb::AppearanceInstance& thing : field.appearance_instances())
        {
            seen.typeIds.push_back(thing.appearance_type_id());
            seen.things.push_back(thing);
        }
        fields.push_back(seen);
    }
    return fields;
}

bool has(const std::vector<uint32_t>& TypeIds, uint32_t TypeId)
{
    return std::find(TypeIds.begin(), TypeIds.end(), TypeId) != TypeIds.end();
}

class LocalWorldSession : public testing::Test, protected norva::test::TLocalWorldClientLink
{
protected:
    static TLocalWorldDescription world()
    {
        TLocalWorldDescription description;
        description.worldName = LocalWorldName;
        return description;
    }

    const TLocalWorldMapDescription& map() const { return server.getWorld().map; }

    // Logs in and enters the world; the full map and the player's data have arrived afterwards.
    void enterWorld()
    {
        buildPipeline();
        QObject::connect(&server, &norva::test::TLocalWorldServer::logLine,
                         [this](const QString& Line) { worldLog << Line; });
        QObject::connect(queue.get(), &TProtocolMessageQueue::receivedMessage,
                         [this](const std::shared_ptr<pb::GameserverMessage>& Message)
                         { received.push_back(*Message); });

        ASSERT_TRUE(signIn(server, CharacterName));
        ASSERT_TRUE(
            norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_PLAYERSKILLS) == 1; }));
    }

    int count(pb::EGameserverMessageType Type) const
    {
        return static_cast<int>(std::count_if(received.begin(), received.end(),
                                              [Type](const pb::GameserverMessage& Message)
                                              { return Message.message_type() == Type; }));
    }

    // The messages received from index From on, once one of the type Last has come.
    std::vector<pb::GameserverMessage> waitForMessagesUpTo(size_t From, pb::EGameserverMessageType Last)
    {
        const bool arrived = norva::test::waitWithEvents(
            [this, From, Last]
            {
                return std::any_of(
                    received.begin() + static_cast<std::ptrdiff_t>(std::min(From, received.size())), received.end(),
                    [Last](const pb::GameserverMessage& Message) { return Message.message_type() == Last; });
            });
        EXPECT_TRUE(arrived) << "no message of type " << Last;
        return std::vector<pb::GameserverMessage>(received.begin() + static_cast<std::ptrdiff_t>(From), received.end());
    }

    const norva::test::TLocalWorldGame& game() const { return *server.getSessions().front()->game; }

    // Every field the client read must hold ground exactly inside the map, a wall exactly where
    // the map has one, and the player's creature exactly on the player's field.
    void expectFieldsMatchTheMap(const std::vector<TSeenField>& Fields) const
    {
        for (const TSeenField& field : Fields)
        {
            SCOPED_TRACE(testing::Message() << "field (" << field.position.x << ", " << field.position.y << ", "
                                            << field.position.z << ")");
            EXPECT_EQ(has(field.typeIds, ids::Ground), map().contains(field.position));
            EXPECT_EQ(has(field.typeIds, ids::Wall), map().isWall(field.position));
            EXPECT_EQ(has(field.typeIds, 0x61) || has(field.typeIds, 0x62),
                      game().getPlayer().position == field.position ||
                          std::any_of(map().creatures.begin(), map().creatures.end(),
                                      [&field](const auto& Creature) { return Creature.position == field.position; }));
        }
    }

    // The last line of the world's output that names the field the player stands on.
    QString lastStandingLine() const
    {
        const QStringList Lines = worldLog.filter(CharacterName + QStringLiteral(" stands at "));
        return Lines.isEmpty() ? QString() : Lines.last();
    }

    TListeningLocalWorldServer server{world()};
    std::vector<pb::GameserverMessage> received;
    QStringList worldLog;
};

TEST_F(LocalWorldSession, EnteringTheWorldShowsTheMapThePlayerAndItsData)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_EQ(count(pb::GAMESERVER_MESSAGE_TYPE_FULLMAP), 1);
    const auto fullMap = std::find_if(received.begin(), received.end(),
                                      [](const pb::GameserverMessage& Message)
                                      { return Message.message_type() == pb::GAMESERVER_MESSAGE_TYPE_FULLMAP; });
    const pb::GameserverMessageFullMap& payload = fullMap->GetExtension(pb::GameserverMessageFullMap::extension);
    EXPECT_EQ(positionOf(payload.position()), map().start);

    const std::vector<TSeenField> fields = fieldsOf(payload.map_area());
    expectFieldsMatchTheMap(fields);
    // The view is 18 x 14 fields around the player (x 92 to 109, y 96 to 109 on floor 7); the
    // room's part of it is x 96 to 109, y 96 to 107, each with its ground.
    const auto grounds = std::count_if(fields.begin(), fields.end(),
                                       [](const TSeenField& Field) { return has(Field.typeIds, ids::Ground); });
    EXPECT_EQ(grounds, 14 * 12);

    std::map<QString, pb::CreatureData> creatures;
    for (const TSeenField& field : fields)
    {
        for (const pb::AppearanceInstance& thing : field.things)
        {
            if (thing.HasExtension(pb::creature_data))
            {
                const pb::CreatureData& creature = thing.GetExtension(pb::creature_data);
                creatures[QString::fromStdString(creature.name())] = creature;
            }
            if (thing.appearance_type_id() == ids::GoldCoin)
            {
                EXPECT_EQ(thing.GetExtension(pb::cumulative_object).count(), 7u);
                EXPECT_EQ(field.position, (TLocalWorldPosition{98, 98, 7}));
            }
        }
    }
    ASSERT_EQ(creatures.size(), 3u);
    const pb::CreatureData& player = creatures.at(CharacterName);
    EXPECT_EQ(player.creature_id(), server.getWorld().playerCreatureId);
    EXPECT_EQ(player.creature_type(), pb::CREATURE_TYPE_PLAYER);
    EXPECT_EQ(player.outfit().outfit_type_id(), ids::Outfit);
    EXPECT_EQ(creatures.at(QStringLiteral("Slime")).creature_type(), pb::CREATURE_TYPE_MONSTER);
    EXPECT_EQ(creatures.at(QStringLiteral("Ilka")).creature_type(), pb::CREATURE_TYPE_NPC);

    const auto data = std::find_if(received.begin(), received.end(),
                                   [](const pb::GameserverMessage& Message)
                                   { return Message.message_type() == pb::GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT; });
    ASSERT_NE(data, received.end());
    EXPECT_EQ(data->GetExtension(pb::GameserverMessagePlayerDataCurrent::extension).level(), map().playerLevel);
    // The basic data of the game, then once more from the spells with the spells the character knows.
    EXPECT_EQ(count(pb::GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC), 2);
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(LocalWorldSession, StepsMoveThePlayerAndBringNewFieldsIntoView)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    struct TStep
    {
        const char* name;
        std::function<void()> send;
        TLocalWorldPosition to;
        std::vector<pb::EGameserverMessageType> slices;
    };
    // From (100, 102): east, north-east, south-west, west, north, south, then a path.
    const std::vector<TStep> steps = {
        {"east",
         [this] { queue->sendGoEast(pb::GameclientMessageGoEast()); },
         {101, 102, 7},
         {pb::GAMESERVER_MESSAGE_TYPE_RIGHTROW}},
        {"north-east",
         [this] { queue->sendGoNorthEast(pb::GameclientMessageGoNorthEast()); },
         {102, 101, 7},
         {pb::GAMESERVER_MESSAGE_TYPE_RIGHTROW, pb::GAMESERVER_MESSAGE_TYPE_TOPROW}},
        {"south-west",
         [this] { queue->sendGoSouthWest(pb::GameclientMessageGoSouthWest()); },
         {101, 102, 7},
         {pb::GAMESERVER_MESSAGE_TYPE_LEFTROW, pb::GAMESERVER_MESSAGE_TYPE_BOTTOMROW}},
        {"west",
         [this] { queue->sendGoWest(pb::GameclientMessageGoWest()); },
         {100, 102, 7},
         {pb::GAMESERVER_MESSAGE_TYPE_LEFTROW}},
        {"north",
         [this] { queue->sendGoNorth(pb::GameclientMessageGoNorth()); },
         {100, 101, 7},
         {pb::GAMESERVER_MESSAGE_TYPE_TOPROW}},
        {"south",
         [this] { queue->sendGoSouth(pb::GameclientMessageGoSouth()); },
         {100, 102, 7},
         {pb::GAMESERVER_MESSAGE_TYPE_BOTTOMROW}},
        {"north-west and south-east",
         [this]
         {
             pb::GameclientMessageGoPath path;
             path.add_steps(pb::STEP_DIRECTION_NORTHWEST);
             path.add_steps(pb::STEP_DIRECTION_SOUTHEAST);
             queue->sendGoPath(path);
         },
         {100, 102, 7},
         {pb::GAMESERVER_MESSAGE_TYPE_LEFTROW, pb::GAMESERVER_MESSAGE_TYPE_TOPROW, pb::GAMESERVER_MESSAGE_TYPE_RIGHTROW,
          pb::GAMESERVER_MESSAGE_TYPE_BOTTOMROW}},
    };
    for (const TStep& step : steps)
    {
        SCOPED_TRACE(step.name);
        const size_t from = received.size();
        step.send();
        const std::vector<pb::GameserverMessage> answer = waitForMessagesUpTo(from, step.slices.back());
        std::vector<pb::EGameserverMessageType> slices;
        TLocalWorldPosition movedTo;
        for (const pb::GameserverMessage& message : answer)
        {
            if (message.message_type() == pb::GAMESERVER_MESSAGE_TYPE_MOVECREATURE)
            {
                const auto& move = message.GetExtension(pb::GameserverMessageMoveCreature::extension);
                movedTo = positionOf(move.to_coordinate());
                // Ground first, the player right on it.
                EXPECT_EQ(move.from_stack_position(), 1u);
                continue;
            }
            slices.push_back(message.message_type());
            const pb::MapArea* area = nullptr;
            switch (message.message_type())
            {
            case pb::GAMESERVER_MESSAGE_TYPE_TOPROW:
                area = &message.GetExtension(pb::GameserverMessageTopRow::extension).map_area();
                break;
            case pb::GAMESERVER_MESSAGE_TYPE_RIGHTROW:
                area = &message.GetExtension(pb::GameserverMessageRightColumn::extension).map_area();
                break;
            case pb::GAMESERVER_MESSAGE_TYPE_BOTTOMROW:
                area = &message.GetExtension(pb::GameserverMessageBottomRow::extension).map_area();
                break;
            case pb::GAMESERVER_MESSAGE_TYPE_LEFTROW:
                area = &message.GetExtension(pb::GameserverMessageLeftColumn::extension).map_area();
                break;
            default:
                ADD_FAILURE() << "unexpected message " << message.message_type();
            }
            if (area != nullptr)
            {
                expectFieldsMatchTheMap(fieldsOf(*area));
            }
        }
        EXPECT_EQ(slices, step.slices);
        EXPECT_EQ(movedTo, step.to);
        EXPECT_EQ(game().getPlayer().position, step.to);
        // A step and a walked path name the field they end on, for a program that follows several
        // characters through the world's output.
        EXPECT_TRUE(norva::test::waitWithEvents(
            [&]
            {
                return lastStandingLine() ==
                       QStringLiteral("%1 stands at %2,%3,7").arg(CharacterName).arg(step.to.x).arg(step.to.y);
            }))
            << lastStandingLine().toStdString();
    }
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(LocalWorldSession, WallsStopAStepAndAPathWithASnapBack)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    // The inner wall stands at x 104 from y 98 to 101; the player starts at (100, 102).
    pb::GameclientMessageGoPath path;
    for (int i = 0; i < 4; ++i)
    {
        path.add_steps(pb::STEP_DIRECTION_NORTHEAST);
    }
    size_t from = received.size();
    queue->sendGoPath(path);
    std::vector<pb::GameserverMessage> answer = waitForMessagesUpTo(from, pb::GAMESERVER_MESSAGE_TYPE_SNAPBACK);
    // Three steps to (103, 99); the fourth, to (104, 98), is refused and nothing follows it.
    EXPECT_EQ(std::count_if(answer.begin(), answer.end(),
                            [](const pb::GameserverMessage& Message)
                            { return Message.message_type() == pb::GAMESERVER_MESSAGE_TYPE_MOVECREATURE; }),
              3);
    ASSERT_EQ(answer.back().message_type(), pb::GAMESERVER_MESSAGE_TYPE_MESSAGE);
    EXPECT_EQ(answer.back().GetExtension(pb::GameserverMessageMessage::extension).text(), "Sorry, not possible.");
    const auto snapBack = answer.end() - 2;
    ASSERT_EQ(snapBack->message_type(), pb::GAMESERVER_MESSAGE_TYPE_SNAPBACK);
    EXPECT_EQ(snapBack->GetExtension(pb::GameserverMessageSnapBack::extension).direction(),
              pb::CREATURE_DIRECTION_EAST);
    EXPECT_EQ(game().getPlayer().position, (TLocalWorldPosition{103, 99, 7}));

    from = received.size();
    queue->sendGoEast(pb::GameclientMessageGoEast());
    answer = waitForMessagesUpTo(from, pb::GAMESERVER_MESSAGE_TYPE_MESSAGE);
    ASSERT_EQ(answer.size(), 2u);
    EXPECT_EQ(answer.front().message_type(), pb::GAMESERVER_MESSAGE_TYPE_SNAPBACK);
    EXPECT_EQ(game().getPlayer().position, (TLocalWorldPosition{103, 99, 7}));
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(LocalWorldSession, ACreatureBackInViewIsDescribedAsKnown)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    // Two steps west put the slime at (108, 100) one column outside the view; one step east
    // brings that column back.
    pb::GameclientMessageGoPath path;
    path.add_steps(pb::STEP_DIRECTION_WEST);
    path.add_steps(pb::STEP_DIRECTION_WEST);
    path.add_steps(pb::STEP_DIRECTION_EAST);
    const size_t from = received.size();
    queue->sendGoPath(path);
    const std::vector<pb::GameserverMessage> answer = waitForMessagesUpTo(from, pb::GAMESERVER_MESSAGE_TYPE_RIGHTROW);
    ASSERT_EQ(answer.back().message_type(), pb::GAMESERVER_MESSAGE_TYPE_RIGHTROW);
    const std::vector<TSeenField> fields =
        fieldsOf(answer.back().GetExtension(pb::GameserverMessageRightColumn::extension).map_area());
    expectFieldsMatchTheMap(fields);
    const auto slimeField = std::find_if(fields.begin(), fields.end(),
                                         [](const TSeenField& Field) {
                                             return Field.position == TLocalWorldPosition{108, 100, 7};
                                         });
    ASSERT_NE(slimeField, fields.end());
    ASSERT_EQ(slimeField->typeIds, (std::vector<uint32_t>{ids::Ground, 0x62}));
    const pb::CreatureData& slime = slimeField->things.back().GetExtension(pb::creature_data);
    EXPECT_EQ(slime.creature_id(), map().creatures.front().id);
    EXPECT_EQ(slime.replaced_creature_id(), slime.creature_id());
    EXPECT_FALSE(slime.has_name());
    EXPECT_EQ(slime.speed(), 220u);
    EXPECT_EQ(game().getPlayer().position, (TLocalWorldPosition{99, 102, 7}));
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join(QLatin1Char('\n')).toStdString();
}

// A client reopens its channels as soon as it is logged in, before it asks to enter the world: the
// world holds the requests and opens the channels right after the entry.
TEST_F(LocalWorldSession, AChannelJoinedBeforeTheWorldEntryOpensRightAfterIt)
{
    QStringList WorldLines;
    QObject::connect(&server, &norva::test::TLocalWorldServer::logLine,
                     [&WorldLines](const QString& Line) { WorldLines << Line; });
    buildPipeline();
    QObject::connect(queue.get(), &TProtocolMessageQueue::receivedMessage,
                     [this](const std::shared_ptr<pb::GameserverMessage>& Message)
                     {
                         received.push_back(*Message);
                         if (Message->message_type() == pb::GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS)
                         {
                             pb::GameclientMessageJoinChannel Join;
                             Join.set_channel_id(20);
                             queue->sendJoinChannel(Join);
                         }
                     });
    ASSERT_TRUE(signIn(server, CharacterName));
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_OPENCHANNEL) == 1; }))
        << WorldLines.join('\n').toStdString();

    const auto& Sent = server.getSessions().front()->clientMessages;
    const auto indexOf = [&Sent](uint8_t Opcode)
    {
        return std::find_if(Sent.begin(), Sent.end(),
                            [Opcode](const QByteArray& Message)
                            { return static_cast<uint8_t>(Message.at(0)) == Opcode; }) -
               Sent.begin();
    };
    EXPECT_LT(indexOf(pb::GAMECLIENT_MESSAGE_TYPE_JOINCHANNEL), indexOf(pb::GAMECLIENT_MESSAGE_TYPE_ENTERWORLD))
        << "the join did not come before the entry";
    const auto firstOf = [this](pb::EGameserverMessageType Type)
    {
        return std::find_if(received.begin(), received.end(),
                            [Type](const pb::GameserverMessage& Message) { return Message.message_type() == Type; }) -
               received.begin();
    };
    EXPECT_LT(firstOf(pb::GAMESERVER_MESSAGE_TYPE_WORLDENTERED), firstOf(pb::GAMESERVER_MESSAGE_TYPE_OPENCHANNEL));
    EXPECT_TRUE(norva::test::unhandledClientMessages(WorldLines.join('\n')).empty())
        << WorldLines.join('\n').toStdString();
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(LocalWorldSession, WhatThePlayerSaysComesBackOnTheMap)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const size_t from = received.size();
    pb::GameclientMessageTalk whisper;
    whisper.set_mode(pb::CHATMESSAGE_MODE_PRIVATE_TO);
    whisper.set_recipient("Ilka");
    whisper.set_text("Not for the map");
    queue->sendTalkMessage(whisper);
    for (const auto& [mode, text] :
         {std::pair{pb::CHATMESSAGE_MODE_SAY, "Hello, Aldora!"}, std::pair{pb::CHATMESSAGE_MODE_YELL, "ANYONE HERE?"}})
    {
        pb::GameclientMessageTalk talk;
        talk.set_mode(mode);
        talk.set_text(text);
        queue->sendTalkMessage(talk);
    }
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_TALK) == 2; }));
    std::vector<pb::GameserverMessageTalk> talks;
    for (size_t i = from; i < received.size(); ++i)
    {
        if (received[i].message_type() == pb::GAMESERVER_MESSAGE_TYPE_TALK)
        {
            talks.push_back(received[i].GetExtension(pb::GameserverMessageTalk::extension));
        }
    }
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[0].text(), "Hello, Aldora!");
    EXPECT_EQ(talks[0].mode(), pb::CHATMESSAGE_MODE_SAY);
    EXPECT_EQ(talks[1].text(), "ANYONE HERE?");
    EXPECT_EQ(talks[1].mode(), pb::CHATMESSAGE_MODE_YELL);
    for (const pb::GameserverMessageTalk& talk : talks)
    {
        EXPECT_EQ(QString::fromStdString(talk.speaker_name()), CharacterName);
        EXPECT_EQ(talk.speaker_level(), map().playerLevel);
        EXPECT_EQ(positionOf(talk.position()), map().start);
        EXPECT_NE(talk.statement_id(), 0u);
    }
    EXPECT_NE(talks[0].statement_id(), talks[1].statement_id());
    // The output names who said what and who heard it; the whisper is no one's but Ilka's.
    EXPECT_EQ(worldLog.filter(QStringLiteral("chat: %1 says").arg(CharacterName)),
              QStringList({QStringLiteral("chat: %1 says \"Hello, Aldora!\", heard by no one").arg(CharacterName),
                           QStringLiteral("chat: %1 says \"ANYONE HERE?\", heard by no one").arg(CharacterName)}))
        << worldLog.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(LocalWorldSession, SpokenSpellsAndObjectsUsedOnThePlayerStartCooldownsWithAnEffect)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const size_t from = received.size();
    pb::GameclientMessageTalk spell;
    spell.set_mode(pb::CHATMESSAGE_MODE_SAY);
    spell.set_text("Velu  Dor");
    queue->sendTalkMessage(spell);
    ASSERT_TRUE(
        norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS) == 1; }));
    ASSERT_EQ(count(pb::GAMESERVER_MESSAGE_TYPE_SPELLDELAY), 1);
    ASSERT_EQ(count(pb::GAMESERVER_MESSAGE_TYPE_SPELLGROUPDELAY), 1);
    for (size_t i = from; i < received.size(); ++i)
    {
        if (received[i].message_type() == pb::GAMESERVER_MESSAGE_TYPE_SPELLDELAY)
        {
            const auto& delay = received[i].GetExtension(pb::GameserverMessageSpellDelay::extension);
            EXPECT_EQ(delay.spell_id(), 2u);
            EXPECT_EQ(delay.delay_ms(), 1000u);
        }
        if (received[i].message_type() == pb::GAMESERVER_MESSAGE_TYPE_SPELLGROUPDELAY)
        {
            const auto& delay = received[i].GetExtension(pb::GameserverMessageSpellGroupDelay::extension);
            EXPECT_EQ(static_cast<int>(delay.spell_group()), 2);
        }
        if (received[i].message_type() == pb::GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS)
        {
            const auto& effects = received[i].GetExtension(pb::GameserverMessageGraphicalEffects::extension);
            ASSERT_EQ(effects.effects_size(), 1);
            EXPECT_EQ(positionOf(effects.effects(0).GetExtension(pb::graphical_effect).coordinate()), map().start);
        }
    }
    // The caster reads the spell's words at its field, in the spell mode, without a statement.
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_TALK) == 1; }));
    for (size_t i = from; i < received.size(); ++i)
    {
        if (received[i].message_type() == pb::GAMESERVER_MESSAGE_TYPE_TALK)
        {
            const auto& words = received[i].GetExtension(pb::GameserverMessageTalk::extension);
            EXPECT_EQ(words.mode(), pb::CHATMESSAGE_MODE_SPELL);
            EXPECT_EQ(words.text(), "velu dor");
            EXPECT_EQ(QString::fromStdString(words.speaker_name()), CharacterName);
            EXPECT_EQ(positionOf(words.position()), map().start);
            EXPECT_EQ(words.statement_id(), 0u);
        }
    }

    // An object used on another creature changes nothing; on the player it starts the multi-use
    // cooldown and shows an effect.
    pb::GameclientMessageUseOnCreature use;
    use.mutable_object_position()->set_unknown_position(true);
    use.mutable_object_identifier()->set_type_id(ids::Vial);
    use.set_creature_id(map().creatures.front().id);
    queue->sendUseOnCreature(use);
    use.set_creature_id(game().getPlayer().id);
    queue->sendUseOnCreature(use);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_MULTIUSEDELAY) == 1; }));
    EXPECT_TRUE(
        norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS) == 2; }));
    for (const pb::GameserverMessage& message : received)
    {
        if (message.message_type() == pb::GAMESERVER_MESSAGE_TYPE_MULTIUSEDELAY)
        {
            EXPECT_EQ(message.GetExtension(pb::GameserverMessageMultiUseDelay::extension).delay_ms(), 1000u);
        }
    }

    // Other words are plain talk.
    pb::GameclientMessageTalk talk;
    talk.set_mode(pb::CHATMESSAGE_MODE_SAY);
    talk.set_text("velu dor please");
    queue->sendTalkMessage(talk);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_TALK) == 2; }));
    EXPECT_EQ(count(pb::GAMESERVER_MESSAGE_TYPE_SPELLDELAY), 1);
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join(QLatin1Char('\n')).toStdString();
}

// A healing spell spends its mana and heals up to the maximum, and the client learns both
// figures; while the cooldown of its group runs, or with too little mana left, the world refuses
// the spell and nothing changes. The knight of level 8 has 190 hit points and 70 mana; "velu"
// costs 20 and heals 30, "velu dor" 34 and 90; both are of the healing group, whose cooldown
// lasts a second.
TEST_F(LocalWorldSession, AHealingSpellSpendsItsManaAndHealsUpToTheMaximumOrIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const size_t BeforeWound = received.size();
    ASSERT_TRUE(norva::test::TLocalWorldWounds::wound(server, *server.getSessions().front(), 50));
    const auto Wounded = waitForMessagesUpTo(BeforeWound, pb::GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT);
    ASSERT_FALSE(Wounded.empty());
    ASSERT_EQ(Wounded.back().GetExtension(pb::GameserverMessagePlayerDataCurrent::extension).hit_points(), 95u);
    const struct
    {
        const char* words;
        uint32_t hitPoints, mana;
        const char* refusal;
        // Whether the cast waits for the group's cooldown the last cast started.
        bool afterCooldown;
    } Casts[] = {
        {"velu", 125, 50, nullptr, false},
        {"velu dor", 125, 50, "You are exhausted.", false},
        {"Velu  Dor", 190, 16, nullptr, true},
        {"velu", 190, 16, "You do not have enough mana.", true},
    };
    std::chrono::steady_clock::time_point LastCast = std::chrono::steady_clock::now();
    for (const auto& Cast : Casts)
    {
        SCOPED_TRACE(Cast.words);
        if (Cast.afterCooldown)
        {
            const auto CooldownEnd = LastCast + std::chrono::milliseconds(1000);
            ASSERT_TRUE(
                norva::test::waitWithEvents([&] { return std::chrono::steady_clock::now() >= CooldownEnd; }));
        }
        const size_t From = received.size();
        pb::GameclientMessageTalk Talk;
        Talk.set_mode(pb::CHATMESSAGE_MODE_SAY);
        Talk.set_text(Cast.words);
        queue->sendTalkMessage(Talk);
        const auto Last = Cast.refusal ? pb::GAMESERVER_MESSAGE_TYPE_MESSAGE : pb::GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT;
        const auto Answers = waitForMessagesUpTo(From, Last);
        ASSERT_TRUE(!Answers.empty() && Answers.back().message_type() == Last);
        const auto ofType = [&](pb::EGameserverMessageType Type)
        {
            return std::count_if(Answers.begin(), Answers.end(),
                                 [Type](const pb::GameserverMessage& Message) { return Message.message_type() == Type; });
        };
        EXPECT_EQ(ofType(pb::GAMESERVER_MESSAGE_TYPE_SPELLDELAY), Cast.refusal ? 0 : 1);
        if (Cast.refusal)
        {
            const auto& Text = Answers.back().GetExtension(pb::GameserverMessageMessage::extension);
            EXPECT_EQ(Text.mode(), pb::CHATMESSAGE_MODE_FAILURE);
            EXPECT_EQ(Text.text(), Cast.refusal);
            EXPECT_EQ(ofType(pb::GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT), 0);
        }
        else
        {
            LastCast = std::chrono::steady_clock::now();
            const auto& Data = Answers.back().GetExtension(pb::GameserverMessagePlayerDataCurrent::extension);
            EXPECT_EQ(Data.hit_points(), Cast.hitPoints);
            EXPECT_EQ(Data.max_hit_points(), 190u);
            EXPECT_EQ(Data.mana(), Cast.mana);
            EXPECT_EQ(Data.max_mana(), 70u);
        }
        const auto& Character = *server.getSessions().front()->character;
        EXPECT_EQ(Character.hitPoints, Cast.hitPoints);
        EXPECT_EQ(Character.mana, Cast.mana);
    }
}

} // namespace
