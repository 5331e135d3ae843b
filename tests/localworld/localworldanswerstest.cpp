// Every client message the client's translator writes, sent through the live session's network
// pipeline to the local world: the world reads each and answers it, so none stands in the world's
// output as a message it has no answer for.
#include "localworld/localworldmiraandbren.h"
#include "support/assetgen/assetgenerator.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldmap.h"
#include "support/gameserver/localworld/localworldplayertrade.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldthing.h"
#include "support/gameserver/localworld/localworldtraceroptions.h"
#include "support/gameserver/testgameserver.h"
#include "support/localworldlink/localworldlink.h"
#include "support/localworldunhandled.h"

#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_combat.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_questanddialog.pb.h"
#include "protobuf/protocol/gameclient_trade.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_combat.pb.h"
#include "protobuf/protocol/gameserver_container.pb.h"
#include "protobuf/protocol/gameserver_information.pb.h"
#include "protobuf/protocol/gameserver_inspection.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protocol/gameclientpayloads.h"
#include "protocol/gameclientwritertable.h"
#include "protocol/opcodetable.h"
#include "protocol/protocolmessagequeue.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

namespace
{

namespace answerspb = norva::protobuf::protocol;

// Generous for a machine whose every core is busy.
constexpr int AnswerTimeoutMilliseconds = 30000;

// One client message: its name and opcode, and how the test sends it through the queue.
struct TClientMessageRow
{
    std::string name;
    int opcode = 0;
    std::function<void(norva::protocol::TProtocolMessageQueue&)> send;
};

// The messages sent with their payloads' defaults, as the translator writes an unset field.
std::vector<TClientMessageRow> everyClientMessage()
{
#define NORVA_ANSWERS_ROW(Name)                                                                                        \
    TClientMessageRow{#Name, static_cast<int>(NORVA_GAMECLIENT_PAYLOAD(Name)::extension.number()),                     \
                      [](norva::protocol::TProtocolMessageQueue& Queue)                                                \
                      { Queue.NORVA_QUEUE_SLOT(Name)(NORVA_GAMECLIENT_PAYLOAD(Name)()); }},
    std::vector<TClientMessageRow> Rows = {NORVA_GAMECLIENT_FIELDLESS_PAYLOADS(NORVA_ANSWERS_ROW)
                                               NORVA_GAMECLIENT_WRITERS(NORVA_ANSWERS_ROW)};
#undef NORVA_ANSWERS_ROW
    // The payloads whose defaults the client never sends, filled as the client's senders fill them.
    const std::map<std::string, std::function<void(norva::protocol::TProtocolMessageQueue&)>> Filled = {
        {"ConnectionPingBack",
         [](norva::protocol::TProtocolMessageQueue& Queue)
         {
             // The answer to a ping on the link the session has, the unprotected one.
             answerspb::GameclientMessageConnectionPingBack Payload;
             Payload.set_connection_type(answerspb::CONNECTION_TYPE_UNPROTECTED);
             Queue.sendConnectionPingBack(Payload);
         }},
    };
    for (TClientMessageRow& Row : Rows)
    {
        const auto Found = Filled.find(Row.name);
        if (Found != Filled.end())
        {
            Row.send = Found->second;
        }
    }
    return Rows;
}

class LocalWorldAnswers : public testing::Test, protected norva::test::TLocalWorldClientLink
{
protected:
    void SetUp() override
    {
        // A world with optional PvP and tournaments, where the client sends its tracer options and
        // its tournament requests too.
        norva::test::TLocalWorldDescription World;
        World.worldType = norva::test::TLocalWorldTracerOptions::OptionalPvpWorldType;
        World.tournamentType = 1;
        pServer = std::make_unique<norva::test::TListeningLocalWorldServer>(World);
        QObject::connect(pServer.get(), &norva::test::TLocalWorldServer::logLine,
                         [this](const QString& Line) { worldLines.append(Line); });
        buildPipeline();
        QObject::connect(queue.get(), &norva::protocol::TProtocolMessageQueue::receivedMessage,
                         [this](const std::shared_ptr<answerspb::GameserverMessage>& Message)
                         { received.push_back(*Message); });
        ASSERT_TRUE(signIn(*pServer, QStringLiteral("Mira Stonehand")));
        ASSERT_TRUE(norva::test::waitWithEvents([this] { return session() != nullptr && session()->enteredWorld; },
                                                AnswerTimeoutMilliseconds))
            << output();
    }

    norva::test::TLocalWorldSession* session() const
    {
        return pServer->getSessions().empty() ? nullptr : pServer->getSessions().front().get();
    }

    std::string output() const { return worldLines.join('\n').toStdString(); }

    // The server's messages of a type from the index From on.
    std::vector<answerspb::GameserverMessage> ofType(answerspb::EGameserverMessageType Type, size_t From) const
    {
        std::vector<answerspb::GameserverMessage> Found;
        for (size_t Index = From; Index < received.size(); ++Index)
        {
            if (received[Index].message_type() == Type)
            {
                Found.push_back(received[Index]);
            }
        }
        return Found;
    }

    // Opens the backpack on the character's back in window 0.
    void openTheBackpack()
    {
        answerspb::GameclientMessageUseObject Open;
        Open.mutable_object_position()->mutable_inventory_position()->set_slot(
            static_cast<answerspb::INVENTORY_POSITION>(norva::test::TLocalWorldCharacter::BackSlot));
        Open.mutable_object_identifier()->set_type_id(norva::test::assetgen::ids::Backpack);
        Open.set_container_id(0);
        const size_t From = received.size();
        queue->sendUseObject(Open);
        ASSERT_TRUE(norva::test::waitWithEvents(
            [&] { return !ofType(answerspb::GAMESERVER_MESSAGE_TYPE_CONTAINER, From).empty(); },
            AnswerTimeoutMilliseconds))
            << output();
    }

    std::unique_ptr<norva::test::TListeningLocalWorldServer> pServer;
    QStringList worldLines;
    std::vector<answerspb::GameserverMessage> received;
};

TEST_F(LocalWorldAnswers, EveryClientMessageOfTheClientFindsAnAnswer)
{
    // The logins open a session and the logout ends it: they come last or not at all.
    const std::vector<std::string> NotInTheSession = {"Login", "SecondaryLogin", "QuitGame"};
    int Sent = 0;
    for (const TClientMessageRow& Row : everyClientMessage())
    {
        if (std::find(NotInTheSession.begin(), NotInTheSession.end(), Row.name) != NotInTheSession.end())
        {
            continue;
        }
        const size_t Before = session()->clientMessages.size();
        Row.send(*queue);
        // The world reads the message, or closes the connection on one it cannot read.
        ASSERT_TRUE(norva::test::waitWithEvents(
            [&]
            {
                const auto& Messages = session()->clientMessages;
                return !session()->closeReason.isEmpty() ||
                       std::any_of(Messages.begin() + static_cast<std::ptrdiff_t>(Before), Messages.end(),
                                   [&Row](const QByteArray& Message)
                                   { return static_cast<uint8_t>(Message.at(0)) == Row.opcode; });
            },
            AnswerTimeoutMilliseconds))
            << Row.name << " never reached the world\n"
            << output();
        ASSERT_TRUE(session()->closeReason.isEmpty())
            << Row.name << " closed the connection: " << session()->closeReason.toStdString() << "\n"
            << output();
        ++Sent;
    }
    EXPECT_GT(Sent, 100);
    const std::vector<int> Unhandled = norva::test::unhandledClientMessages(worldLines.join('\n'));
    EXPECT_TRUE(Unhandled.empty()) << testing::PrintToString(Unhandled) << "\n" << output();
    // The blessings request and the store's events, which the store only counts, are named by the
    // feature that reads them rather than by their opcodes.
    EXPECT_TRUE(worldLines.contains(QStringLiteral("blessings: received blessings dialog request"))) << output();
    EXPECT_FALSE(worldLines.contains(QStringLiteral("blessings: client message 207"))) << output();
    EXPECT_TRUE(worldLines.filter(QRegularExpression(QStringLiteral("^store: received store event \\d"))).size() == 1)
        << output();
    EXPECT_FALSE(worldLines.contains(QStringLiteral("store: client message 233"))) << output();

    // The logout is answered too: the world ends the session.
    queue->sendQuitGame(answerspb::GameclientMessageQuitGame());
    ASSERT_TRUE(
        norva::test::waitWithEvents([this] { return !session()->closeReason.isEmpty(); }, AnswerTimeoutMilliseconds))
        << output();
    EXPECT_EQ(session()->closeReason, QStringLiteral("logged out"));
    EXPECT_TRUE(norva::test::unhandledClientMessages(worldLines.join('\n')).empty()) << output();
}

// An object dragged from one field of the map to another goes there; one the world has not there
// is refused with the failure text.
TEST_F(LocalWorldAnswers, AMoveOnTheMapMovesTheObjectAndAMoveOfNothingIsRefused)
{
    const auto move = [this](uint16_t TypeId)
    {
        answerspb::GameclientMessageMoveObject Move;
        auto* pFrom = Move.mutable_source_position()->mutable_worldmap_position();
        pFrom->mutable_coordinate()->set_x(101);
        pFrom->mutable_coordinate()->set_y(100);
        pFrom->mutable_coordinate()->set_z(7);
        pFrom->set_stack_position(1);
        Move.mutable_object_identifier()->set_type_id(TypeId);
        auto* pTo = Move.mutable_destination_position()->mutable_worldmap_position();
        pTo->mutable_coordinate()->set_x(102);
        pTo->mutable_coordinate()->set_y(101);
        pTo->mutable_coordinate()->set_z(7);
        Move.set_count(1);
        queue->sendMoveObject(Move);
    };
    // The sword's creation on the map; the world's own objects may still be coming in meanwhile.
    const auto swordsCreated = [this](size_t From)
    {
        std::vector<answerspb::GameserverMessageCreateOnMap> Found;
        for (const auto& Message : ofType(answerspb::GAMESERVER_MESSAGE_TYPE_CREATEONMAP, From))
        {
            const auto& Created = Message.GetExtension(answerspb::GameserverMessageCreateOnMap::extension);
            if (Created.appearance_instance().appearance_type_id() == norva::test::assetgen::ids::Sword)
            {
                Found.push_back(Created);
            }
        }
        return Found;
    };
    const size_t From = received.size();
    move(norva::test::assetgen::ids::Sword);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !swordsCreated(From).empty(); }, AnswerTimeoutMilliseconds))
        << output();
    const auto Taken = ofType(answerspb::GAMESERVER_MESSAGE_TYPE_DELETEONMAP, From);
    ASSERT_EQ(Taken.size(), 1u);
    const auto& Place = Taken[0].GetExtension(answerspb::GameserverMessageDeleteOnMap::extension).position();
    EXPECT_EQ(Place.coordinate().x(), 101u);
    EXPECT_EQ(Place.coordinate().y(), 100u);
    EXPECT_EQ(Place.stack_position(), 1u);
    const auto Created = swordsCreated(From);
    ASSERT_EQ(Created.size(), 1u);
    EXPECT_EQ(Created[0].coordinate().x(), 102u);
    EXPECT_EQ(Created[0].coordinate().y(), 101u);
    const auto& Items = session()->game->getMap().items;
    EXPECT_TRUE(std::any_of(Items.begin(), Items.end(),
                            [](const norva::test::TLocalWorldItem& Item)
                            {
                                return Item.typeId == norva::test::assetgen::ids::Sword &&
                                       Item.position == norva::test::TLocalWorldPosition{102, 101, 7};
                            }));

    // The sword has gone from its old field: a second move from there finds nothing.
    const size_t Again = received.size();
    move(norva::test::assetgen::ids::Sword);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return !ofType(answerspb::GAMESERVER_MESSAGE_TYPE_MESSAGE, Again).empty(); }, AnswerTimeoutMilliseconds))
        << output();
    EXPECT_EQ(ofType(answerspb::GAMESERVER_MESSAGE_TYPE_MESSAGE, Again)[0]
                  .GetExtension(answerspb::GameserverMessageMessage::extension)
                  .text(),
              "Sorry, not possible.");
    EXPECT_TRUE(swordsCreated(Again).empty());
}

// While the trader's list is open, it follows what the character carries: a sword moved out of
// the backpack onto the ground is one sword fewer to sell; once the trade is closed, the world
// stops telling.
TEST_F(LocalWorldAnswers, AnOpenNpcTradeIsToldOfEveryChangeOfTheCarriedGoods)
{
    using norva::test::TLocalWorldCharacter;
    namespace ids = norva::test::assetgen::ids;
    // The goods of the newest list the world sent from the index From on; empty without one.
    const auto lastGoods = [this](size_t From, bool& Found)
    {
        std::map<uint32_t, uint32_t> Goods;
        const auto Lists = ofType(answerspb::GAMESERVER_MESSAGE_TYPE_PLAYERGOODS, From);
        Found = !Lists.empty();
        if (Found)
        {
            for (const auto& Good :
                 Lists.back().GetExtension(answerspb::GameserverMessagePlayerGoods::extension).goods())
            {
                Goods[Good.type_id()] = Good.count();
            }
        }
        return Goods;
    };
    // The goods of the newest list from the index From on, once one came (Found says whether).
    const auto awaitGoods = [&](size_t From, bool& Found)
    {
        norva::test::waitWithEvents(
            [&]
            {
                lastGoods(From, Found);
                return Found;
            },
            AnswerTimeoutMilliseconds);
        return lastGoods(From, Found);
    };
    const auto moveOutOfTheBackpack = [this](uint32_t Slot, uint16_t TypeId)
    {
        answerspb::GameclientMessageMoveObject Move;
        auto* pFrom = Move.mutable_source_position()->mutable_container_position();
        pFrom->set_container_id(0);
        pFrom->set_slot_index(Slot);
        Move.mutable_object_identifier()->set_type_id(TypeId);
        auto* pTo = Move.mutable_destination_position()->mutable_worldmap_position();
        pTo->mutable_coordinate()->set_x(101);
        pTo->mutable_coordinate()->set_y(101);
        pTo->mutable_coordinate()->set_z(7);
        Move.set_count(1);
        queue->sendMoveObject(Move);
    };

    // The backpack opens in window 0: the small bag, the platinum and the gold coins (with the
    // bag's, the 250 carried), a sword, a vial and a letter.
    ASSERT_NO_FATAL_FAILURE(openTheBackpack());
    size_t From = received.size();

    answerspb::GameclientMessageTalk Hi;
    Hi.set_mode(answerspb::CHATMESSAGE_MODE_SAY);
    Hi.set_text("hi");
    From = received.size();
    queue->sendTalkMessage(Hi);
    bool Told = false;
    const auto Opened = awaitGoods(From, Told);
    ASSERT_TRUE(Told) << output();
    ASSERT_EQ(Opened.count(ids::Sword), 1u) << output();
    EXPECT_EQ(Opened.at(ids::Sword), 2u) << "one in the backpack, one in the bag";

    From = received.size();
    moveOutOfTheBackpack(3, ids::Sword);
    const auto Moved = awaitGoods(From, Told);
    ASSERT_TRUE(Told) << output();
    ASSERT_EQ(Moved.count(ids::Sword), 1u);
    EXPECT_EQ(Moved.at(ids::Sword), 1u);
    EXPECT_EQ(Moved.at(ids::Vial), Opened.at(ids::Vial));

    // Closed: the vial that goes next changes nothing the client is told.
    From = received.size();
    queue->sendCloseNPCTrade(answerspb::GameclientMessageCloseNPCTrade());
    moveOutOfTheBackpack(3, ids::Vial);
    queue->sendPing(answerspb::GameclientMessagePing());
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return !ofType(answerspb::GAMESERVER_MESSAGE_TYPE_PINGBACK, From).empty(); }, AnswerTimeoutMilliseconds))
        << output();
    lastGoods(From, Told);
    EXPECT_FALSE(Told) << output();
}

// A sale takes what the character wears only when the client does not ask to keep it: with the
// vial of the backpack moved into the right hand and the bag's vial carried, selling two while
// keeping worn objects sells the bag's; the next sale without keeping them sells the one in hand.
TEST_F(LocalWorldAnswers, AnNpcSaleTakesWornGoodsOnlyWhenTheClientLetsThemGo)
{
    using norva::test::TLocalWorldCharacter;
    namespace ids = norva::test::assetgen::ids;
    const auto statusTexts = [this](size_t From)
    {
        QStringList Texts;
        for (const auto& Message : ofType(answerspb::GAMESERVER_MESSAGE_TYPE_MESSAGE, From))
        {
            Texts << QString::fromStdString(
                Message.GetExtension(answerspb::GameserverMessageMessage::extension).text());
        }
        return Texts;
    };
    const auto sell = [this](uint32_t Amount, bool IgnoreEquipped)
    {
        answerspb::GameclientMessageSellObject Sale;
        Sale.mutable_object_identifier()->set_type_id(ids::Vial);
        Sale.mutable_object_identifier()->set_data(1);
        Sale.set_amount(Amount);
        Sale.set_ignore_equipped(IgnoreEquipped);
        queue->sendSellObject(Sale);
    };
    const auto heldVial = [this]
    {
        const auto& Inventory = session()->character->inventory;
        const auto Held = Inventory.find(TLocalWorldCharacter::RightHandSlot);
        return Held != Inventory.end() && Held->second->typeId == ids::Vial;
    };

    // The backpack's vial (its fifth object) into the right hand.
    ASSERT_NO_FATAL_FAILURE(openTheBackpack());
    answerspb::GameclientMessageMoveObject Move;
    auto* pFrom = Move.mutable_source_position()->mutable_container_position();
    pFrom->set_container_id(0);
    pFrom->set_slot_index(4);
    Move.mutable_object_identifier()->set_type_id(ids::Vial);
    Move.mutable_destination_position()->mutable_inventory_position()->set_slot(
        static_cast<answerspb::INVENTORY_POSITION>(TLocalWorldCharacter::RightHandSlot));
    Move.set_count(1);
    queue->sendMoveObject(Move);
    ASSERT_TRUE(norva::test::waitWithEvents(heldVial, AnswerTimeoutMilliseconds)) << output();

    answerspb::GameclientMessageTalk Hi;
    Hi.set_mode(answerspb::CHATMESSAGE_MODE_SAY);
    Hi.set_text("hi");
    size_t From = received.size();
    queue->sendTalkMessage(Hi);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return !ofType(answerspb::GAMESERVER_MESSAGE_TYPE_PLAYERGOODS, From).empty(); },
        AnswerTimeoutMilliseconds))
        << output();

    From = received.size();
    sell(2, true);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !statusTexts(From).isEmpty(); }, AnswerTimeoutMilliseconds))
        << output();
    EXPECT_EQ(statusTexts(From), QStringList{QStringLiteral("Sold 1x vial of water for 5 gold.")});
    EXPECT_TRUE(heldVial());
    EXPECT_TRUE(ofType(answerspb::GAMESERVER_MESSAGE_TYPE_DELETEINVENTORY, From).empty());

    From = received.size();
    sell(1, false);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !statusTexts(From).isEmpty(); }, AnswerTimeoutMilliseconds))
        << output();
    EXPECT_EQ(statusTexts(From), QStringList{QStringLiteral("Sold 1x vial of water for 5 gold.")});
    EXPECT_FALSE(heldVial());
    const auto Emptied = ofType(answerspb::GAMESERVER_MESSAGE_TYPE_DELETEINVENTORY, From);
    ASSERT_EQ(Emptied.size(), 1u) << output();
    EXPECT_EQ(Emptied[0].GetExtension(answerspb::GameserverMessageDeleteInventory::extension).position(),
              static_cast<answerspb::INVENTORY_POSITION>(TLocalWorldCharacter::RightHandSlot));
    const auto Goods = ofType(answerspb::GAMESERVER_MESSAGE_TYPE_PLAYERGOODS, From);
    ASSERT_FALSE(Goods.empty()) << output();
    for (const auto& Good : Goods.back().GetExtension(answerspb::GameserverMessagePlayerGoods::extension).goods())
    {
        EXPECT_NE(Good.type_id(), ids::Vial) << "no vial is carried any more";
    }
}

// Accepting the trade partner's coins for the axe in the hand completes the trade: the axe leaves
// the hand, the carried gold grows by the coins and the status line says so before the trade closes.
// The trading partner waits near the field the character entered on; the output names its field,
// for a program that trades with it or walks round it.
// A container never goes into itself or into a container it holds: the backpack dropped into its
// own window, or onto the small bag in it, stays on the character's back with all it held, and the
// world answers "Sorry, not possible.".
TEST_F(LocalWorldAnswers, AContainerIsNeverMovedIntoItselfOrIntoAContainerItHolds)
{
    using norva::test::TLocalWorldCharacter;
    namespace ids = norva::test::assetgen::ids;
    const auto& Inventory = session()->character->inventory;
    ASSERT_EQ(Inventory.count(TLocalWorldCharacter::BackSlot), 1u);
    const auto pBackpack = Inventory.at(TLocalWorldCharacter::BackSlot);
    const auto Held = pBackpack->contents;
    ASSERT_FALSE(Held.empty());
    ASSERT_TRUE(Held.front()->isContainer()) << "the small bag lies first in the backpack";

    ASSERT_NO_FATAL_FAILURE(openTheBackpack());
    size_t From = received.size();

    // Into the window's free place, and onto the bag in its first slot.
    for (const uint32_t Slot : {uint32_t(255), uint32_t(0)})
    {
        SCOPED_TRACE(Slot);
        answerspb::GameclientMessageMoveObject Move;
        Move.mutable_source_position()->mutable_inventory_position()->set_slot(
            static_cast<answerspb::INVENTORY_POSITION>(TLocalWorldCharacter::BackSlot));
        Move.mutable_object_identifier()->set_type_id(ids::Backpack);
        auto* pTo = Move.mutable_destination_position()->mutable_container_position();
        pTo->set_container_id(0);
        pTo->set_slot_index(Slot);
        Move.set_count(1);
        From = received.size();
        queue->sendMoveObject(Move);
        EXPECT_TRUE(norva::test::waitWithEvents(
            [&]
            {
                for (const auto& Message : ofType(answerspb::GAMESERVER_MESSAGE_TYPE_MESSAGE, From))
                {
                    if (Message.GetExtension(answerspb::GameserverMessageMessage::extension).text() ==
                        "Sorry, not possible.")
                    {
                        return true;
                    }
                }
                return false;
            },
            AnswerTimeoutMilliseconds))
            << output();
        EXPECT_TRUE(ofType(answerspb::GAMESERVER_MESSAGE_TYPE_DELETEINVENTORY, From).empty());
        ASSERT_EQ(Inventory.count(TLocalWorldCharacter::BackSlot), 1u);
        EXPECT_EQ(Inventory.at(TLocalWorldCharacter::BackSlot), pBackpack);
        EXPECT_EQ(pBackpack->parent, nullptr);
        EXPECT_EQ(pBackpack->contents, Held);
        EXPECT_EQ(Held.front()->contents.size(), 10u) << "the bag holds its own ten things only";
    }
}

// An object dropped onto the bag in the same window goes into the bag wherever the bag lies, also
// after the object's own slot, which empties as it leaves.
TEST_F(LocalWorldAnswers, AnObjectDroppedOntoABagLaterInItsWindowGoesIntoTheBag)
{
    using norva::test::TLocalWorldCharacter;
    const auto pBackpack = session()->character->inventory.at(TLocalWorldCharacter::BackSlot);
    auto& Held = pBackpack->contents;
    ASSERT_GE(Held.size(), 3u);
    ASSERT_TRUE(Held.front()->isContainer()) << "the small bag lies first in the backpack";
    // The bag last, as the accounts' characters carry it.
    std::rotate(Held.begin(), Held.begin() + 1, Held.end());
    const auto pBag = Held.back();
    const size_t BagHeld = pBag->contents.size();
    const auto pMoved = Held.front();
    const auto pStays = Held[1];
    ASSERT_FALSE(pMoved->isContainer());
    ASSERT_NO_FATAL_FAILURE(openTheBackpack());

    answerspb::GameclientMessageMoveObject Move;
    auto* pFrom = Move.mutable_source_position()->mutable_container_position();
    pFrom->set_container_id(0);
    pFrom->set_slot_index(0);
    Move.mutable_object_identifier()->set_type_id(pMoved->typeId);
    auto* pTo = Move.mutable_destination_position()->mutable_container_position();
    pTo->set_container_id(0);
    pTo->set_slot_index(static_cast<uint32_t>(Held.size() - 1));
    Move.set_count(pMoved->count);
    const size_t From = received.size();
    queue->sendMoveObject(Move);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return !ofType(answerspb::GAMESERVER_MESSAGE_TYPE_CONTAINER, From).empty(); },
        AnswerTimeoutMilliseconds))
        << output();
    ASSERT_EQ(pBag->contents.size(), BagHeld + 1) << output();
    EXPECT_EQ(pBag->contents.front(), pMoved);
    EXPECT_EQ(Held.front(), pStays);
    EXPECT_EQ(Held.back(), pBag);
    EXPECT_EQ(std::count(Held.begin(), Held.end(), pMoved), 0);
}

// A container used by its type alone (an action button's use) opens the one the character
// carries; a backpack lying on the floor opens in the window asked for once the character stands
// next to it, after the walk there.
TEST_F(LocalWorldAnswers, AContainerUsedByItsTypeOrLyingOnTheFloorOpensInItsWindow)
{
    using norva::test::TLocalWorldCharacter;
    namespace ids = norva::test::assetgen::ids;
    const norva::test::TLocalWorldPosition Floor{106, 104, 7};
    ASSERT_TRUE(session()->game->hasItem(Floor, ids::Backpack)) << "the map's backpack lies on the floor";
    const struct
    {
        const char* what;
        std::function<void(answerspb::ObjectPosition&)> place;
        uint32_t typeId, window, total;
    } Cases[] = {
        {"by type", [](answerspb::ObjectPosition& Position) { Position.set_unknown_position(true); }, ids::SmallBag, 0,
         10},
        {"on the floor",
         [&](answerspb::ObjectPosition& Position)
         {
             auto* pField = Position.mutable_worldmap_position();
             pField->mutable_coordinate()->set_x(Floor.x);
             pField->mutable_coordinate()->set_y(Floor.y);
             pField->mutable_coordinate()->set_z(Floor.z);
             pField->set_stack_position(1);
         },
         ids::Backpack, 1, 0},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.what);
        answerspb::GameclientMessageUseObject Use;
        Case.place(*Use.mutable_object_position());
        Use.mutable_object_identifier()->set_type_id(Case.typeId);
        Use.set_container_id(Case.window);
        const size_t From = received.size();
        queue->sendUseObject(Use);
        ASSERT_TRUE(norva::test::waitWithEvents(
            [&] { return !ofType(answerspb::GAMESERVER_MESSAGE_TYPE_CONTAINER, From).empty(); },
            AnswerTimeoutMilliseconds))
            << output();
        const auto Containers = ofType(answerspb::GAMESERVER_MESSAGE_TYPE_CONTAINER, From);
        const auto& Opened = Containers.front().GetExtension(answerspb::GameserverMessageContainer::extension);
        EXPECT_EQ(Opened.container_id(), Case.window);
        EXPECT_EQ(Opened.container_object().appearance_type_id(), Case.typeId);
        EXPECT_EQ(Opened.total_object_count(), Case.total);
        for (const auto& Message : ofType(answerspb::GAMESERVER_MESSAGE_TYPE_MESSAGE, From))
        {
            ADD_FAILURE() << Message.GetExtension(answerspb::GameserverMessageMessage::extension).text();
        }
    }
    const norva::test::TLocalWorldPosition& At = session()->game->getPlayer().position;
    EXPECT_LE(std::abs(At.x - Floor.x), 1);
    EXPECT_LE(std::abs(At.y - Floor.y), 1);
}

TEST_F(LocalWorldAnswers, TheOutputNamesTheFieldTheTradingPartnerWaitsOn)
{
    using norva::test::TLocalWorldPlayerTrade;
    const norva::test::TLocalWorldCreature* pPartner = session()->game->findCreature(TLocalWorldPlayerTrade::PartnerId);
    ASSERT_NE(pPartner, nullptr);
    const QString Line = QStringLiteral("player trade: the partner waits at %1,%2,%3")
                             .arg(pPartner->position.x)
                             .arg(pPartner->position.y)
                             .arg(pPartner->position.z);
    EXPECT_EQ(worldLines.count(Line), 1) << output();
}

TEST_F(LocalWorldAnswers, AnAcceptedTradeHandsOverTheOfferedObjectForThePartnersCoins)
{
    using norva::test::TLocalWorldCharacter;
    using norva::test::TLocalWorldPlayerTrade;
    const uint64_t GoldBefore = session()->character->inventoryGold;
    ASSERT_TRUE(session()->character->inventory.count(TLocalWorldCharacter::LeftHandSlot));
    answerspb::GameclientMessageTradeObject Offer;
    Offer.mutable_object_position()->mutable_inventory_position()->set_slot(
        static_cast<answerspb::INVENTORY_POSITION>(TLocalWorldCharacter::LeftHandSlot));
    Offer.mutable_object_identifier()->set_type_id(norva::test::assetgen::ids::Axe);
    Offer.set_creature_id(TLocalWorldPlayerTrade::PartnerId);
    const size_t From = received.size();
    queue->sendTradeObject(Offer);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return !ofType(answerspb::GAMESERVER_MESSAGE_TYPE_COUNTEROFFER, From).empty(); },
        AnswerTimeoutMilliseconds))
        << output();
    queue->sendAcceptTrade(answerspb::GameclientMessageAcceptTrade());
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return !ofType(answerspb::GAMESERVER_MESSAGE_TYPE_CLOSETRADE, From).empty(); },
        AnswerTimeoutMilliseconds))
        << output();

    const auto Taken = ofType(answerspb::GAMESERVER_MESSAGE_TYPE_DELETEINVENTORY, From);
    ASSERT_EQ(Taken.size(), 1u) << output();
    EXPECT_EQ(Taken[0].GetExtension(answerspb::GameserverMessageDeleteInventory::extension).position(),
              static_cast<answerspb::INVENTORY_POSITION>(TLocalWorldCharacter::LeftHandSlot));
    EXPECT_FALSE(session()->character->inventory.count(TLocalWorldCharacter::LeftHandSlot));
    const uint64_t GoldAfter = GoldBefore + TLocalWorldPlayerTrade::CounterOfferCoins;
    EXPECT_EQ(session()->character->inventoryGold, GoldAfter);
    const auto Balances = ofType(answerspb::GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, From);
    ASSERT_FALSE(Balances.empty());
    EXPECT_EQ(Balances.back().GetExtension(answerspb::GameserverMessageResourceBalance::extension).balance(),
              GoldAfter);
    const auto Texts = ofType(answerspb::GAMESERVER_MESSAGE_TYPE_MESSAGE, From);
    ASSERT_FALSE(Texts.empty());
    EXPECT_EQ(Texts.back().GetExtension(answerspb::GameserverMessageMessage::extension).text(),
              "Trade with Trading Partner completed: you received 10 gold coins.");

    // The trade is over: a second accept hands over nothing more.
    const size_t Again = received.size();
    queue->sendAcceptTrade(answerspb::GameclientMessageAcceptTrade());
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return !ofType(answerspb::GAMESERVER_MESSAGE_TYPE_CLOSETRADE, Again).empty(); },
        AnswerTimeoutMilliseconds))
        << output();
    EXPECT_TRUE(ofType(answerspb::GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, Again).empty());
    EXPECT_EQ(session()->character->inventoryGold, GoldAfter);
}

// A client of the world that keeps every server message it is sent.
struct TRecordingClient : norva::test::TLocalWorldClientLink
{
    bool enter(const norva::test::TLocalWorldServer& Server, const QString& Name)
    {
        buildPipeline();
        QObject::connect(queue.get(), &norva::protocol::TProtocolMessageQueue::receivedMessage,
                         [this](const std::shared_ptr<answerspb::GameserverMessage>& Message)
                         { received.push_back(*Message); });
        return signIn(Server, Name) &&
               norva::test::waitWithEvents([this]
                                           { return count(answerspb::GAMESERVER_MESSAGE_TYPE_WORLDENTERED) > 0; },
                                           AnswerTimeoutMilliseconds);
    }

    int count(answerspb::EGameserverMessageType Type) const
    {
        return int(std::count_if(received.begin(), received.end(),
                                 [Type](const auto& Message) { return Message.message_type() == Type; }));
    }

    template <typename TPayload>
    const TPayload& last(answerspb::EGameserverMessageType Type) const
    {
        for (auto It = received.rbegin(); It != received.rend(); ++It)
        {
            if (It->message_type() == Type)
            {
                return It->GetExtension(TPayload::extension);
            }
        }
        throw std::runtime_error("no such message");
    }

    // The names and object types of the last offer of that kind.
    template <typename TPayload>
    std::pair<std::string, std::vector<uint32_t>> offer(answerspb::EGameserverMessageType Type) const
    {
        const TPayload& Offer = last<TPayload>(Type);
        std::vector<uint32_t> Types;
        for (const auto& Object : Offer.offered_objects())
        {
            Types.push_back(Object.appearance_type_id());
        }
        return {Offer.player_name(), Types};
    }

    QStringList texts() const
    {
        QStringList Texts;
        for (const auto& Message : received)
        {
            if (Message.message_type() == answerspb::GAMESERVER_MESSAGE_TYPE_MESSAGE)
            {
                Texts << QString::fromStdString(
                    Message.GetExtension(answerspb::GameserverMessageMessage::extension).text());
            }
        }
        return Texts;
    }

    void offerLeftHand(uint32_t PartnerId)
    {
        answerspb::GameclientMessageTradeObject Offer;
        Offer.mutable_object_position()->mutable_inventory_position()->set_slot(
            static_cast<answerspb::INVENTORY_POSITION>(norva::test::TLocalWorldCharacter::LeftHandSlot));
        Offer.mutable_object_identifier()->set_type_id(norva::test::assetgen::ids::Axe);
        Offer.set_creature_id(PartnerId);
        queue->sendTradeObject(Offer);
    }

    std::vector<answerspb::GameserverMessage> received;
};

// Mira and Bren in one world, each through a client of its own, with the world's output kept.
class TMiraAndBrenInTheWorld : public testing::Test
{
protected:
    void SetUp() override
    {
        QObject::connect(&Server, &norva::test::TLocalWorldServer::logLine,
                         [this](const QString& Line) { Lines << Line; });
        ASSERT_TRUE(Mira.enter(Server, QStringLiteral("Mira Stonehand")));
        ASSERT_TRUE(Bren.enter(Server, QStringLiteral("Bren Ashford")));
    }

    std::string output() const { return Lines.join('\n').toStdString(); }

    norva::test::TListeningLocalWorldServer Server{norva::test::worldOfMiraAndBren()};
    QStringList Lines;
    TRecordingClient Mira;
    TRecordingClient Bren;
};

class LocalWorldPlayerTrade : public TMiraAndBrenInTheWorld
{
};

class LocalWorldSecureMode : public TMiraAndBrenInTheWorld
{
};

// Two characters in the world trade with each other: an offer opens the trade on both clients
// with the offered object on the other's side, an accept while the other's hand and backpack are
// both full is refused in words, an offer back swaps the two objects once both accept, a reject
// closes the trade on both, and a gift to a full hand lands in the backpack.
TEST_F(LocalWorldPlayerTrade, TwoCharactersInTheWorldTradeWithEachOther)
{
    using norva::test::TLocalWorldCharacter;
    namespace ids = norva::test::assetgen::ids;
    const auto Own = answerspb::GAMESERVER_MESSAGE_TYPE_OWNOFFER;
    const auto Counter = answerspb::GAMESERVER_MESSAGE_TYPE_COUNTEROFFER;
    const auto Close = answerspb::GAMESERVER_MESSAGE_TYPE_CLOSETRADE;
    using OwnPayload = answerspb::GameserverMessageOwnOffer;
    using CounterPayload = answerspb::GameserverMessageCounterOffer;
    const std::vector<uint32_t> Axe{ids::Axe};
    const std::vector<uint32_t> Nothing;

    Mira.offerLeftHand(0x10000002);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Bren.count(Counter) == 1 && Mira.count(Counter) == 1; },
                                            AnswerTimeoutMilliseconds))
        << output();
    EXPECT_EQ(Mira.offer<OwnPayload>(Own), std::make_pair(std::string("Mira Stonehand"), Axe));
    EXPECT_EQ(Mira.offer<CounterPayload>(Counter), std::make_pair(std::string("Bren Ashford"), Nothing));
    // The asked side's window opens too, with the offered axe on the other side.
    EXPECT_EQ(Bren.offer<OwnPayload>(Own), std::make_pair(std::string("Bren Ashford"), Nothing));
    EXPECT_EQ(Bren.offer<CounterPayload>(Counter), std::make_pair(std::string("Mira Stonehand"), Axe));
    EXPECT_TRUE(Bren.texts().contains(QStringLiteral("Mira Stonehand wants to trade with you.")));

    // Bren's hand holds an axe that stays and its backpack is full: the trade cannot be done, and
    // nothing changes hands.
    const auto Sessions = [&](int Index) { return Server.getSessions()[size_t(Index)]->character; };
    const std::shared_ptr<norva::test::TLocalWorldThing> BrensBackpack =
        Sessions(1)->inventory.at(TLocalWorldCharacter::BackSlot);
    ASSERT_FALSE(BrensBackpack->paginated);
    const auto BrensObjects = BrensBackpack->contents;
    while (BrensBackpack->contents.size() < BrensBackpack->slotsPerPage)
    {
        norva::test::TLocalWorldThing::put(BrensBackpack, norva::test::TLocalWorldThing::make(ids::Sword), 0);
    }
    Bren.queue->sendAcceptTrade(answerspb::GameclientMessageAcceptTrade());
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return Mira.texts().contains(QStringLiteral("Bren Ashford accepted the trade.")); },
        AnswerTimeoutMilliseconds))
        << output();
    Mira.queue->sendAcceptTrade(answerspb::GameclientMessageAcceptTrade());
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return Bren.texts().contains(QStringLiteral("Bren Ashford has no free place for the object offered.")); },
        AnswerTimeoutMilliseconds))
        << output();
    EXPECT_EQ(Mira.count(answerspb::GAMESERVER_MESSAGE_TYPE_DELETEINVENTORY), 0);
    EXPECT_EQ(Mira.count(Close), 0);

    // Bren offers its axe back: both windows show both axes, and two accepts swap them.
    Bren.offerLeftHand(0x10000001);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Mira.count(Counter) == 2 && Bren.count(Counter) == 2; },
                                            AnswerTimeoutMilliseconds))
        << output();
    EXPECT_EQ(Mira.offer<CounterPayload>(Counter), std::make_pair(std::string("Bren Ashford"), Axe));
    EXPECT_EQ(Bren.offer<OwnPayload>(Own), std::make_pair(std::string("Bren Ashford"), Axe));
    EXPECT_EQ(Bren.offer<CounterPayload>(Counter), std::make_pair(std::string("Mira Stonehand"), Axe));
    Mira.queue->sendAcceptTrade(answerspb::GameclientMessageAcceptTrade());
    Bren.queue->sendAcceptTrade(answerspb::GameclientMessageAcceptTrade());
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Mira.count(Close) == 1 && Bren.count(Close) == 1; },
                                            AnswerTimeoutMilliseconds))
        << output();
    for (TRecordingClient* pClient : {&Mira, &Bren})
    {
        EXPECT_EQ(pClient->count(answerspb::GAMESERVER_MESSAGE_TYPE_SETINVENTORY) > 0, true);
        const auto& Set =
            pClient->last<answerspb::GameserverMessageSetInventory>(answerspb::GAMESERVER_MESSAGE_TYPE_SETINVENTORY);
        EXPECT_EQ(Set.position(), static_cast<answerspb::INVENTORY_POSITION>(TLocalWorldCharacter::LeftHandSlot));
        EXPECT_EQ(Set.object().appearance_type_id(), ids::Axe);
    }
    EXPECT_TRUE(Mira.texts().contains(QStringLiteral("Trade with Bren Ashford completed.")));
    EXPECT_TRUE(Bren.texts().contains(QStringLiteral("Trade with Mira Stonehand completed.")));
    EXPECT_TRUE(Lines.contains(
        QStringLiteral("player trade: Mira Stonehand gave type %1 from slot 6 to Bren Ashford").arg(ids::Axe)))
        << output();
    EXPECT_TRUE(Sessions(0)->inventory.count(TLocalWorldCharacter::LeftHandSlot));
    EXPECT_TRUE(Sessions(1)->inventory.count(TLocalWorldCharacter::LeftHandSlot));

    // A new trade rejected by the asked side closes on both.
    Bren.offerLeftHand(0x10000001);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Mira.count(Counter) == 3; }, AnswerTimeoutMilliseconds))
        << output();
    Mira.queue->sendRejectTrade(answerspb::GameclientMessageRejectTrade());
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Mira.count(Close) == 2 && Bren.count(Close) == 2; },
                                            AnswerTimeoutMilliseconds))
        << output();

    // With room in its open backpack, a gift to Bren's full hand goes into the backpack, first.
    BrensBackpack->contents = BrensObjects;
    answerspb::GameclientMessageUseObject Open;
    Open.mutable_object_position()->mutable_inventory_position()->set_slot(
        static_cast<answerspb::INVENTORY_POSITION>(TLocalWorldCharacter::BackSlot));
    Open.mutable_object_identifier()->set_type_id(ids::Backpack);
    Open.set_container_id(0);
    Bren.queue->sendUseObject(Open);
    const auto Containers = [&] { return Bren.count(answerspb::GAMESERVER_MESSAGE_TYPE_CONTAINER); };
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Containers() == 1; }, AnswerTimeoutMilliseconds)) << output();
    const auto BrensAxe = Sessions(1)->inventory.at(TLocalWorldCharacter::LeftHandSlot);
    Mira.offerLeftHand(0x10000002);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Bren.count(Counter) == 4; }, AnswerTimeoutMilliseconds))
        << output();
    Bren.queue->sendAcceptTrade(answerspb::GameclientMessageAcceptTrade());
    Mira.queue->sendAcceptTrade(answerspb::GameclientMessageAcceptTrade());
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Mira.count(Close) == 3 && Bren.count(Close) == 3; },
                                            AnswerTimeoutMilliseconds))
        << output();
    EXPECT_FALSE(Sessions(0)->inventory.count(TLocalWorldCharacter::LeftHandSlot));
    EXPECT_EQ(Sessions(1)->inventory.at(TLocalWorldCharacter::LeftHandSlot), BrensAxe);
    ASSERT_EQ(BrensBackpack->contents.size(), BrensObjects.size() + 1);
    EXPECT_EQ(BrensBackpack->contents.front()->typeId, ids::Axe);
    ASSERT_EQ(Containers(), 2) << output();
    const auto& Shown = Bren.last<answerspb::GameserverMessageContainer>(answerspb::GAMESERVER_MESSAGE_TYPE_CONTAINER);
    ASSERT_GT(Shown.objects_size(), 0);
    EXPECT_EQ(Shown.objects(0).appearance_type_id(), ids::Axe);
    EXPECT_TRUE(Bren.texts().contains(QStringLiteral("Trade with Mira Stonehand completed."))) << output();
    EXPECT_TRUE(Lines.contains(
        QStringLiteral("player trade: Mira Stonehand gave type %1 from slot 6 to Bren Ashford's backpack")
            .arg(ids::Axe)))
        << output();
}

// The trader hears and trades only with a character near it: greeted within three fields it opens
// its trade; a character that walks away ends the trade, and what it says or asks from there is
// refused in words or goes unheard.
TEST_F(LocalWorldAnswers, TheTraderTradesOnlyWithACharacterNearIt)
{
    namespace ids = norva::test::assetgen::ids;
    const auto texts = [this](size_t From)
    {
        QStringList Texts;
        for (const auto& Message : ofType(answerspb::GAMESERVER_MESSAGE_TYPE_MESSAGE, From))
        {
            Texts << QString::fromStdString(
                Message.GetExtension(answerspb::GameserverMessageMessage::extension).text());
        }
        return Texts;
    };
    answerspb::GameclientMessageTalk Hi;
    Hi.set_mode(answerspb::CHATMESSAGE_MODE_SAY);
    Hi.set_text("hi");
    size_t From = received.size();
    queue->sendTalkMessage(Hi);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return !ofType(answerspb::GAMESERVER_MESSAGE_TYPE_NPCOFFER, From).empty(); }, AnswerTimeoutMilliseconds))
        << output();

    // Two steps east: four fields from the trader, which closes the trade.
    From = received.size();
    queue->sendGoEast(answerspb::GameclientMessageGoEast());
    queue->sendGoEast(answerspb::GameclientMessageGoEast());
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return !ofType(answerspb::GAMESERVER_MESSAGE_TYPE_CLOSENPCTRADE, From).empty(); },
        AnswerTimeoutMilliseconds))
        << output();
    EXPECT_EQ(session()->game->getPlayer().position, (norva::test::TLocalWorldPosition{102, 102, 7}));
    EXPECT_TRUE(
        worldLines.contains(QStringLiteral("client npc trade closed the trade of Mira Stonehand, who left the trader")))
        << output();

    const uint64_t Gold = session()->character->bankGold + session()->character->inventoryGold;
    From = received.size();
    answerspb::GameclientMessageBuyObject Torch;
    Torch.mutable_object_identifier()->set_type_id(ids::Torch);
    Torch.set_amount(1);
    queue->sendBuyObject(Torch);
    answerspb::GameclientMessageSellObject Sword;
    Sword.mutable_object_identifier()->set_type_id(ids::Sword);
    Sword.set_amount(1);
    queue->sendSellObject(Sword);
    answerspb::GameclientMessageLookNPCTrade Look;
    Look.mutable_object_identifier()->set_type_id(ids::Sword);
    queue->sendLookNPCTrade(Look);
    answerspb::GameclientMessageGreet Greet;
    Greet.set_creature_id(session()->game->getMap().creatures[1].id);
    queue->sendGreet(Greet);
    queue->sendTalkMessage(Hi);
    queue->sendPing(answerspb::GameclientMessagePing());
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return !ofType(answerspb::GAMESERVER_MESSAGE_TYPE_PINGBACK, From).empty(); }, AnswerTimeoutMilliseconds))
        << output();
    EXPECT_EQ(texts(From), QStringList(QVector<QString>(4, QStringLiteral("You are too far away.")).toList()))
        << output();
    EXPECT_TRUE(ofType(answerspb::GAMESERVER_MESSAGE_TYPE_NPCOFFER, From).empty()) << output();
    EXPECT_EQ(session()->character->bankGold + session()->character->inventoryGold, Gold);
    EXPECT_TRUE(worldLines.contains(QStringLiteral("client npc trade Mira Stonehand is too far away for Ilka to hear")))
        << output();
}

// A character on another floor than the trader, right above or below it, does not reach it either.
TEST(LocalWorldNpcTrade, ATraderOnAnotherFloorDoesNotHearOrTrade)
{
    norva::test::TLocalWorldDescription World;
    auto& Creatures = World.map.creatures;
    const auto Trader =
        std::find_if(Creatures.begin(), Creatures.end(),
                     [](const norva::test::TLocalWorldCreature& Creature) { return Creature.type == 2; });
    ASSERT_NE(Trader, Creatures.end());
    Trader->position = {World.map.start.x, World.map.start.y + 1, World.map.start.z - 1};
    norva::test::TListeningLocalWorldServer Server(World);
    TRecordingClient Client;
    ASSERT_TRUE(Client.enter(Server, QStringLiteral("Mira Stonehand")));
    answerspb::GameclientMessageTalk Hi;
    Hi.set_mode(answerspb::CHATMESSAGE_MODE_SAY);
    Hi.set_text("trade");
    Client.queue->sendTalkMessage(Hi);
    answerspb::GameclientMessageBuyObject Torch;
    Torch.mutable_object_identifier()->set_type_id(norva::test::assetgen::ids::Torch);
    Torch.set_amount(1);
    Client.queue->sendBuyObject(Torch);
    Client.queue->sendPing(answerspb::GameclientMessagePing());
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return Client.count(answerspb::GAMESERVER_MESSAGE_TYPE_PINGBACK) > 0; }, AnswerTimeoutMilliseconds));
    EXPECT_EQ(Client.count(answerspb::GAMESERVER_MESSAGE_TYPE_NPCOFFER), 0);
    EXPECT_EQ(Client.texts().count(QStringLiteral("You are too far away.")), 1)
        << Client.texts().join(QLatin1Char('\n')).toStdString();
}

// A worn container is refused in a trade with words that say why, not as an object not worn.
TEST_F(LocalWorldPlayerTrade, AWornContainerIsRefusedAsAContainer)
{
    using norva::test::TLocalWorldCharacter;
    namespace ids = norva::test::assetgen::ids;
    answerspb::GameclientMessageTradeObject Offer;
    Offer.mutable_object_position()->mutable_inventory_position()->set_slot(
        static_cast<answerspb::INVENTORY_POSITION>(TLocalWorldCharacter::BackSlot));
    Offer.mutable_object_identifier()->set_type_id(ids::Backpack);
    Offer.set_creature_id(0x10000002);
    Mira.queue->sendTradeObject(Offer);
    EXPECT_TRUE(norva::test::waitWithEvents(
        [&] { return Mira.texts().contains(QStringLiteral("You cannot trade a container.")); },
        AnswerTimeoutMilliseconds))
        << Mira.texts().join('\n').toStdString() << "\n"
        << output();
    EXPECT_FALSE(Mira.texts().contains(QStringLiteral("You can only trade what you wear.")));
}

// An object in an open container window is offered by its window and slot: it leaves that
// container once both accepted and lands in the other's backpack, and each side's windows show it.
TEST_F(LocalWorldPlayerTrade, AnObjectFromAnOpenBackpackChangesHands)
{
    using norva::test::TLocalWorldCharacter;
    namespace ids = norva::test::assetgen::ids;
    const auto Counter = answerspb::GAMESERVER_MESSAGE_TYPE_COUNTEROFFER;
    const auto Close = answerspb::GAMESERVER_MESSAGE_TYPE_CLOSETRADE;
    const auto Containers = answerspb::GAMESERVER_MESSAGE_TYPE_CONTAINER;
    TLocalWorldCharacter& MiraInWorld = *Server.getSessions()[0]->character;
    TLocalWorldCharacter& BrenInWorld = *Server.getSessions()[1]->character;
    const auto MirasBackpack = MiraInWorld.inventory.at(TLocalWorldCharacter::BackSlot);
    const auto BrensBackpack = BrenInWorld.inventory.at(TLocalWorldCharacter::BackSlot);
    const auto SwordAt = std::find_if(MirasBackpack->contents.begin(), MirasBackpack->contents.end(),
                                      [](const auto& pThing) { return pThing->typeId == ids::Sword; });
    ASSERT_NE(SwordAt, MirasBackpack->contents.end());
    const auto Sword = *SwordAt;
    const auto Slot = static_cast<uint32_t>(SwordAt - MirasBackpack->contents.begin());
    const size_t MirasBefore = MirasBackpack->contents.size();
    const size_t BrensBefore = BrensBackpack->contents.size();
    for (TRecordingClient* pClient : {&Mira, &Bren})
    {
        answerspb::GameclientMessageUseObject Open;
        Open.mutable_object_position()->mutable_inventory_position()->set_slot(
            static_cast<answerspb::INVENTORY_POSITION>(TLocalWorldCharacter::BackSlot));
        Open.mutable_object_identifier()->set_type_id(ids::Backpack);
        Open.set_container_id(0);
        pClient->queue->sendUseObject(Open);
    }
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Mira.count(Containers) == 1 && Bren.count(Containers) == 1; },
                                            AnswerTimeoutMilliseconds))
        << output();

    answerspb::GameclientMessageTradeObject Offer;
    auto* pAt = Offer.mutable_object_position()->mutable_container_position();
    pAt->set_container_id(0);
    pAt->set_slot_index(Slot);
    Offer.mutable_object_identifier()->set_type_id(ids::Sword);
    Offer.set_creature_id(0x10000002);
    Mira.queue->sendTradeObject(Offer);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Bren.count(Counter) == 1 && Mira.count(Counter) == 1; },
                                            AnswerTimeoutMilliseconds))
        << Mira.texts().join('\n').toStdString() << "\n"
        << output();
    EXPECT_EQ(Bren.offer<answerspb::GameserverMessageCounterOffer>(Counter),
              std::make_pair(std::string("Mira Stonehand"), std::vector<uint32_t>{ids::Sword}));
    Bren.queue->sendAcceptTrade(answerspb::GameclientMessageAcceptTrade());
    Mira.queue->sendAcceptTrade(answerspb::GameclientMessageAcceptTrade());
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Mira.count(Close) == 1 && Bren.count(Close) == 1; },
                                            AnswerTimeoutMilliseconds))
        << output();

    EXPECT_EQ(MirasBackpack->contents.size(), MirasBefore - 1);
    EXPECT_EQ(std::count(MirasBackpack->contents.begin(), MirasBackpack->contents.end(), Sword), 0);
    ASSERT_EQ(BrensBackpack->contents.size(), BrensBefore + 1);
    EXPECT_EQ(BrensBackpack->contents.front(), Sword);
    EXPECT_EQ(Sword->parent, BrensBackpack.get());
    // Mira's window shows the backpack without the sword, Bren's with it first.
    ASSERT_EQ(Mira.count(Containers), 2) << output();
    const auto& MirasShown = Mira.last<answerspb::GameserverMessageContainer>(Containers);
    EXPECT_EQ(MirasShown.objects_size(), static_cast<int>(MirasBefore - 1));
    ASSERT_EQ(Bren.count(Containers), 2) << output();
    EXPECT_EQ(Bren.last<answerspb::GameserverMessageContainer>(Containers).objects(0).appearance_type_id(), ids::Sword);
    EXPECT_EQ(Mira.count(answerspb::GAMESERVER_MESSAGE_TYPE_DELETEINVENTORY), 0);
    EXPECT_TRUE(Lines.contains(QStringLiteral("player trade: Mira Stonehand gave type %1 from a container (window 0 "
                                              "slot %2) to Bren Ashford's backpack")
                                   .arg(ids::Sword)
                                   .arg(Slot)))
        << output();
}

// An offer of what the character does not carry is refused in words, and the world's output
// names the refusal; no trade opens on either side.
TEST_F(LocalWorldPlayerTrade, AnOfferOfWhatTheCharacterDoesNotCarryIsRefused)
{
    using norva::test::TLocalWorldCharacter;
    namespace ids = norva::test::assetgen::ids;
    const QString NotCarried = QStringLiteral("You can only trade what you carry.");
    struct TCase
    {
        const char* what;
        std::function<void(answerspb::ObjectPosition&)> place;
        uint32_t typeId;
        QString refusal;
    };
    const auto Slot = [](uint8_t Number)
    {
        return [Number](answerspb::ObjectPosition& At)
        { At.mutable_inventory_position()->set_slot(static_cast<answerspb::INVENTORY_POSITION>(Number)); };
    };
    const TCase Cases[] = {
        {"an object on the map",
         [](answerspb::ObjectPosition& At)
         {
             auto* pField = At.mutable_worldmap_position();
             pField->mutable_coordinate()->set_x(101);
             pField->mutable_coordinate()->set_y(100);
             pField->mutable_coordinate()->set_z(7);
         },
         ids::Sword, NotCarried},
        {"a window that is not open",
         [](answerspb::ObjectPosition& At)
         {
             At.mutable_container_position()->set_container_id(3);
             At.mutable_container_position()->set_slot_index(0);
         },
         ids::Sword, NotCarried},
        {"another type than the slot holds", Slot(TLocalWorldCharacter::LeftHandSlot), ids::Sword, NotCarried},
        {"the store inbox", Slot(TLocalWorldCharacter::StoreInboxSlot), ids::StoreInbox,
         QStringLiteral("You cannot trade a container.")},
    };
    // What Mira reads from entering on; each refusal adds one line.
    int Shown = Mira.texts().size();
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.what);
        answerspb::GameclientMessageTradeObject Offer;
        Case.place(*Offer.mutable_object_position());
        Offer.mutable_object_identifier()->set_type_id(Case.typeId);
        Offer.set_creature_id(0x10000002);
        Mira.queue->sendTradeObject(Offer);
        ++Shown;
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return Mira.texts().size() == Shown; },
                                                AnswerTimeoutMilliseconds))
            << output();
        EXPECT_EQ(Mira.texts().last(), Case.refusal);
        EXPECT_TRUE(Lines.contains(QStringLiteral("player trade: refused Mira Stonehand, ") + Case.refusal))
            << output();
        Lines.clear();
    }
    EXPECT_EQ(Mira.count(answerspb::GAMESERVER_MESSAGE_TYPE_OWNOFFER), 0);
    EXPECT_EQ(Bren.count(answerspb::GAMESERVER_MESSAGE_TYPE_COUNTEROFFER), 0);
}

// A trade whose receiving side cannot carry the object offered is refused in words on both
// clients and nothing changes hands; with the capacity for it the trade completes, and each
// client's free capacity is the world's.
TEST_F(LocalWorldPlayerTrade, ASideThatCannotCarryWhatItWouldReceiveRefusesTheTrade)
{
    using norva::test::TLocalWorldCharacter;
    namespace ids = norva::test::assetgen::ids;
    TLocalWorldCharacter& MiraInWorld = *Server.getSessions()[0]->character;
    TLocalWorldCharacter& BrenInWorld = *Server.getSessions()[1]->character;
    const std::shared_ptr<norva::test::TLocalWorldThing> Axe =
        MiraInWorld.inventory.at(TLocalWorldCharacter::LeftHandSlot);
    ASSERT_EQ(Axe->typeId, ids::Axe);
    // Bren lacks one hundredth of an ounce for the axe.
    BrenInWorld.capacity = BrenInWorld.carriedWeight() + uint32_t(TLocalWorldCharacter::weightOf(*Axe)) - 1;
    const auto Counter = answerspb::GAMESERVER_MESSAGE_TYPE_COUNTEROFFER;
    const auto Close = answerspb::GAMESERVER_MESSAGE_TYPE_CLOSETRADE;

    Mira.offerLeftHand(0x10000002);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Bren.count(Counter) == 1 && Mira.count(Counter) == 1; },
                                            AnswerTimeoutMilliseconds))
        << output();
    Bren.queue->sendAcceptTrade(answerspb::GameclientMessageAcceptTrade());
    Mira.queue->sendAcceptTrade(answerspb::GameclientMessageAcceptTrade());
    const QString Refusal = QStringLiteral("Bren Ashford does not have enough capacity for the object offered.");
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return Mira.texts().contains(Refusal) && Bren.texts().contains(Refusal); }, AnswerTimeoutMilliseconds))
        << output();
    EXPECT_EQ(Mira.count(Close), 0);
    EXPECT_EQ(Mira.count(answerspb::GAMESERVER_MESSAGE_TYPE_DELETEINVENTORY), 0);
    EXPECT_EQ(MiraInWorld.inventory.at(TLocalWorldCharacter::LeftHandSlot), Axe);

    // With that hundredth more the axe goes over, and Bren's capacity is used up to the last.
    BrenInWorld.capacity += 1;
    Bren.queue->sendAcceptTrade(answerspb::GameclientMessageAcceptTrade());
    Mira.queue->sendAcceptTrade(answerspb::GameclientMessageAcceptTrade());
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Mira.count(Close) == 1 && Bren.count(Close) == 1; },
                                            AnswerTimeoutMilliseconds))
        << output();
    EXPECT_FALSE(MiraInWorld.inventory.count(TLocalWorldCharacter::LeftHandSlot));
    EXPECT_EQ(BrenInWorld.freeCapacityNow(), 0u);
    const auto shownFreeCapacity = [](const TRecordingClient& Client)
    {
        return Client
            .last<answerspb::GameserverMessagePlayerDataCurrent>(answerspb::GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT)
            .free_capacity();
    };
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            return shownFreeCapacity(Mira) == MiraInWorld.freeCapacityNow() &&
                   shownFreeCapacity(Bren) == BrenInWorld.freeCapacityNow();
        },
        AnswerTimeoutMilliseconds))
        << shownFreeCapacity(Mira) << " " << shownFreeCapacity(Bren) << "\n"
        << output();
}

// A character in secure mode does not attack another player: the world clears the target and
// says why; with secure mode off the attack stands.
TEST_F(LocalWorldSecureMode, KeepsTheCharacterFromAttackingAnotherPlayer)
{
    answerspb::GameclientMessageAttack Attack;
    Attack.set_creature_id(0x10000002);
    Attack.set_echo_id(1);
    Mira.queue->sendAttack(Attack);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return Mira.count(answerspb::GAMESERVER_MESSAGE_TYPE_CLEARTARGET) == 1; }, AnswerTimeoutMilliseconds))
        << Lines.join('\n').toStdString();
    EXPECT_EQ(Mira.last<answerspb::GameserverMessageClearTarget>(answerspb::GAMESERVER_MESSAGE_TYPE_CLEARTARGET)
                  .creature_id(),
              0x10000002u);
    EXPECT_TRUE(
        Mira.texts().contains(QStringLiteral("Turn secure mode off if you really want to attack unmarked players.")));

    answerspb::GameclientMessageSetTactics Tactics;
    Tactics.set_attack_mode(answerspb::ATTACK_MODE_OFFENSIVE);
    Tactics.set_secure_mode_enabled(false);
    Mira.queue->sendSetTactics(Tactics);
    Mira.queue->sendAttack(Attack);
    const QString Attacked = QStringLiteral("client attacks creature %1").arg(0x10000002);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Lines.count(Attacked) == 2; }, AnswerTimeoutMilliseconds))
        << Lines.join('\n').toStdString();
    EXPECT_EQ(Lines.filter(QStringLiteral("in secure mode")).size(), 1) << Lines.join('\n').toStdString();
    EXPECT_EQ(Mira.count(answerspb::GAMESERVER_MESSAGE_TYPE_CLEARTARGET), 1);
}

// The "Inspect" entry of an object on the map asks for its field: the world names the topmost
// object it keeps there, and an empty field has nothing to show.
TEST_F(LocalWorldAnswers, InspectingAFieldOfTheMapNamesTheObjectLyingThere)
{
    const auto inspect = [this](uint32_t X, uint32_t Y)
    {
        answerspb::GameclientMessageInspectObject Inspect;
        Inspect.set_location(answerspb::LOCATION_IDENTIFIER_POSITION);
        auto* pAt = Inspect.mutable_object_position()->mutable_worldmap_position();
        pAt->mutable_coordinate()->set_x(X);
        pAt->mutable_coordinate()->set_y(Y);
        pAt->mutable_coordinate()->set_z(7);
        pAt->set_stack_position(1);
        queue->sendInspectObject(Inspect);
    };
    const size_t From = received.size();
    inspect(101, 100);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return !ofType(answerspb::GAMESERVER_MESSAGE_TYPE_INSPECTIONLIST, From).empty(); },
        AnswerTimeoutMilliseconds))
        << output();
    const auto Lists = ofType(answerspb::GAMESERVER_MESSAGE_TYPE_INSPECTIONLIST, From);
    const auto& List = Lists[0].GetExtension(answerspb::GameserverMessageInspectionList::extension);
    ASSERT_EQ(List.entries_size(), 1);
    EXPECT_EQ(List.entries(0).name(), "short sword");
    EXPECT_EQ(List.entries(0).appearance().appearance_type_id(), norva::test::assetgen::ids::Sword);

    // A field with no object of the world's list brings no list.
    const size_t Empty = received.size();
    inspect(103, 103);
    inspect(101, 100);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return !ofType(answerspb::GAMESERVER_MESSAGE_TYPE_INSPECTIONLIST, Empty).empty(); },
        AnswerTimeoutMilliseconds))
        << output();
    EXPECT_EQ(ofType(answerspb::GAMESERVER_MESSAGE_TYPE_INSPECTIONLIST, Empty).size(), 1u);
}

// Every object a character of the world carries is described when the client inspects its type
// (the cyclopedia's and the inventory's "Inspect"), by its name and with its figures.
TEST_F(LocalWorldAnswers, EveryCarriedObjectIsDescribedByItsNameWhenInspected)
{
    namespace ids = norva::test::assetgen::ids;
    const struct
    {
        uint32_t typeId;
        const char* name;
        const char* detail;
    } Carried[] = {
        {ids::Axe, "war axe", "Attack"},          {ids::Sword, "short sword", "Attack"},
        {ids::WarHammer, "war hammer", "Attack"}, {ids::Backpack, "backpack", "Capacity"},
        {ids::SmallBag, "small bag", "Capacity"}, {ids::Torch, "torch", nullptr},
    };
    for (const auto& Object : Carried)
    {
        answerspb::GameclientMessageInspectObject Inspect;
        Inspect.set_location(answerspb::LOCATION_IDENTIFIER_ITEMINFO);
        Inspect.mutable_object_identifier()->set_type_id(Object.typeId);
        const size_t From = received.size();
        queue->sendInspectObject(Inspect);
        ASSERT_TRUE(norva::test::waitWithEvents(
            [&] { return !ofType(answerspb::GAMESERVER_MESSAGE_TYPE_INSPECTIONLIST, From).empty(); },
            AnswerTimeoutMilliseconds))
            << Object.name << "\n"
            << output();
        const auto Lists = ofType(answerspb::GAMESERVER_MESSAGE_TYPE_INSPECTIONLIST, From);
        const auto& List = Lists[0].GetExtension(answerspb::GameserverMessageInspectionList::extension);
        ASSERT_EQ(List.entries_size(), 1) << Object.name;
        EXPECT_EQ(List.entries(0).name(), Object.name);
        EXPECT_EQ(List.entries(0).appearance().appearance_type_id(), Object.typeId);
        if (Object.detail)
        {
            ASSERT_GE(List.entries(0).details_size(), 1) << Object.name;
            EXPECT_EQ(List.entries(0).details(0).key(), Object.detail) << Object.name;
            EXPECT_FALSE(List.entries(0).details(0).value().empty()) << Object.name;
        }
    }
}

// The names the client asks for: an object of the world by its name, one the world does not have
// by none, never by its number.
TEST_F(LocalWorldAnswers, ObjectNamesAreTheWorldsAndEmptyForAnObjectItDoesNotHave)
{
    answerspb::GameclientMessageGetObjectInfo Ask;
    Ask.add_objects()->set_type_id(norva::test::assetgen::ids::Sword);
    Ask.add_objects()->set_type_id(9999);
    const size_t From = received.size();
    queue->sendGetObjectInfo(Ask);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return !ofType(answerspb::GAMESERVER_MESSAGE_TYPE_OBJECTINFO, From).empty(); },
        AnswerTimeoutMilliseconds))
        << output();
    const auto Infos = ofType(answerspb::GAMESERVER_MESSAGE_TYPE_OBJECTINFO, From);
    const auto& Info = Infos[0].GetExtension(answerspb::GameserverMessageObjectInfo::extension);
    ASSERT_EQ(Info.objects_size(), 2);
    EXPECT_EQ(Info.objects(0).name(), "short sword");
    EXPECT_EQ(Info.objects(1).object().type_id(), 9999u);
    EXPECT_EQ(Info.objects(1).name(), "");
}

// The helper a screen's test reads the world's output with: only the world's own line for a
// message it has no answer for counts, not a feature's line that names a message's opcode.
TEST(LocalWorldUnhandledMessages, OnlyTheWorldsOwnLineForAnUnansweredMessageCounts)
{
    const QString Output = QStringLiteral("client enters the world\n"
                                          "client message 145\n"
                                          "chat: client message 151\r\n"
                                          "client message 160\r\n"
                                          "look: sent You see a short sword.\n"
                                          "client message 7 of 9\n"
                                          "client message 233");
    EXPECT_EQ(norva::test::unhandledClientMessages(Output), (std::vector<int>{145, 160, 233}));
    EXPECT_TRUE(norva::test::unhandledClientMessages(QString()).empty());
}

} // namespace
