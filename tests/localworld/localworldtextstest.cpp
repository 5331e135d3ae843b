// What the local world tells in texts, as the client's chat shows it: the live session's network
// pipeline hands the world's text messages to the chat protocol handler over the session's channel
// and text storages, as the session wires them. A look shows the object's description over the map
// and in the server log; a fight tells the damage, the loot and the experience there.
#include "support/assetgen/assetgenerator.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldobjects.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/testgameserver.h"
#include "support/localworldlink/localworldlink.h"
#include "support/localworldunhandled.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelstorage.h"
#include "chat/clientchatentryfactory.h"
#include "chat/protocol/chatprotocolmessagehandler.h"
#include "chat/text/textstorage.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "effects/effectstorage.h"
#include "protobuf/protocol/gameclient_combat.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_container.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/norvaurltools.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <iterator>
#include <map>
#include <set>
#include <vector>

namespace
{

namespace textspb = norva::protobuf::protocol;

constexpr int TextTimeoutMilliseconds = 30000;

class LocalWorldTexts : public testing::Test, protected norva::test::TLocalWorldClientLink
{
protected:
    void SetUp() override
    {
        pServer = std::make_unique<norva::test::TListeningLocalWorldServer>(norva::test::TLocalWorldDescription());
        QObject::connect(pServer.get(), &norva::test::TLocalWorldServer::logLine,
                         [this](const QString& Line) { worldLines.append(Line); });
        buildPipeline();
        QObject::connect(queue.get(), &norva::protocol::TProtocolMessageQueue::receivedMessageMessage, &handler,
                         &norva::chat::TChatProtocolMessageHandler::handleMessageMessage);
        QObject::connect(queue.get(), &norva::protocol::TProtocolMessageQueue::receivedMessage,
                         [this](const std::shared_ptr<textspb::GameserverMessage>& pMessage)
                         { received.push_back(*pMessage); });
        ASSERT_TRUE(signIn(*pServer, QStringLiteral("Mira Stonehand")));
        ASSERT_TRUE(norva::test::waitWithEvents(
            [this] { return !pServer->getSessions().empty() && pServer->getSessions().front()->enteredWorld; },
            TextTimeoutMilliseconds))
            << output();
    }

    // The server log's texts, oldest first.
    QStringList serverLog() const
    {
        QStringList Texts;
        const auto pChannel = channels->getServerLogChannel();
        for (auto Id = pChannel->getFirstEntryId(); Id < pChannel->getAfterLastEntryId(); ++Id)
        {
            Texts << pChannel->getEntry(Id).text;
        }
        return Texts;
    }

    bool serverLogShows(const QString& Text) const
    {
        return norva::test::waitWithEvents([&] { return serverLog().contains(Text); }, TextTimeoutMilliseconds);
    }

    std::string output() const
    {
        return (worldLines.join('\n') + QStringLiteral("\n-- server log:\n") + serverLog().join('\n')).toStdString();
    }

    // The last container window the client was shown as Window.
    const textspb::GameserverMessageContainer* window(uint32_t Window) const
    {
        for (auto Message = received.rbegin(); Message != received.rend(); ++Message)
        {
            if (Message->message_type() == textspb::GAMESERVER_MESSAGE_TYPE_CONTAINER &&
                Message->GetExtension(textspb::GameserverMessageContainer::extension).container_id() == Window)
            {
                return &Message->GetExtension(textspb::GameserverMessageContainer::extension);
            }
        }
        return nullptr;
    }

    std::unique_ptr<norva::test::TListeningLocalWorldServer> pServer;
    QStringList worldLines;
    std::vector<textspb::GameserverMessage> received;
    std::shared_ptr<norva::effects::TEffectStorage> effects = std::make_shared<norva::effects::TEffectStorage>(100);
    std::shared_ptr<norva::chat::TTextStorage> texts = std::make_shared<norva::chat::TTextStorage>(clock);
    std::shared_ptr<norva::chat::TChatChannelStorage> channels = std::make_shared<norva::chat::TChatChannelStorage>(
        100, std::make_shared<norva::chat::TClientChatEntryFactory>(clock));
    std::shared_ptr<norva::creatures::TCreature> player = std::make_shared<norva::creatures::TCreature>();
    norva::chat::TChatProtocolMessageHandler handler{
        effects, texts, channels, nullptr, clock, options, std::make_shared<norva::shared::TNorvaUrlTools>(), player};
};

TEST_F(LocalWorldTexts, ALookShowsTheDescriptionOverTheMapAndInTheServerLog)
{
    // The sword lying on its field, below the ground, as the map's look entry names it.
    textspb::GameclientMessageLook Look;
    auto* pField = Look.mutable_object_position()->mutable_worldmap_position();
    pField->mutable_coordinate()->set_x(101);
    pField->mutable_coordinate()->set_y(100);
    pField->mutable_coordinate()->set_z(7);
    pField->set_stack_position(1);
    Look.mutable_object_identifier()->set_type_id(norva::test::assetgen::ids::Sword);
    queue->sendLook(Look);
    const QString Description = QStringLiteral("You see a short sword.");
    ASSERT_TRUE(serverLogShows(Description)) << output();
    // The text over the map's middle.
    EXPECT_EQ(texts->getCentreText(), Description);

    // Nothing of that kind there: the server's refusal on the status line.
    Look.mutable_object_identifier()->set_type_id(norva::test::assetgen::ids::Axe);
    queue->sendLook(Look);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [this] { return texts->getStatusText() == QStringLiteral("Sorry, not possible."); }, TextTimeoutMilliseconds))
        << output();

    // The things the world's features set on the map are looked at like any other.
    namespace ids = norva::test::assetgen::ids;
    const struct
    {
        uint32_t x;
        uint32_t y;
        uint32_t typeId;
        const char* text;
    } Furniture[] = {{97, 101, ids::Market, "You see a market."},
                     {97, 100, ids::SupplyStash, "You see a supply stash."},
                     {102, 106, ids::Pedestal, "You see a pedestal."},
                     {105, 106, ids::Pedestal, "You see a pedestal."},
                     {99, 98, ids::Locker, "You see a locker."}};
    for (const auto& Thing : Furniture)
    {
        SCOPED_TRACE(Thing.text);
        pField->mutable_coordinate()->set_x(Thing.x);
        pField->mutable_coordinate()->set_y(Thing.y);
        Look.mutable_object_identifier()->set_type_id(Thing.typeId);
        const int Before = serverLog().count(QString::fromLatin1(Thing.text));
        queue->sendLook(Look);
        EXPECT_TRUE(norva::test::waitWithEvents(
            [&] { return serverLog().count(QString::fromLatin1(Thing.text)) > Before; }, TextTimeoutMilliseconds))
            << output();
    }
    EXPECT_TRUE(norva::test::unhandledClientMessages(worldLines.join('\n')).empty()) << output();
}

// What the character carries is looked at with its count, as the world names objects: a pile of
// coins in the opened backpack by its pieces and in the plural, a single object with its article.
TEST_F(LocalWorldTexts, ALookAtACarriedPileNamesItsCount)
{
    namespace ids = norva::test::assetgen::ids;
    textspb::GameclientMessageUseObject Open;
    Open.mutable_object_position()->mutable_inventory_position()->set_slot(textspb::INVENTORY_POSITION_BACK);
    Open.mutable_object_identifier()->set_type_id(ids::Backpack);
    Open.set_container_id(0);
    queue->sendUseObject(Open);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [this] { return worldLines.filter(QStringLiteral("use")).size() > 0; }, TextTimeoutMilliseconds))
        << output();
    // The backpack holds the bag, the carried platinum and gold coins, then its other objects.
    const struct
    {
        uint32_t slot;
        uint32_t typeId;
        const char* text;
    } Carried[] = {{2, ids::GoldCoin, "You see 42 gold coins."},
                   {1, ids::PlatinumCoin, "You see 2 platinum coins."},
                   {3, ids::Sword, "You see a short sword."}};
    for (const auto& Thing : Carried)
    {
        SCOPED_TRACE(Thing.text);
        textspb::GameclientMessageLook Look;
        auto* pSlot = Look.mutable_object_position()->mutable_container_position();
        pSlot->set_container_id(0);
        pSlot->set_slot_index(Thing.slot);
        Look.mutable_object_identifier()->set_type_id(Thing.typeId);
        queue->sendLook(Look);
        EXPECT_TRUE(serverLogShows(QString::fromLatin1(Thing.text))) << output();
    }
}

// A count of objects names them in the plural for any count but one, by the last word of the
// name; a type the world does not know has no name.
TEST(LocalWorldNames, ACountOfObjectsTakesThePluralOfItsName)
{
    namespace ids = norva::test::assetgen::ids;
    const struct
    {
        uint32_t typeId;
        uint32_t count;
        const char* text;
    } Cases[] = {{ids::Torch, 2, "2 torches"},          {ids::Torch, 1, "1 torch"},
                 {ids::Sword, 3, "3 short swords"},     {ids::GoldCoin, 12, "12 gold coins"},
                 {ids::HealthPotion, 0, "0 health potions"}, {ids::Axe, 2, "2 war axes"},
                 {ids::Ground, 4, "4 grass"},           {65000, 2, ""}};
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(norva::test::localWorldCountedName(static_cast<uint16_t>(Case.typeId), Case.count),
                  QString::fromLatin1(Case.text));
    }
}

// The backpack, the small bag in it and the store inbox are each a type of their own as the client
// is shown them: a look at each with the type the client has names that container, and a window
// opened on it shows its own type under its own name.
TEST_F(LocalWorldTexts, EachCarriedContainerIsLookedAtAndOpenedAsItself)
{
    std::map<uint32_t, uint32_t> Worn;
    for (const auto& Message : received)
    {
        if (Message.message_type() == textspb::GAMESERVER_MESSAGE_TYPE_SETINVENTORY)
        {
            const auto& Set = Message.GetExtension(textspb::GameserverMessageSetInventory::extension);
            Worn[Set.position()] = Set.object().appearance_type_id();
        }
    }
    ASSERT_TRUE(Worn.count(textspb::INVENTORY_POSITION_BACK) && Worn.count(textspb::INVENTORY_POSITION_STORE_INBOX));
    const auto open = [this](textspb::GameclientMessageUseObject Use, uint32_t TypeId, uint32_t Window)
    {
        Use.mutable_object_identifier()->set_type_id(TypeId);
        Use.set_container_id(Window);
        queue->sendUseObject(Use);
        return norva::test::waitWithEvents([&] { return window(Window) != nullptr; }, TextTimeoutMilliseconds);
    };
    textspb::GameclientMessageUseObject OnTheBack;
    OnTheBack.mutable_object_position()->mutable_inventory_position()->set_slot(textspb::INVENTORY_POSITION_BACK);
    ASSERT_TRUE(open(OnTheBack, Worn.at(textspb::INVENTORY_POSITION_BACK), 0)) << output();
    ASSERT_GT(window(0)->objects_size(), 0);
    const uint32_t BagType = window(0)->objects(0).appearance_type_id();
    textspb::GameclientMessageUseObject InTheBackpack;
    InTheBackpack.mutable_object_position()->mutable_container_position()->set_container_id(0);
    InTheBackpack.mutable_object_position()->mutable_container_position()->set_slot_index(0);
    ASSERT_TRUE(open(InTheBackpack, BagType, 1)) << output();
    textspb::GameclientMessageUseObject InTheInboxSlot;
    InTheInboxSlot.mutable_object_position()->mutable_inventory_position()->set_slot(
        textspb::INVENTORY_POSITION_STORE_INBOX);
    ASSERT_TRUE(open(InTheInboxSlot, Worn.at(textspb::INVENTORY_POSITION_STORE_INBOX), 2)) << output();

    const struct
    {
        textspb::GameclientMessageUseObject at;
        uint32_t window;
        const char* name;
    } Containers[] = {{OnTheBack, 0, "backpack"}, {InTheBackpack, 1, "small bag"}, {InTheInboxSlot, 2, "store inbox"}};
    std::set<uint32_t> Types;
    for (const auto& Container : Containers)
    {
        SCOPED_TRACE(Container.name);
        const uint32_t TypeId = window(Container.window)->container_object().appearance_type_id();
        Types.insert(TypeId);
        EXPECT_EQ(window(Container.window)->name(), Container.name);
        textspb::GameclientMessageLook Look;
        *Look.mutable_object_position() = Container.at.object_position();
        Look.mutable_object_identifier()->set_type_id(TypeId);
        queue->sendLook(Look);
        EXPECT_TRUE(serverLogShows(QStringLiteral("You see a %1.").arg(QString::fromLatin1(Container.name))))
            << output();
    }
    EXPECT_EQ(Types.size(), std::size(Containers));
}

TEST_F(LocalWorldTexts, AFightTellsTheDamageTheLootAndTheExperienceInTheServerLog)
{
    const auto& Creatures = pServer->getWorld().map.creatures;
    const auto Slime =
        std::find_if(Creatures.begin(), Creatures.end(), [](const auto& Creature) { return Creature.type == 1; });
    ASSERT_NE(Slime, Creatures.end());
    textspb::GameclientMessageAttack Attack;
    Attack.set_creature_id(Slime->id);
    Attack.set_echo_id(Slime->id);
    queue->sendAttack(Attack);

    // The objects' markup gives way to their names.
    const QString Loot = QStringLiteral("Loot of a slime: 12 gold coins, a short sword, a war axe.");
    ASSERT_TRUE(serverLogShows(Loot)) << output();
    ASSERT_TRUE(serverLogShows(QStringLiteral("You gained 60 experience points."))) << output();
    const QStringList Log = serverLog();
    EXPECT_EQ(Log.count(QStringLiteral("A slime loses 60 hit points due to your attack.")), 2) << output();
    EXPECT_EQ(Log.count(QStringLiteral("You lose 12 hit points due to an attack by a slime.")), 1) << output();
    EXPECT_EQ(texts->getCentreText(), Loot);
    EXPECT_TRUE(norva::test::unhandledClientMessages(worldLines.join('\n')).empty()) << output();
}

} // namespace
